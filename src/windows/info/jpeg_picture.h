#pragma once
// JPEG pictures decoded with libjpeg, into QImages for the picture controls.
#include <QByteArray>
#include <QImage>

namespace tavolux {

// The picture in `jpeg`, 24-bit RGB; a null image when the data is not a
// JPEG picture libjpeg can decode.
QImage DecodeJpeg(const QByteArray& jpeg);

// A JPEG picture from the program's resources (asset_paths.h); null when it
// is missing or cannot be decoded.
QImage JpegResource(const char* resourcePath);

}  // namespace tavolux
