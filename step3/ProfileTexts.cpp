#include "step3/ProfileTexts.h"

#include <QCoreApplication>

namespace {

struct SProfileText
{
    int id;
    const char* text;
};

// Names and descriptions come in pairs (name n, description n + 1 in the 14xxx range).
const SProfileText texts[] = {
    {12041, QT_TRANSLATE_NOOP("QObject", "Auto Gamma")},
    {12091, QT_TRANSLATE_NOOP("QObject", "Automatically adjusts gamma level")},
    {14270, QT_TRANSLATE_NOOP("QObject", "Convert to JPEG with High Quality")},
    {14271, QT_TRANSLATE_NOOP("QObject", "Convert to JPEG file format with high quality (90%) which will result in larger file sizes.")},
    {14272, QT_TRANSLATE_NOOP("QObject", "Convert to JPEG with Medium Quality")},
    {14273, QT_TRANSLATE_NOOP("QObject", "Convert to JPEG file format with medium quality (75%) which will result in medium file sizes.")},
    {14274, QT_TRANSLATE_NOOP("QObject", "Convert to PDF Album")},
    {14275, QT_TRANSLATE_NOOP("QObject", "Create a single PDF album from all the photos added")},
    {14276, QT_TRANSLATE_NOOP("QObject", "Convert to PNG")},
    {14277, QT_TRANSLATE_NOOP("QObject", "Convert to PNG file format for the best quality.")},
    {14278, QT_TRANSLATE_NOOP("QObject", "Convert to TIFF")},
    {14279, QT_TRANSLATE_NOOP("QObject", "Convert to TIFF file format for the best quality.")},
    {14280, QT_TRANSLATE_NOOP("QObject", "Auto Contrast")},
    {14281, QT_TRANSLATE_NOOP("QObject", "Automatically adjusts contrast")},
    {14282, QT_TRANSLATE_NOOP("QObject", "Auto Rotate")},
    {14283, QT_TRANSLATE_NOOP("QObject", "Automatically rotates photos based on the information embedded by the digital camera")},
    {14284, QT_TRANSLATE_NOOP("QObject", "Add Date and Time")},
    {14285, QT_TRANSLATE_NOOP("QObject", "Stamps picture with date and time information")},
    {14286, QT_TRANSLATE_NOOP("QObject", "Reduce Noise")},
    {14287, QT_TRANSLATE_NOOP("QObject", "Reduces noise caused by poor lighting conditions or mobile digital cameras")},
    {14288, QT_TRANSLATE_NOOP("QObject", "Adjust Sharpness")},
    {14289, QT_TRANSLATE_NOOP("QObject", "Sharpens picture by enhancing edge contrast")},
    {14290, QT_TRANSLATE_NOOP("QObject", "Effect Black & White")},
    {14291, QT_TRANSLATE_NOOP("QObject", "Transforms from true colors to grayscale colors")},
    {14292, QT_TRANSLATE_NOOP("QObject", "Effect Charcoal")},
    {14293, QT_TRANSLATE_NOOP("QObject", "Transforms picture to a charcoal sketch")},
    {14294, QT_TRANSLATE_NOOP("QObject", "Effect Implode")},
    {14295, QT_TRANSLATE_NOOP("QObject", "Creates an implosion effect in the center of the image")},
    {14296, QT_TRANSLATE_NOOP("QObject", "Effect Oil Painting")},
    {14297, QT_TRANSLATE_NOOP("QObject", "Makes picture look like an oil painting")},
    {14298, QT_TRANSLATE_NOOP("QObject", "Effect Raise")},
    {14299, QT_TRANSLATE_NOOP("QObject", "Lightens or darkens image edges to give a 3D raised or lowered effect")},
    {14300, QT_TRANSLATE_NOOP("QObject", "Effect Sepia")},
    {14301, QT_TRANSLATE_NOOP("QObject", "Makes picture look older, in warmer colors")},
    {14302, QT_TRANSLATE_NOOP("QObject", "Effect Shade")},
    {14303, QT_TRANSLATE_NOOP("QObject", "Makes picture look like a sculpture in grayscale or true colors")},
    {14304, QT_TRANSLATE_NOOP("QObject", "Effect Spread")},
    {14305, QT_TRANSLATE_NOOP("QObject", "Makes picture blurry by spreading pixels randomly")},
    {14306, QT_TRANSLATE_NOOP("QObject", "Effect Swirl")},
    {14307, QT_TRANSLATE_NOOP("QObject", "Creates a twisting motion")},
    {14308, QT_TRANSLATE_NOOP("QObject", "Effect Wave")},
    {14309, QT_TRANSLATE_NOOP("QObject", "Creates a horizontal wave effect")},
    {14310, QT_TRANSLATE_NOOP("QObject", "Rename to Folder's Name")},
    {14311, QT_TRANSLATE_NOOP("QObject", "If photos are organized into a folder with a meaningful name, this profile will rename all contained pictures to the folder's name")},
    {14312, QT_TRANSLATE_NOOP("QObject", "Rename to Photo's Date")},
    {14313, QT_TRANSLATE_NOOP("QObject", "Change the names for a set of photos to the original dates when they were taken and also adds a counter to differentiate between photos taken at the same time")},
    {14314, QT_TRANSLATE_NOOP("QObject", "Resize for Auction Site")},
    {14315, QT_TRANSLATE_NOOP("QObject", "Make photos very small (400x300) for uploading to auction sites like eBay")},
    {14316, QT_TRANSLATE_NOOP("QObject", "Resize for Sending via Email")},
    {14317, QT_TRANSLATE_NOOP("QObject", "Make photos smaller (1280x960) for sending as attachment via email")},
    {14318, QT_TRANSLATE_NOOP("QObject", "Resize for Uploading Online")},
    {14319, QT_TRANSLATE_NOOP("QObject", "Make photos smaller (1600x1200) for uploading online to sites like Facebook, Picasa, or for sharing with friends")},
    {14321, QT_TRANSLATE_NOOP("QObject", "Send via E-mail")},
    {14322, QT_TRANSLATE_NOOP("QObject", "Send photos via E-mail")},
    {14323, QT_TRANSLATE_NOOP("QObject", "Upload to Twitpic")},
    {14324, QT_TRANSLATE_NOOP("QObject", "Upload photos to Twitpic")},
    {14325, QT_TRANSLATE_NOOP("QObject", "Upload to Picasa")},
    {14326, QT_TRANSLATE_NOOP("QObject", "Upload photos to Picasa")},
    {14327, QT_TRANSLATE_NOOP("QObject", "Upload to Facebook")},
    {14328, QT_TRANSLATE_NOOP("QObject", "Upload photos to Facebook")},
};

// Older description numbers that name the same texts as their 14xxx counterparts.
const int aliases[][2] = {
    {12051, 14285}, {12054, 14281}, {12061, 14287}, {12062, 14289}, {12064, 14283},
    {12074, 14293}, {12078, 14291}, {12079, 14295}, {12082, 14297}, {12083, 14299},
    {12084, 14301}, {12086, 14303}, {12087, 14305}, {12088, 14307}, {12089, 14309},
};

}

QString GetProfileText(int id)
{
    for (const auto& alias : aliases) {
        if (alias[0] == id) {
            id = alias[1];
            break;
        }
    }
    for (const SProfileText& entry : texts) {
        if (entry.id == id)
            return QCoreApplication::translate("QObject", entry.text);
    }
    return QString();
}
