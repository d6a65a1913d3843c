#pragma once
// Reading a Windows bitmap (BMP) file for conversion, and the colour the
// conversion treats as its transparent colour.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>

namespace tavolux {

// Decodes BMP file contents.  True with the picture in `bitmap`; false with
// the reason in `why`.  A file shorter than its headers declare is refused.
bool DecodeBitmap(const QByteArray& bytes, QImage& bitmap, QString& why);

// Loads `path` as a BMP file (whatever its name says).  True with the picture
// in `bitmap`; false with the loader's message in `error`.
bool LoadBitmapFile(const QString& path, QImage& bitmap, QString& error);

// The bitmap's transparent colour: its bottom-left pixel, or white for a
// one-bit bitmap.  Black for an empty bitmap.
QRgb TransparentColourOf(const QImage& bitmap);

}  // namespace tavolux
