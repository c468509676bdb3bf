#include "engine/formats/MagickFailure.h"

#include <Magick++.h>

QString MagickFailure::Reason(const char* text, const QByteArray& file)
{
    QByteArray message(text ? text : "");
    const QByteArray client = QByteArray(MagickCore::GetClientName()) + ": ";
    if (message.startsWith(client))
        message.remove(0, client.size());
    const qsizetype at = message.lastIndexOf(" @ ");
    if (at >= 0)
        message.truncate(at);
    if (!file.isEmpty()) {
        message.replace(" `" + file + "'", "");
        message.replace("`" + file + "'", "");
        // libtiff puts the file's name in front of its own message.
        if (message.startsWith(file + ": "))
            message.remove(0, file.size() + 2);
    }
    return QString::fromUtf8(message.trimmed());
}

QString MagickFailure::Reason(const char* reason, const char* description, const QByteArray& file)
{
    QByteArray text(reason ? reason : "");
    if (description && *description)
        text += ' ' + QByteArray(description);
    return Reason(text.constData(), file);
}

bool MagickFailure::DataEndedEarly(const char* text)
{
    return text && QByteArray(text).toLower().contains("premature end of");
}
