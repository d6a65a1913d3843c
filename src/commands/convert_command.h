#pragma once
// File > "Convert Bitmap to GIF": the user picks a bitmap, then the GIF's name
// (suggested: the bitmap's path without its extension), and the bitmap is
// written as a GIF.  Cancelling either dialog ends the command with nothing
// read or written.  When no GIF is written the user is told why: an
// information box when the bitmap cannot be a GIF (too many colours, ...),
// an error box when the bitmap cannot be read or the file cannot be written.
#include <QCoreApplication>
#include <QString>

#include "platform/platform.h"

namespace tavolux {

// What the command remembers between runs: the bitmap last chosen, where the
// next open dialog starts.
struct ConvertCommandMemory {
  QString lastBitmap;
};

void ConvertBitmapToGifCommand(Platform& platform, ConvertCommandMemory& memory);

// The filters of the open and save dialogs.
inline constexpr const char* kBitmapFilter =
    QT_TRANSLATE_NOOP("FileDialogs", "Bitmap Image (*.bmp)");
inline constexpr const char* kGifFilter = QT_TRANSLATE_NOOP("FileDialogs", "GIF Image (*.gif)");

// The save dialog's suggestion for a bitmap: its full path without extension.
QString SuggestedGifName(const QString& bitmapPath);

}  // namespace tavolux
