#pragma once
#include <QByteArray>
#include <QString>

// Paths reach ImageMagick, LibRaw or libexif only as the absolute path of an existing regular
// file: a relative "coder:" name, a directory, a FIFO or a device never steers a library.
namespace ImageInput {

// The absolute path of an existing regular file (symbolic links followed), encoded for the
// C libraries; empty when the path is anything else.
QByteArray SafeInputPath(const QString& path);

// Upper-cased text after the last "." of the path; the whole path when it has none.
QString Extension(const QString& path);

}
