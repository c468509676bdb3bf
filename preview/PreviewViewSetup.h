#pragma once
#include <QSize>

class CControlImage;
class QLabel;

// The small preview of a form (the Step 1 page, the overwrite prompt): a view of fixed size
// without scroll bars, its label centred in the contents on the Base colour, on a background
// that follows the theme (dark unless themeId is 0), preview switched on. Returns the label,
// which the view now draws on.
QLabel* SetUpFormPreview(CControlImage* view, QSize size, int themeId);
