#pragma once
#include <QImage>

// The single images and small strips of the windows. `scale` is 1 for the plain image and 2
// for its "@2x" variant; themed images come in a variant for light windows (dark glyphs) and
// one for dark windows.
namespace ShellImages {

QImage MinimalIcons(int scale, bool darkTheme);        // 96 x 32: 6 x 2 tiles of 16
QImage WizardSteps(int scale);                         // 160 x 32: 5 tiles of 32
QImage OutputIcons(int width, int height);             // three tiles of `height`
QImage SocialIcons(int scale);                         // 144 x 48: 3 tiles of 48
QImage PreviewPlaceholder(int scale, bool darkTheme);  // 128 x 128
QImage RotateCursor(int scale, bool darkTheme);        // 16 x 16
QImage TipBanner(int scale);                           // 128 x 128
QImage WizardPicture();                                // 148 x 240
QImage AppIcon(int size);                              // square
QImage SettingsTabs();                                 // 64 x 32: 2 tiles of 32
QImage Mail(int width, int height);
QImage AddHint(int scale);                             // 32 x 32
QImage OverlaySymbol(int width, int height, bool darkTheme);

}
