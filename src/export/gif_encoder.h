#pragma once
// A one-image GIF89a file built in memory with giflib's encoder: the logical
// screen and the image are the bitmap's size, the palette is the global colour
// table, and the pixel entries are LZW-compressed by giflib.
#include <QByteArray>
#include <QRgb>
#include <QString>

#include "export/gif_palette.h"

namespace tavolux {

struct GifFlags {
  // Rows stored in the four-pass interlaced order, interlace flag set.
  bool interlaced = false;
  // The table entry equal to `transparentColour` is marked transparent in a
  // graphic control extension; nothing is marked when no entry equals it.
  bool transparent = false;
  QRgb transparentColour = 0;
};

// Encodes `palette` (built from a width x height image, at most 256 colours).
// True with the file's bytes in `gif`; false with giflib's reason in `reason`.
bool EncodeGif(const GifPalette& palette, int width, int height, const GifFlags& flags,
               QByteArray& gif, QString& reason);

}  // namespace tavolux
