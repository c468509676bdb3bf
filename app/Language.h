#pragma once
#include <QString>
#include <QStringList>

class QTranslator;

// The six interface languages, kept in the settings store by their Windows language numbers
// (1033 English, 1031 German, 1036 French, 1034 Spanish, 1040 Italian, 1041 Japanese), and
// the translation files "Ln_" + code + ".qm" that hold them.
namespace Language {

// "En", "De", "Fr", "Es", "It" or "Ja"; any other number gives "En".
QString CodeForId(int languageId);
// The number of a code; any other code gives 1033.
int IdForCode(const QString& code);

// Folders searched for a translation file, in order: the current folder (where the file
// has always been looked for), then the program's own translations folder, so that a
// program started from a desktop launcher finds its files too.
QStringList TranslationFolders();

// Loads "Ln_" + code into translator from the first folder that holds it (Qt's usual
// fallbacks of one load apply). False when no folder has it.
bool LoadTranslation(QTranslator& translator, const QString& code);

// Loads Qt's own texts in the language (standard buttons of message boxes, the colour, file and
// wizard dialogs) from Qt's translations folder. False for English, which needs none, and when
// the file is not installed.
bool LoadQtTranslation(QTranslator& translator, const QString& code);

}
