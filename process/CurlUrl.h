#pragma once
#include <QString>

// Transfer addresses for the upload. Every path segment is percent-encoded, so a name holding
// "#", "?", "%", ";type=a" or ".." reaches the server as that name and nothing else.
namespace CurlUrl {

// "ftp" or "sftp".
QString Scheme(bool useSFTP);

// A path with each segment percent-encoded; "/" stays only between segments.
QString EncodePath(const QString& path);

// Scheme + "://" + host + folder (with "/" at both ends) + relative path, encoded.
QString Build(bool useSFTP, const QString& host, const QString& folder, const QString& relativePath = QString());

}
