#pragma once
// Writing a bitmap as a one-image GIF file.  The whole file is built in memory
// and written only when complete, replacing the target atomically; a failed
// conversion creates no file and leaves an existing one untouched.
#include <QImage>
#include <QRgb>
#include <QString>

namespace tavolux {

enum class GifWriteOutcome {
  written,
  notConvertible,  // no GIF can hold this bitmap (too many colours, too big, empty)
  encoderFailed,   // the GIF encoder reported an error
  fileError,       // the file could not be created or replaced
  bitmapUnreadable,  // the bitmap file could not be read (ConvertBitmapFile)
};

struct GifWriteResult {
  GifWriteOutcome outcome = GifWriteOutcome::written;
  QString message;  // why nothing was written; empty when written
  bool Written() const { return outcome == GifWriteOutcome::written; }
};

// The largest width or height a GIF records.
inline constexpr int kGifMaxSide = 65535;

// Converts `bitmap` into a GIF at `fileName`: exact colours (see gif_palette.h),
// `interlaced` and `transparent` as in GifFlags (gif_encoder.h).
GifWriteResult WriteBitmapAsGif(const QString& fileName, const QImage& bitmap, bool interlaced,
                                bool transparent, QRgb transparentColour);

// The same conversion into memory: true with the file's bytes in `gif`.
GifWriteResult BitmapToGifBytes(const QImage& bitmap, bool interlaced, bool transparent,
                                QRgb transparentColour, QByteArray& gif);

}  // namespace tavolux
