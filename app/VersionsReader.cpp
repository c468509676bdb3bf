#include "app/VersionsReader.h"

#include <QXmlStreamReader>

namespace {

void Assign(SVersionInfo& version, QStringView name, const QXmlStreamAttributes& attributes, const QString& value)
{
    if (name == u"Name") {
        version.Name = value;
    } else if (name == u"Revision") {
        version.Revision = value;
    } else if (name == u"Date") {
        version.Date = value;
    } else if (name == u"Description") {
        version.Description = value;
    } else if (name == u"Url") {
        const QString os = attributes.value(QLatin1String("OS")).toString();
        if (os == QLatin1String("Win")) {
            version.UrlWin = value;
        } else if (!os.isEmpty()) {
            version.UrlOther = value;
        } else {
            version.UrlWin = value;
            version.UrlOther = value;
        }
    }
}

// The reader stands on a "Version" start tag; reads up to its end tag or the end of the reply.
void ReadVersion(QXmlStreamReader& reader, QList<SVersionInfo>& versions)
{
    SVersionInfo version;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QString name = reader.name().toString();
            const QXmlStreamAttributes attributes = reader.attributes();
            // The element's text; nested elements add theirs, so nothing in it is lost.
            const QString value = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (reader.hasError())
                return;
            Assign(version, name, attributes, value);
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"Version") {
            versions.append(version);
            return;
        }
    }
}

}

SVersionsReply ReadVersions(const QByteArray& reply)
{
    SVersionsReply out;
    QXmlStreamReader reader(reply);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        out.SawStartElement = true;
        if (reader.name() == u"Version")
            ReadVersion(reader, out.Versions);
    }
    return out;
}

int RevisionNumber(const SVersionInfo& version)
{
    bool ok = false;
    const int revision = version.Revision.trimmed().toInt(&ok);
    return ok ? revision : 0;
}
