#pragma once
#include <QList>
#include <QString>

// The keywords a text watermark may hold, as the text widget's "Add Keyword" menu offers them:
// six groups in menu order, each entry with its id (the hundreds name the group), its menu text
// and the token the engine replaces photo by photo.
namespace KeywordTable {

struct SGroup
{
    const char* Title;     // source text of the submenu title
    bool Translated;       // "Symbols" and "File" are shown as they stand
};

struct SKeyword
{
    int Id;
    int Group;             // index into Groups()
    const char* MenuText;  // source text, translated in the text widget's context
    char16_t Sign;         // the sign the symbol entries show after their name, else 0
    const char* Token;
};

// Translation context of the group titles and menu texts.
constexpr const char* Context = "CFilterText";

const QList<SGroup>& Groups();
const QList<SKeyword>& Keywords();

// The token of id, empty for an id the menu does not have.
QString Token(int id);

// The menu's insertion: the token goes to the very end of the text, with nothing between.
QString Appended(const QString& text, int id);

}
