#include "model/SharedTexts.h"

#include <QCoreApplication>

namespace SharedTexts {

const char* const FilterText = QT_TRANSLATE_NOOP("QObject", "Adds a text copyright notice");
const char* const FilterLogo = QT_TRANSLATE_NOOP("QObject", "Adds a copyright logo");
const char* const FilterMask =
    QT_TRANSLATE_NOOP("QObject", "Adds different masks for portrait and landscape photos");
const char* const FilterShapeFrame = QT_TRANSLATE_NOOP("QObject", "Adds a simple shaped frame");
const char* const FilterGrungeFrame = QT_TRANSLATE_NOOP("QObject", "Adds a grunge frame");
const char* const FilterPictureFrame = QT_TRANSLATE_NOOP("QObject", "Adds a classic picture frame");
const char* const FilterVintageFrame = QT_TRANSLATE_NOOP("QObject", "Adds a vintage frame");
const char* const FilterRaise = QT_TRANSLATE_NOOP(
    "QObject", "Lightens or darkens image edges to give a 3D raised or lowered effect");
const char* const FilterShadow =
    QT_TRANSLATE_NOOP("QObject", "Gives picture a shadow effect around the edges");
const char* const FilterSimpleBorder =
    QT_TRANSLATE_NOOP("QObject", "Adds a simple border around the picture");
const char* const FilterAutoRotate = QT_TRANSLATE_NOOP(
    "QObject", "Automatically rotates photos based on the information embedded by the digital camera");
const char* const FilterCrop =
    QT_TRANSLATE_NOOP("QObject", "Cuts a rectangular subregion from the image");
const char* const FilterResize =
    QT_TRANSLATE_NOOP("QObject", "Adjusts image size using pixels or percents");
const char* const FilterRotate =
    QT_TRANSLATE_NOOP("QObject", "Rotates by a specified number of degrees");

const char* const KeepOriginalFormat =
    QT_TRANSLATE_NOOP("QObject", "Keep original image format (if possible)");

const char* const BuiltInProfiles[BuiltInProfileCount] = {
    QT_TRANSLATE_NOOP("QObject", "Automatically adjusts contrast"),
    QT_TRANSLATE_NOOP("QObject", "Transforms from true colors to grayscale colors"),
    QT_TRANSLATE_NOOP("QObject", "Transforms picture to a charcoal sketch"),
    QT_TRANSLATE_NOOP("QObject", "Stamps picture with date and time information"),
    QT_TRANSLATE_NOOP("QObject", "Creates an implosion effect in the center of the image"),
    QT_TRANSLATE_NOOP("QObject", "Adds noise to picture"),
    QT_TRANSLATE_NOOP("QObject", "Makes picture look like an oil painting"),
    QT_TRANSLATE_NOOP("QObject",
                      "Reduces noise caused by poor lighting conditions or mobile digital cameras"),
    QT_TRANSLATE_NOOP("QObject", "Makes picture look older, in warmer colors"),
    QT_TRANSLATE_NOOP("QObject", "Makes picture look like a sculpture in grayscale or true colors"),
    QT_TRANSLATE_NOOP("QObject", "Sharpens picture by enhancing edge contrast"),
    QT_TRANSLATE_NOOP("QObject", "Makes picture blurry by spreading pixels randomly"),
    QT_TRANSLATE_NOOP("QObject", "Creates a twisting motion"),
    QT_TRANSLATE_NOOP("QObject", "Creates a horizontal wave effect"),
};

QString Translate(const char* text)
{
    return QCoreApplication::translate(Context, text);
}

QString KeepOriginalFormatText()
{
    return Translate(KeepOriginalFormat);
}

}
