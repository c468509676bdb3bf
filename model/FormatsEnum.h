#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// One row of the format catalogue.
struct SFormatRecord
{
    QString Name;          // short upper-case name, "JPG"
    QString Extensions;    // upper-case extensions without dots, "/"-separated
    bool Readable = false;
    bool Writable = false;
    int32_t Icon = 0;
    QString Description;
    bool Raw = false;
    bool NeedsGhostscript = false;
};

// The catalogue of image formats: what is accepted as a photo, what can be written,
// what goes to the RAW decoder and what needs Ghostscript.
class CFormatsEnum
{
public:
    static CFormatsEnum* GetInstance();
    static void DeleteInstance();
    virtual ~CFormatsEnum();

    void GenerateList();
    void AddFormat(const QString& name, const QString& extensions, bool readable, bool writable,
                   int icon, const QString& description, bool raw, bool needsGhostscript);
    void BuildFilterString();
    // First row one of whose extensions equals the upper-cased argument; an empty row otherwise.
    SFormatRecord GetFormat(const QString& extension) const;
    // The name of the writable format that text names, ignoring case and surrounding spaces
    // ("png" gives "PNG"); empty when it names none.
    QString WritableName(const QString& text) const;

    QList<SFormatRecord> Rows;
    QStringList RawExtensions;
    QString OpenDialogFilter;

private:
    CFormatsEnum() = default;
    static CFormatsEnum* m_instance;
};
