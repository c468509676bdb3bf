#pragma once
#include <QString>
#include <vector>

namespace Magick {
class Image;
}

// The pages of a multi-page file (TIFF, PDF, GIF and the like).
namespace PageReader {

// How many pages the file holds; 0 when it cannot be read. A RAW file is one page.
int Count(const QString& photoPath, bool raw);
// Reads every page into pages, in file order (as stored: not yet turned upright). False when
// the file cannot be read or a page is damaged; the pages read are then left in pages, and
// *failure says why when it can.
bool ReadAll(const QString& photoPath, std::vector<Magick::Image>& pages, QString* failure = nullptr);

}
