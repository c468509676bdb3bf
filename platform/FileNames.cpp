#include "platform/FileNames.h"

#include <QFile>

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace Platform {

namespace {

// The code point of the valid UTF-8 sequence at bytes[at], with its length; -1 when invalid
// (a stray byte, a cut sequence, an overlong form, a surrogate or a value past U+10FFFF).
int DecodeAt(const QByteArray& bytes, qsizetype at, int* length)
{
    const auto byte = [&](qsizetype i) { return uchar(bytes.at(i)); };
    const uchar lead = byte(at);
    int count = 0;
    char32_t code = 0;
    if (lead < 0x80) {
        *length = 1;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        code = lead & 0x07;
    } else {
        return -1;
    }
    if (at + count >= bytes.size())
        return -1;
    for (int i = 1; i <= count; ++i) {
        const uchar next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    *length = count + 1;
    return int(code);
}

QString Hex(const char* prefix, uint value, int digits)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// One character of a readable name or line: a line break or tab as "\n", "\r", "\t", any other
// control character as "\x01" or "\u0085", the line and paragraph separators and every format
// character (the marks that turn the text's direction, joiners, the byte order mark) as
// "\u202E", past U+FFFF as "\U000E0001"; anything else as it is.
void AppendReadable(QString& shown, char32_t code)
{
    if (code == '\n')
        shown += QStringLiteral("\\n");
    else if (code == '\r')
        shown += QStringLiteral("\\r");
    else if (code == '\t')
        shown += QStringLiteral("\\t");
    else if (code < 0x20 || code == 0x7F)
        shown += Hex("\\x", uint(code), 2);
    else if ((code >= 0x80 && code <= 0x9F) || code == 0x2028 || code == 0x2029
             || QChar::category(code) == QChar::Other_Format)
        shown += code > 0xFFFF ? Hex("\\U", uint(code), 8) : Hex("\\u", uint(code), 4);
    else
        shown += QString::fromUcs4(&code, 1);
}

}

QString ReadableName(const QByteArray& bytes)
{
    QString shown;
    shown.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        int length = 1;
        const int code = DecodeAt(bytes, at, &length);
        if (code < 0)
            shown += Hex("\\x", uchar(bytes.at(at)), 2);
        else if (code == '\\')
            shown += QStringLiteral("\\\\");
        else
            AppendReadable(shown, char32_t(code));
        at += length;
    }
    return shown;
}

QString ReadableName(const QString& path)
{
    return ReadableName(QFile::encodeName(path));
}

QString ReadableLine(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    // A lone surrogate becomes U+FFFD, which is shown as it is.
    for (const char32_t code : text.toUcs4())
        AppendReadable(shown, code);
    return shown;
}

QList<SUnreadableEntry> UnreadableEntries(const QString& folder)
{
    QList<SUnreadableEntry> entries;
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = ::opendir(path.constData());
    if (!dir)
        return entries;
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (QFile::encodeName(QFile::decodeName(name)) != name)
            names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    for (const QByteArray& name : names) {
        SUnreadableEntry entry;
        entry.Shown = ReadableName(name);
        entry.Approximate = QString::fromUtf8(name);
        struct stat st {};
        if (::lstat((path + '/' + name).constData(), &st) == 0) {
            entry.IsFolder = S_ISDIR(st.st_mode);
            entry.IsFile = S_ISREG(st.st_mode);
        }
        entries.append(entry);
    }
    return entries;
}

}
