/*
 * Both functions load the bitmap, stop with the loader's message if that fails, and otherwise hand
 * it on with the fixed flags; they differ in whether the GIF goes to a path or a byte array.
 */
#include "export/convert_bitmap_file.h"

#include <QImage>

#include "export/bitmap_file.h"
#include "export/conversion_flags.h"

namespace tavolux {

GifWriteResult ConvertBitmapFile(const QString& bitmapPath, const QString& gifPath) {
  QImage bitmap;
  QString error;
  // A failed load returns before gifPath is used at all.
  if (!LoadBitmapFile(bitmapPath, bitmap, error))
    return {GifWriteOutcome::bitmapUnreadable, error};
  return WriteBitmapAsGif(gifPath, bitmap, kConversionInterlaced, kConversionTransparent,
                          TransparentColourOf(bitmap));
}

GifWriteResult ConvertBitmapFileToBytes(const QString& bitmapPath, QByteArray& gif) {
  QImage bitmap;
  QString error;
  if (!LoadBitmapFile(bitmapPath, bitmap, error))
    return {GifWriteOutcome::bitmapUnreadable, error};
  return BitmapToGifBytes(bitmap, kConversionInterlaced, kConversionTransparent,
                          TransparentColourOf(bitmap), gif);
}

}  // namespace tavolux
