#include "model/ScriptProperties.h"

#include "model/FormatsEnum.h"
#include "model/ScriptContents.h"
#include "model/ScriptValues.h"
#include "model/SharedTexts.h"
#include "model/Utils.h"

#include <QCoreApplication>
#include <QDomElement>

namespace {

// Calls apply(name, text) for every Property child of a Properties block.
template <typename F>
void forEachProperty(const QDomNode& block, F apply)
{
    for (QDomNode node = block.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull() || element.tagName() != QLatin1String("Property"))
            continue;
        apply(element.attribute(QStringLiteral("Name")), element.text());
    }
}

// Numbers and switches keep their value when the property is empty.
void setInt(const QString& text, int32_t& field)
{
    if (!text.isEmpty())
        field = ScriptValues::ToInt(text);
}

void setBool(const QString& text, bool& field)
{
    if (!text.isEmpty())
        field = ScriptValues::ToInt(text) != 0;
}

// A present text property sets the field, also to empty: an emptied search text must not
// leave the old one in place.
void setText(const QString& text, QString& field)
{
    field = text;
}

// Files of earlier versions hold these values escaped once more than XML needs; ours are
// written to match (ScriptValues::EscapeTextTwice), so a name that looks like an entity stays.
void setUnescaped(const QString& text, QString& field)
{
    field = XmlUnescape(text);
}

// An enumerated number: a value outside first..last means nothing to the program, and the file
// is refused rather than run with it (a destination 4 once deleted the sources and left the
// results in the temporary folder). A text that is no number reads as 0, as for any number.
void setChoice(const QString& name, const QString& text, int first, int last, int32_t& field,
               SScriptContents& contents)
{
    if (text.isEmpty())
        return;
    const int32_t value = ScriptValues::ToInt(text);
    if (value < first || value > last) {
        contents.Refuse(name, text.trimmed(),
                        QCoreApplication::translate("CScripts", "a whole number from %1 to %2")
                            .arg(first).arg(last));
        return;
    }
    field = value;
}

// A list of the format settings: -1 is its "no choice", which the dialog stores for a list
// it showed without a current item, so a file saved after that loads again.
void setListChoice(const QString& name, const QString& text, int last, int32_t& field, SScriptContents& contents)
{
    if (!text.isEmpty() && ScriptValues::ToInt(text) == -1)
        field = -1;
    else
        setChoice(name, text, 0, last, field, contents);
}

// The catalogue's name of a format it can write, matched without regard to case; empty when
// the text names none.
QString WritableFormat(const QString& text)
{
    CFormatsEnum* formats = CFormatsEnum::GetInstance();
    if (formats->Rows.isEmpty())
        formats->GenerateList();
    return formats->WritableName(text);
}

}

namespace ScriptProperties {

void ParseProfile(const QDomNode& properties, SScriptContents& contents)
{
    forEachProperty(properties, [&](const QString& name, const QString& text) {
        if (name == QLatin1String("Name"))
            setText(text, contents.ProfileName);
        else if (name == QLatin1String("Description"))
            setText(text, contents.ProfileDescription);
    });
}

void ParseScript(const QDomNode& properties, SScriptContents& contents)
{
    forEachProperty(properties, [&](const QString& name, const QString& text) {
        if (text.isEmpty())
            return;
        if (name == QLatin1String("DisableNotifications"))
            contents.Output.DisableNotifications = text == QLatin1String("1");
        else if (name == QLatin1String("HideProcessing"))
            contents.Output.HideProcessing = text == QLatin1String("1");
        // "CommandId" is accepted and ignored, like every other name.
    });
}

void ParseSettings(const QDomNode& block, SScriptContents& contents)
{
    const QString className = block.toElement().attribute(QStringLiteral("Class"));
    if (className == QLatin1String("Rename"))
        ParseRename(block, contents);
    else if (className == QLatin1String("Output"))
        ParseOutput(block, contents);
    else if (className == QLatin1String("Format"))
        ParseFormat(block, contents);
    else if (className == QLatin1String("Interface"))
        ParseInterface(block, contents);
    else if (className == QLatin1String("Monitor"))
        ParseMonitor(block, contents);
}

void ParseRename(const QDomNode& properties, SScriptContents& contents)
{
    SStep2Settings& s = contents.Step2;
    forEachProperty(properties, [&](const QString& name, const QString& text) {
        if (name == QLatin1String("FilenameFormat"))
            setUnescaped(text, s.FilenameFormat);
        else if (name == QLatin1String("SearchFor"))
            setUnescaped(text, s.SearchFor);
        else if (name == QLatin1String("ReplaceWith"))
            setUnescaped(text, s.ReplaceWith);
        else if (name == QLatin1String("PresetRename"))
            setInt(text, s.PresetRename);
        else if (name == QLatin1String("CounterStart"))
            setInt(text, s.CounterStart);
        else if (name == QLatin1String("CountStep"))
            setInt(text, s.CountStep);
        else if (name == QLatin1String("CounterDigits"))
            setInt(text, s.CounterDigits);
        else if (name == QLatin1String("ChangeCase"))
            setInt(text, s.ChangeCase);
        else if (name == QLatin1String("DateType"))
            setInt(text, s.DateType);
        else if (name == QLatin1String("DateFormat"))
            setInt(text, s.DateFormat);
        else if (name == QLatin1String("ShowTime"))
            setInt(text, s.ShowTime);
        else if (name == QLatin1String("TimeFormat"))
            setInt(text, s.TimeFormat);
        else if (name == QLatin1String("CounterReset"))
            setBool(text, s.CounterReset);
        else if (name == QLatin1String("LowerCaseExt"))
            setBool(text, s.LowerCaseExt);
    });
}

void ParseOutput(const QDomNode& properties, SScriptContents& contents)
{
    SOutputSettings& s = contents.Output;
    forEachProperty(properties, [&](const QString& name, const QString& text) {
        if (name == QLatin1String("Destination")) {
            // 1 a folder, 2 e-mail, 3 an FTP or SFTP upload
            setChoice(name, text, 1, 3, s.Destination, contents);
        } else if (name == QLatin1String("OutputFolderStruct")) {
            if (text.isEmpty())
                return;
            // 0 the chosen folder, 1 its copy of the source folders, 2 each photo's folder,
            // 3 a subfolder there
            setChoice(name, text, 0, 3, s.OutputFolderStruct, contents);
            LogDebug(QStringLiteral("CScripts::ParseOutput"),
                     QStringLiteral("change1: ") + QString::number(ScriptValues::ToInt(text)));
        } else if (name == QLatin1String("OutputFolder")) {
            setUnescaped(text, s.OutputFolder);
        } else if (name == QLatin1String("DestPath")) {
            setUnescaped(text, s.DestPath);
        } else if (name == QLatin1String("FTPHost")) {
            setUnescaped(text, s.FTPHost);
        } else if (name == QLatin1String("FTPFolder")) {
            setUnescaped(text, s.FTPFolder);
        } else if (name == QLatin1String("FTPPort")) {
            setUnescaped(text, s.FTPPort);
        } else if (name == QLatin1String("FTPUser")) {
            setText(text, s.FTPUser);
        } else if (name == QLatin1String("FTPPassword")) {
            // Profiles are saved without the password; loading one keeps the password in use.
            if (!text.isEmpty())
                s.FTPPassword = text;
        } else if (name == QLatin1String("UseSFTP")) {
            setBool(text, s.UseSFTP);
        } else if (name == QLatin1String("SaveOnDiskFacebook")) {
            setBool(text, s.SaveOnDiskFacebook);
        } else if (name == QLatin1String("SaveOnDiskFlickr")) {
            setBool(text, s.SaveOnDiskFlickr);
        } else if (name == QLatin1String("SaveOnDiskFTP")) {
            setBool(text, s.SaveOnDiskFTP);
        } else if (name == QLatin1String("SaveOnDiskMail")) {
            setBool(text, s.SaveOnDiskMail);
        } else if (name == QLatin1String("OpenOutputFolder")) {
            setBool(text, s.OpenOutputFolder);
        } else if (name == QLatin1String("OriginalDate")) {
            setBool(text, s.OriginalDate);
        } else if (name == QLatin1String("DeleteSource")) {
            setBool(text, s.DeleteSource);
        }
    });
}

void ParseFormat(const QDomNode& properties, SScriptContents& contents)
{
    const QString formatExpected =
        QCoreApplication::translate("CScripts", "the name of a format this program writes");
    forEachProperty(properties, [&](const QString& name, const QString& text) {
        // Like the numbers, a format name left empty keeps the one in use.
        if (text.isEmpty() && (name == QLatin1String("OutputFormat") || name == QLatin1String("DefaultFormat")))
            return;
        if (name == QLatin1String("OutputFormat")) {
            const QString format = XmlUnescape(text);
            const QString keep = SharedTexts::KeepOriginalFormatText();
            if (text == QLatin1String("Original") || format.compare(keep, Qt::CaseInsensitive) == 0)
                contents.Output.OutputFormat = keep;
            else if (!WritableFormat(format).isEmpty())
                contents.Output.OutputFormat = WritableFormat(format);
            else
                contents.Refuse(name, format, formatExpected + QStringLiteral(" or \"Original\""));
        } else if (name == QLatin1String("Quality")) {
            setInt(text, contents.Format.Quality);
        } else if (name == QLatin1String("FileSize")) {
            setInt(text, contents.Format.FileSize);
        } else if (name == QLatin1String("Interlaced")) {
            // none, line, plane, partition
            setListChoice(name, text, 3, contents.Format.Interlaced, contents);
        } else if (name == QLatin1String("PdfAlg")) {
            // JPEG, LZW, RLE, Zip
            setListChoice(name, text, 3, contents.Format.PdfAlg, contents);
        } else if (name == QLatin1String("TiffAlg")) {
            // LZW, RLE, Zip, JPEG, Fax, Group 4, none
            setListChoice(name, text, 6, contents.Format.TiffAlg, contents);
        } else if (name == QLatin1String("TiffType")) {
            setInt(text, contents.Format.TiffType);
        } else if (name == QLatin1String("JpegType")) {
            setInt(text, contents.Format.JpegType);
        } else if (name == QLatin1String("PNGComp")) {
            if (!text.isEmpty())
                contents.Format.PNGComp = ScriptValues::ToInt(text) != 0 ? 1 : 0;
        } else if (name == QLatin1String("FixedSize")) {
            setBool(text, contents.Format.FixedSize);
        } else if (name == QLatin1String("Multipage")) {
            setBool(text, contents.Output.Multipage);
        } else if (name == QLatin1String("CustomProfile")) {
            setUnescaped(text, contents.Format.CustomProfile);
        } else if (name == QLatin1String("DefaultFormat")) {
            // The format of photos whose own one cannot be written. A name of no writable
            // format is kept as read: the format settings then show no current format and the
            // batch writes such photos in the default format.
            const QString format = WritableFormat(text);
            contents.Format.DefaultFormat = format.isEmpty() ? text : format;
        }
    });
}

void ParseInterface(const QDomNode& properties, SScriptContents& contents)
{
    forEachProperty(properties, [&](const QString& name, const QString& text) {
        if (name == QLatin1String("Step1Preview"))
            setBool(text, contents.Step1.Step1Preview);
        else if (name == QLatin1String("Step2Preview"))
            setBool(text, contents.Step2.Step2Preview);
    });
}

void ParseMonitor(const QDomNode& properties, SScriptContents& contents)
{
    // The block alone switches the run into monitor mode, even without properties.
    contents.MonitorMode = true;
    SMonitorSettings& s = contents.Monitor;
    forEachProperty(properties, [&](const QString& name, const QString& text) {
        if (name == QLatin1String("Id"))
            setUnescaped(text, s.Id);
        else if (name == QLatin1String("Name"))
            setUnescaped(text, s.Name);
        else if (name == QLatin1String("Host"))
            setUnescaped(text, s.Host);
        else if (name == QLatin1String("Folder"))
            setText(text, s.Folder);
        else if (name == QLatin1String("PicCount"))
            setInt(text, s.PicCount);
        else if (name == QLatin1String("CreateLog"))
            setBool(text, s.CreateLog);
        else if (name == QLatin1String("Overwrite"))
            setBool(text, s.Overwrite);
        else if (name == QLatin1String("SilentMode"))
            setBool(text, s.SilentMode);
        else if (name == QLatin1String("Type"))
            setBool(text, s.Type);
    });
}

}
