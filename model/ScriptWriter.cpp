#include "model/ScriptWriter.h"

#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/ScriptValues.h"
#include "model/SharedTexts.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "platform/AtomicFile.h"

#include <QDir>

#include <sys/stat.h>

namespace {

const QString Tab = QStringLiteral("\t");
const QString Tab2 = QStringLiteral("\t\t");
const QString Tab3 = QStringLiteral("\t\t\t");

QString bit(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}

CScriptWriter::CScriptWriter(const QString& filePath, const QString& formatVersion)
    : FormatVersion(formatVersion)
    , m_images(CListImages::GetInstance())
    , m_filters(CListFilters::GetInstance())
    , m_profile(CUserProfile::GetInstance())
    , m_filePath(filePath)
{
}

bool CScriptWriter::Save(int type)
{
    m_output.clear();
    m_output += QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n");
    const QString version = QStringLiteral(" Version=\"") + FormatVersion + QStringLiteral("\">\n\n");

    // The upload password is kept only in files that a run needs unattended (scripts, and
    // projects that hold everything); profiles are made to be shared, so theirs stays empty.
    bool privateFile = false;
    switch (type) {
    case TypeProject:
        privateFile = true;
        m_output += QStringLiteral("<Project") + version;
        WriteImages();
        WriteFilters();
        WriteRename();
        WriteOutput(true);
        WriteFormat();
        WriteInterface();
        m_output += QStringLiteral("</Project>\n");
        break;
    case TypeProfile:
        m_output += QStringLiteral("<Profile") + version;
        WriteProfileBlock();
        WriteFilters();
        WriteRename();
        WriteOutput(false);
        WriteFormat();
        WriteInterface();
        m_output += QStringLiteral("</Profile>\n");
        break;
    case TypeScript:
        privateFile = true;
        m_output += QStringLiteral("<Script") + version;
        WriteScriptBlock();
        WriteImages();
        WriteFilters();
        WriteRename();
        WriteOutput(true);
        WriteFormat();
        m_output += QStringLiteral("</Script>\n");
        break;
    default:
        LogDebug(QStringLiteral("! CScripts::Save"), QStringLiteral("unknown file type %1").arg(type));
        return false;
    }
    m_output += QStringLiteral("\n");

    // Written beside the target and renamed over it only when every byte is on disk, so a
    // full disk or a lost folder never costs the user the file they had.
    Platform::CAtomicFile file(m_filePath);
    const bool ok = file.Open() && (!privateFile || file.SetPermissions(S_IRUSR | S_IWUSR))
                    && file.Write(m_output.toUtf8()) && file.Commit();
    if (!ok) {
        LogDebug(QStringLiteral("! CScripts::Save"), file.ErrorString());
        file.Cancel();
        return false;
    }
    return true;
}

void CScriptWriter::OpenProperties(const char* className)
{
    m_output += Tab + QStringLiteral("<Properties Class=\"") + QLatin1String(className) + QStringLiteral("\">\n");
}

void CScriptWriter::CloseProperties()
{
    m_output += Tab + QStringLiteral("</Properties>\n\n");
}

void CScriptWriter::WriteProperty(const char* name, const QString& escapedValue)
{
    m_output += Tab2 + QStringLiteral("<Property Name=\"") + QLatin1String(name) + QStringLiteral("\">")
                + escapedValue + QStringLiteral("</Property>\n");
}

void CScriptWriter::WriteProperty(const char* name, int value)
{
    WriteProperty(name, QString::number(value));
}

void CScriptWriter::WriteProfileBlock()
{
    // The profile chooser rewrites Name and Description in place by text search, so each
    // stays on one line exactly like this.
    OpenProperties("Profile");
    WriteProperty("Name", ScriptValues::EscapeElementText(ProfileName));
    WriteProperty("Description", ScriptValues::EscapeElementText(ProfileDescription));
    WriteProperty("Category", QStringLiteral("User-Defined"));
    CloseProperties();
}

void CScriptWriter::WriteScriptBlock()
{
    OpenProperties("Script");
    WriteProperty("DisableNotifications", bit(m_profile->Output.DisableNotifications));
    WriteProperty("HideProcessing", 0);
    CloseProperties();
}

void CScriptWriter::WriteImages()
{
    m_output += Tab + QStringLiteral("<Images>\n");
    for (const SImageRecord& record : qAsConst(m_images->Images)) {
        m_output += Tab2 + QStringLiteral("<Image Path=\"")
                    + ScriptValues::EscapeTextTwice(QDir::toNativeSeparators(record.Path)) + QStringLiteral("\" />\n");
    }
    m_output += Tab + QStringLiteral("</Images>\n\n");
}

void CScriptWriter::WriteFilters()
{
    m_output += Tab + QStringLiteral("<Filters>\n");
    for (const SFilterRecord& record : qAsConst(m_filters->Filters)) {
        m_output += Tab2 + QStringLiteral("<Filter Id=\"") + QString::number(record.Id) + QLatin1Char('"');
        if (!record.Active)
            m_output += QStringLiteral(" Active=\"0\"");
        m_output += QStringLiteral(">\n");
        const int values = qMin(int(record.ValueCount), SFilterRecord::MaxValues);
        for (int i = 0; i < values; ++i) {
            m_output += Tab3 + QStringLiteral("<Param Type=\"float\">") + ScriptValues::FromDouble(record.Values[i])
                        + QStringLiteral("</Param>\n");
        }
        const int texts = qMin(int(record.TextCount), SFilterRecord::MaxTexts);
        for (int i = 0; i < texts; ++i) {
            m_output += Tab3 + QStringLiteral("<Param Type=\"string\">") + ScriptValues::EscapeElementTextTwice(record.Texts[i])
                        + QStringLiteral("</Param>\n");
        }
        m_output += Tab2 + QStringLiteral("</Filter>\n");
    }
    m_output += Tab + QStringLiteral("</Filters>\n\n");
}

void CScriptWriter::WriteRename()
{
    const SStep2Settings& s = m_profile->Step2;
    OpenProperties("Rename");
    WriteProperty("FilenameFormat", ScriptValues::EscapeElementTextTwice(s.FilenameFormat));
    WriteProperty("CounterStart", s.CounterStart);
    WriteProperty("CountStep", s.CountStep);
    WriteProperty("CounterDigits", s.CounterDigits);
    WriteProperty("CounterReset", bit(s.CounterReset));
    WriteProperty("DateType", s.DateType);
    WriteProperty("DateFormat", s.DateFormat);
    WriteProperty("ShowTime", s.ShowTime);
    WriteProperty("TimeFormat", s.TimeFormat);
    WriteProperty("SearchFor", ScriptValues::EscapeElementTextTwice(s.SearchFor));
    WriteProperty("ReplaceWith", ScriptValues::EscapeElementTextTwice(s.ReplaceWith));
    WriteProperty("PresetRename", s.PresetRename);
    WriteProperty("ChangeCase", s.ChangeCase);
    WriteProperty("LowerCaseExt", bit(s.LowerCaseExt));
    CloseProperties();
}

void CScriptWriter::WriteOutput(bool withPassword)
{
    SOutputSettings& s = m_profile->Output;
    // The held value takes the platform's separators too (no change where that is "/").
    s.DestPath = QDir::toNativeSeparators(s.DestPath);

    OpenProperties("Output");
    WriteProperty("Destination", s.Destination);
    WriteProperty("OutputFolderStruct", s.OutputFolderStruct);
    WriteProperty("OutputFolder", ScriptValues::EscapeElementTextTwice(s.OutputFolder));
    WriteProperty("DestPath", ScriptValues::EscapeElementTextTwice(s.DestPath));
    WriteProperty("FTPUser", ScriptValues::EscapeElementText(s.FTPUser));
    // Base64 as held; escaping changes nothing in a Base64 text and keeps the file well-formed
    // whatever the field holds.
    WriteProperty("FTPPassword", withPassword ? ScriptValues::EscapeElementText(s.FTPPassword) : QString());
    WriteProperty("FTPHost", ScriptValues::EscapeElementTextTwice(s.FTPHost));
    WriteProperty("FTPFolder", ScriptValues::EscapeElementTextTwice(s.FTPFolder));
    WriteProperty("FTPPort", ScriptValues::EscapeElementTextTwice(s.FTPPort));
    WriteProperty("UseSFTP", bit(s.UseSFTP));
    WriteProperty("SaveOnDiskFacebook", bit(s.SaveOnDiskFacebook));
    WriteProperty("SaveOnDiskFlickr", bit(s.SaveOnDiskFlickr));
    WriteProperty("SaveOnDiskFTP", bit(s.SaveOnDiskFTP));
    WriteProperty("SaveOnDiskMail", bit(s.SaveOnDiskMail));
    WriteProperty("OpenOutputFolder", bit(s.OpenOutputFolder));
    WriteProperty("OriginalDate", bit(s.OriginalDate));
    WriteProperty("DeleteSource", bit(s.DeleteSource));
    CloseProperties();
}

void CScriptWriter::WriteFormat()
{
    const CUserProfile& p = *m_profile;
    // Compared with the translation of this moment, so the file says "Original" in every
    // interface language.
    const bool keep = p.Output.OutputFormat == SharedTexts::KeepOriginalFormatText();

    OpenProperties("Format");
    WriteProperty("OutputFormat",
                  keep ? QStringLiteral("Original") : ScriptValues::EscapeElementTextTwice(p.Output.OutputFormat));
    WriteProperty("Quality", p.Quality);
    WriteProperty("FileSize", p.FileSize);
    WriteProperty("FixedSize", bit(p.FixedSize));
    WriteProperty("Interlaced", p.Interlaced);
    WriteProperty("PNGComp", p.PNGComp);
    WriteProperty("PdfAlg", p.PdfAlg);
    WriteProperty("TiffAlg", p.TiffAlg);
    WriteProperty("TiffType", p.TiffType);
    WriteProperty("JpegType", p.JpegType);
    WriteProperty("CustomProfile", ScriptValues::EscapeElementTextTwice(p.CustomProfile));
    WriteProperty("Multipage", bit(p.Output.Multipage));
    WriteProperty("DefaultFormat", ScriptValues::EscapeElementText(p.DefaultFormat));
    CloseProperties();
}

void CScriptWriter::WriteInterface()
{
    OpenProperties("Interface");
    WriteProperty("Step1Preview", bit(m_profile->Step1.Step1Preview));
    WriteProperty("Step2Preview", bit(m_profile->Step2.Step2Preview));
    CloseProperties();
}
