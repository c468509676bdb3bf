#pragma once

class QCheckBox;

// Check boxes cannot wrap their text, and the settings pages are narrow: this breaks a check
// box's (translated) text into lines at spaces so that it fits the page's width, whatever the
// language, font and screen. Line breaks already in the text are replaced.
void FitCheckBoxText(QCheckBox* box, int pageWidth);
