#include "engine/PhotoInfoText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Texts found by the translation tools in the "QObject" context.
struct STexts
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};
}  // namespace

QString FormatPhotoInfoText(const QString& path, bool exists, qint64 fileSize,
                            const SImageProperties* properties, const QString& refusal)
{
    if (!exists)
        return STexts::tr("Photo not found");

    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    const QString name = dot > slash ? path.mid(slash + 1, dot - slash - 1) : path.mid(slash + 1);
    const QString extension = dot > slash ? path.mid(dot + 1).toUpper() : QString();

    QStringList lines;
    lines << STexts::tr("Name") + ": " + name;
    lines << STexts::tr("Type") + ": " + extension;
    if (fileSize > 0) {
        const bool mb = fileSize >= 1048576;
        const double value = double(fileSize) / (mb ? 1048576.0 : 1024.0);
        lines << STexts::tr("Size") + ": " + QString::number(value, 'f', 2) + " " + (mb ? "MB" : "KB");
    } else {
        lines << STexts::tr("Size") + ": N/A";
    }
    if (!properties) {
        if (!refusal.isEmpty())
            lines << STexts::tr("Not read") + ": " + refusal;
        return lines.join('\n');
    }

    lines << STexts::tr("Dimensions") + QString(": %1x%2").arg(properties->Width).arg(properties->Height);
    const QString& date = properties->DateTime;
    if (!date.isEmpty()) {
        lines << STexts::tr("Date") + QString::asprintf(": %04d-%02d-%02d %02d:%02d",
                                                date.mid(0, 4).toInt(), date.mid(5, 2).toInt(),
                                                date.mid(8, 2).toInt(), date.mid(11, 2).toInt(),
                                                date.mid(14, 2).toInt());
    }
    if (!properties->Make.isEmpty() || !properties->Model.isEmpty()) {
        const QString make = properties->Make.section(' ', 0, 0);
        QString model = properties->Model;
        const int space = model.indexOf(' ');
        if (model.section(' ', 0, 0) == make)
            model = space >= 0 ? model.mid(space + 1) : QString();
        lines << STexts::tr("Camera") + ": " + make + " " + model;
    }
    return lines.join('\n');
}
