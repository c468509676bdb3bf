#pragma once
#include <QString>

// Texts shared by several places of the program, kept in English and marked for translation
// in the "QObject" context. Every user translates them at the moment it shows or compares
// them, so the installed language applies (a global made at start-up would stay English).
namespace SharedTexts {

inline constexpr const char* Context = "QObject";

// Filter catalogue descriptions, in catalogue order.
extern const char* const FilterText;
extern const char* const FilterLogo;
extern const char* const FilterMask;
extern const char* const FilterShapeFrame;
extern const char* const FilterGrungeFrame;
extern const char* const FilterPictureFrame;
extern const char* const FilterVintageFrame;
extern const char* const FilterRaise;
extern const char* const FilterShadow;
extern const char* const FilterSimpleBorder;
extern const char* const FilterAutoRotate;
extern const char* const FilterCrop;
extern const char* const FilterResize;
extern const char* const FilterRotate;

// The output-format value meaning "write every photo in the format it was read in".
extern const char* const KeepOriginalFormat;

// Descriptions of the built-in profiles shown by the profile chooser.
inline constexpr int BuiltInProfileCount = 14;
extern const char* const BuiltInProfiles[BuiltInProfileCount];

// The text translated now, in the "QObject" context.
QString Translate(const char* text);

// Translated keep-format text; compare OutputFormat with this at the moment of use.
QString KeepOriginalFormatText();

}
