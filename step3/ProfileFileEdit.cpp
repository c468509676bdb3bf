#include "step3/ProfileFileEdit.h"

#include "model/ScriptValues.h"

#include <QFile>
#include <QSaveFile>

namespace ProfileFileEdit {

namespace {

// Replaces the text between the opening tag and the next "</Property>"; false when either is
// missing.
bool ReplaceAfter(QString& text, const QString& openTag, const QString& value)
{
    const qsizetype open = text.indexOf(openTag);
    if (open < 0)
        return false;
    const qsizetype start = open + openTag.size();
    const qsizetype end = text.indexOf(QStringLiteral("</Property>"), start);
    if (end < 0)
        return false;
    text.replace(start, end - start, ScriptValues::EscapeElementText(value));
    return true;
}

}

QString ReplaceTexts(const QString& fileText, const QString& name, const QString& description,
                     bool* changed)
{
    QString text = fileText;
    const bool nameDone = ReplaceAfter(text, QStringLiteral("<Property Name=\"Name\">"), name);
    const bool descriptionDone =
        ReplaceAfter(text, QStringLiteral("<Property Name=\"Description\">"), description);
    if (changed)
        *changed = nameDone || descriptionDone;
    return text;
}

bool RewriteProfile(const QString& path, const QString& name, const QString& description)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString before = QString::fromUtf8(in.readAll());
    in.close();
    bool changed = false;
    const QString after = ReplaceTexts(before, name, description, &changed);
    if (!changed)
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = after.toUtf8();
    if (out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

}
