#pragma once
#include <QString>
#include <cstdint>

// Naming record of the output files: a pattern with bracketed keywords,
// its options and the per-photo inputs. Plain value; each worker owns a copy.
struct SRenameSettings
{
    QString Pattern;                 // naming pattern, keywords included
    QString WorkPattern;             // scratch copy used while generating
    int32_t CaseChange = 0;          // 0 unchanged, 1 lower, 2 upper, 3 mixed
    int32_t PresetPattern = 3;       // 0..2 built-in patterns, 3 uses Pattern
    bool LowerCaseExtension = true;
    int32_t FirstNumber = 1;
    int32_t Digits = 2;
    int32_t Step = 1;
    bool ResetPerFolder = false;
    int32_t DateSource = 0;          // 0 the photo's date, else now
    int32_t DateStyle = 0;           // date layout 0..11
    int32_t TimeStyle = 0;           // 0 hh-mm, 1 hh-mm-ss
    int32_t ClockMode = 0;           // 0 twelve-hour, 1 twenty-four-hour, 2 no time
    bool SearchReplace = false;
    QString SearchText;
    QString ReplaceText;
    QString Result;                  // output: file name with extension, no folder
    QString SourcePath;              // input: full path of the photo
    QString SourceFolder;            // input: folder of the photo
    QString SourceBaseName;          // input: file name without folder and extension
    QString Extension;               // input: output extension without the dot
    int32_t Index = 0;               // input: photo number within the run/folder
    QString PhotoDate;               // input: "YYYY:MM:DD HH:MM:SS" or empty
    bool AutoCounter = true;
    bool ContinueNumbering = false;
    int32_t LastCounter = 1;

    // Expands the pattern for the photo described by the inputs into Result.
    void GenerateName(int32_t photoCount);
    // Text of the "[DateTime]" keyword.
    QString FormatDateTime() const;
    // True when the name that GenerateName will make can show the photo's own date, so the
    // caller reads it only then (reading it costs a look into the file per photo).
    bool NeedsPhotoDate() const;
};

// True when the pattern differs from "[Filename].[Extension]".
bool IsCustomRenamePattern(const QString &pattern);
