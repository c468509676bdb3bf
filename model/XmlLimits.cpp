#include "model/XmlLimits.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace XmlLimits {

QString Check(const QString& text, int maxDepth, qint64 maxElements)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    qint64 elements = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > maxDepth)
                return QCoreApplication::translate("CScripts", "elements are nested more than %1 deep")
                    .arg(maxDepth);
            if (++elements > maxElements)
                return QCoreApplication::translate("CScripts", "it holds more than %1 elements")
                    .arg(maxElements);
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return QString();
}

}
