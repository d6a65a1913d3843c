#pragma once
// One bitmap file converted into one GIF file, with the program's flags
// (conversion_flags.h) and the bitmap's own transparent colour.  The bitmap is
// held only for the conversion.
#include <QByteArray>
#include <QString>

#include "export/write_bitmap_as_gif.h"

namespace tavolux {

// An unreadable bitmap gives bitmapUnreadable with the loader's message.
GifWriteResult ConvertBitmapFile(const QString& bitmapPath, const QString& gifPath);

// The same conversion into memory: the GIF file's bytes in `gif` when written.
GifWriteResult ConvertBitmapFileToBytes(const QString& bitmapPath, QByteArray& gif);

}  // namespace tavolux
