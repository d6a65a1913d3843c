#pragma once
// Reading a Windows bitmap (BMP) file for conversion, and the colour the
// conversion treats as its transparent colour.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

namespace tavolux {

// Decodes BMP file contents.  True with the picture in `bitmap`; false with
// the reason in `why`.  A file shorter than its headers declare is refused,
// and so is a bitmap whose picture would not fit in `memory` bytes (the
// machine's memory by default), naming its size; any bitmap that fits is
// decoded, however far beyond the image readers' usual limit.  A 16-bit
// bitmap's channels are widened to full 8-bit intensity (31 of 5 bits is 255).
[[nodiscard]] bool DecodeBitmap(const QByteArray& bytes, QImage& bitmap, QString& why);
[[nodiscard]] bool DecodeBitmap(const QByteArray& bytes, QImage& bitmap, QString& why,
                                std::int64_t memory);

// Loads `path` as a BMP file (whatever its name says), a regular file: a
// named pipe, a device or a folder is refused at once (files/regular_file.h).
// True with the picture in `bitmap`; false with the loader's message in
// `error`.
bool LoadBitmapFile(const QString& path, QImage& bitmap, QString& error);

// The bitmap's transparent colour: its bottom-left pixel, or white for a
// one-bit bitmap.  Black for an empty bitmap.
QRgb TransparentColourOf(const QImage& bitmap);

}  // namespace tavolux
