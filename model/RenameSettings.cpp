#include "model/RenameSettings.h"

#include <QtGlobal>
#include <limits>

namespace {

const QString AUTO_SUFFIX = QStringLiteral(" ([Counter])");
const QString DEFAULT_PATTERN = QStringLiteral("[Filename].[Extension]");

// The fill follows the number given, but a name must still fit a file system entry (255 bytes).
constexpr int MAX_DIGITS = 200;

int32_t ClampToInt32(qint64 value)
{
    const qint64 low = std::numeric_limits<int32_t>::min();
    const qint64 high = std::numeric_limits<int32_t>::max();
    return int32_t(value < low ? low : (value > high ? high : value));
}

QString CounterText(const SRenameSettings& n)
{
    const qint64 value = qint64(n.Index) * n.Step + n.FirstNumber;
    const int digits = qBound(0, int(n.Digits), MAX_DIGITS);
    // printf's zero fill: a minus sign counts as one of the characters.
    return QString::asprintf("%0*lld", digits, static_cast<long long>(value));
}

QString FolderNameOf(QString folder)
{
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const int slash = folder.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : folder.mid(slash + 1);
}

QString ExpandKeyword(const SRenameSettings& n, const QString& name)
{
    const QString key = name.toLower();
    if (key == QLatin1String("filename"))
        return n.SourceBaseName;
    if (key == QLatin1String("foldername"))
        return FolderNameOf(n.SourceFolder);
    if (key == QLatin1String("extension"))
        return n.Extension.toLower();
    if (key == QLatin1String("counter"))
        return CounterText(n);
    if (key == QLatin1String("datetime"))
        return n.FormatDateTime();
    return QString();
}

// Text outside brackets is copied; "[name]" is expanded; an unclosed "[" ends the pattern and a
// "]" that closes nothing is dropped.
QString Expand(const SRenameSettings& n, const QString& pattern)
{
    QString out;
    int i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('[')) {
            const int close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                break;
            QString name = pattern.mid(i + 1, close - i - 1);
            const int inner = name.indexOf(QLatin1Char('['));
            if (inner >= 0)
                name = name.mid(inner + 1);
            out += ExpandKeyword(n, name);
            i = close + 1;
            continue;
        }
        if (c != QLatin1Char(']'))
            out += c;
        ++i;
    }
    return out;
}

QString MixedCase(const QString& text)
{
    QString out = text;
    for (int i = 0; i < out.size(); ++i) {
        if (i == 0 || out.at(i - 1) == QLatin1Char(' '))
            out[i] = out.at(i).toUpper();
        else
            out[i] = out.at(i).toLower();
    }
    return out;
}

void SplitAtLastDot(const QString& text, QString* name, QString* extension)
{
    const int dot = text.lastIndexOf(QLatin1Char('.'));
    *name = dot < 0 ? text : text.left(dot);
    *extension = dot < 0 ? QString() : text.mid(dot);
}

// Output names are file names, never paths: no "/" or NUL, never empty, "." or "..".
QString SafeFileName(QString name)
{
    if (name.isEmpty())
        return QStringLiteral("_");
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        name.fill(QLatin1Char('_'));
    return name;
}

}

bool SRenameSettings::NeedsPhotoDate() const
{
    if (PresetPattern == 0 || PresetPattern == 1)
        return false;
    if (PresetPattern == 2)
        return true;
    // Other presets keep the pattern but switch the date source to the photo's date.
    const bool photoDate = PresetPattern != 3 || DateSource == 0;
    return photoDate && Pattern.contains(QLatin1String("datetime"), Qt::CaseInsensitive);
}

void SRenameSettings::GenerateName(int32_t photoCount)
{
    if (PresetPattern != 3) {
        if (PresetPattern == 0)
            Pattern = DEFAULT_PATTERN;
        else if (PresetPattern == 1)
            Pattern = (photoCount == 1 && !ContinueNumbering)
                ? QStringLiteral("[FolderName].[Extension]")
                : QStringLiteral("[FolderName] [Counter].[Extension]");
        else if (PresetPattern == 2)
            Pattern = QStringLiteral("[DateTime].[Extension]");
        LowerCaseExtension = true;
        CaseChange = 0;
        FirstNumber = 1;
        Step = 1;
        ResetPerFolder = false;
        Digits = 3;
        DateSource = 0;
        DateStyle = 0;
        TimeStyle = 0;
        ClockMode = 0;
        SearchReplace = false;
        SearchText.clear();
        ReplaceText.clear();
        if (ContinueNumbering)
            FirstNumber = ClampToInt32((qint64(LastCounter) + 1) * Step);
    }

    const int dot = Pattern.lastIndexOf(QLatin1Char('.'));
    WorkPattern = dot < 0 ? Pattern : Pattern.left(dot);

    const QString lowered = WorkPattern.toLower();
    if (AutoCounter && !lowered.contains(QLatin1String("[filename]"))
        && !lowered.contains(QLatin1String("[counter]"))
        && !lowered.contains(QLatin1String("[datetime]"))) {
        WorkPattern += AUTO_SUFFIX;
    }

    // A single photo needs no counter to tell it apart.
    if (WorkPattern.toLower().contains(QLatin1String("([counter])")) && photoCount == 1
        && !ContinueNumbering && WorkPattern != AUTO_SUFFIX) {
        WorkPattern.remove(AUTO_SUFFIX, Qt::CaseSensitive);
    }

    WorkPattern += QStringLiteral(".[Extension]");
    Result = Expand(*this, WorkPattern);

    QString name, extension;
    SplitAtLastDot(Result, &name, &extension);
    switch (CaseChange) {
    case 1:
        name = name.toLower();
        if (LowerCaseExtension)
            extension = extension.toLower();
        break;
    case 2:
        name = name.toUpper();
        extension = LowerCaseExtension ? extension.toLower() : extension.toUpper();
        break;
    case 3:
        name = MixedCase(name);
        if (LowerCaseExtension)
            extension = extension.toLower();
        break;
    default:
        if (LowerCaseExtension)
            extension = extension.toLower();
        break;
    }

    SplitAtLastDot(name + extension, &name, &extension);
    if (SearchReplace && !SearchText.isEmpty())
        name.replace(SearchText, ReplaceText, Qt::CaseInsensitive);

    Result = SafeFileName(name + extension);
}

bool IsCustomRenamePattern(const QString& pattern)
{
    return pattern != DEFAULT_PATTERN;
}
