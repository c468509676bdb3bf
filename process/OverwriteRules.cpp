#include "process/OverwriteRules.h"

namespace OverwriteRules {

QString SizeText(qint64 bytes)
{
    if (bytes <= 0)
        return QStringLiteral("N/A");
    const bool mega = bytes >= 1048576;
    const double value = double(bytes) / (mega ? 1048576.0 : 1024.0);
    return QString::number(value, 'f', 2) + (mega ? QStringLiteral(" MB") : QStringLiteral(" KB"));
}

QString BaseName(const QString& path)
{
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    int dot = int(path.lastIndexOf(QLatin1Char('.')));
    // A dot inside a folder name is no extension.
    if (dot <= slash)
        dot = int(path.size());
    return path.mid(slash + 1, dot - slash - 1);
}

QString RenamedPath(const QString& path, const QString& typed)
{
    // The name stays inside the output's folder: a "/" would lead elsewhere.
    QString name = typed;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.remove(QChar(0));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    int dot = int(path.lastIndexOf(QLatin1Char('.')));
    if (dot <= slash)
        dot = int(path.size());
    return path.left(slash + 1) + name + path.mid(dot);
}

}
