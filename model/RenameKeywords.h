#pragma once
#include <QString>

// Editing of a naming pattern by whole keywords, as the rename dialog's keyword buttons do.
namespace RenameKeywords {

// The pattern without its last keyword ("[...]" at the end) or, when it does not end with
// one, without the plain text after its last keyword. A text that ends with "]" but holds no
// "[" is returned as it is; a text without any "]" becomes empty.
QString RemoveLast(const QString& pattern);

// The pattern with the keyword appended at its end.
QString Append(const QString& pattern, const QString& keyword);

}
