#include "export/write_bitmap_as_gif.h"

#include <QCoreApplication>
#include "export/gif_encoder.h"
#include "export/gif_palette.h"
#include "files/atomic_file.h"
#include "files/quoted_text.h"

namespace tavolux {

namespace {

// A message of the bitmap conversion in the window's language.
QString GifText(const char* source) { return QCoreApplication::translate("MessageBoxes", source); }

GifWriteResult Failure(GifWriteOutcome outcome, const QString& why) {
  return {outcome,
          GifText(QT_TRANSLATE_NOOP("MessageBoxes", "No GIF file was written: %1.")).arg(why)};
}

}  // namespace

GifWriteResult BitmapToGifBytes(const QImage& bitmap, bool interlaced, bool transparent,
                                QRgb transparentColour, QByteArray& gif) {
  if (bitmap.isNull() || bitmap.width() < 1 || bitmap.height() < 1)
    return Failure(GifWriteOutcome::notConvertible,
                   GifText(QT_TRANSLATE_NOOP("MessageBoxes", "the bitmap has no pixels")));
  if (bitmap.width() > kGifMaxSide || bitmap.height() > kGifMaxSide)
    return Failure(
        GifWriteOutcome::notConvertible,
        GifText(QT_TRANSLATE_NOOP("MessageBoxes",
                                  "the bitmap is %1 x %2 pixels and a GIF is at most %3 x %3"))
            .arg(bitmap.width())
            .arg(bitmap.height())
            .arg(kGifMaxSide));

  const GifPalette palette = BuildGifPalette(bitmap);
  if (palette.distinctColours > kGifMaxColours)
    return Failure(
        GifWriteOutcome::notConvertible,
        GifText(QT_TRANSLATE_NOOP("MessageBoxes",
                                  "the bitmap has %1 colours and a GIF holds at most %2"))
            .arg(palette.distinctColours)
            .arg(kGifMaxColours));

  QString reason;
  const GifFlags flags{interlaced, transparent, transparentColour};
  if (!EncodeGif(palette, bitmap.width(), bitmap.height(), flags, gif, reason))
    return Failure(
        GifWriteOutcome::encoderFailed,
        GifText(QT_TRANSLATE_NOOP("MessageBoxes", "the GIF encoder failed (%1)")).arg(reason));
  return {};
}

GifWriteResult WriteBitmapAsGif(const QString& fileName, const QImage& bitmap, bool interlaced,
                                bool transparent, QRgb transparentColour) {
  QByteArray gif;
  GifWriteResult result = BitmapToGifBytes(bitmap, interlaced, transparent, transparentColour, gif);
  if (!result.Written()) return result;
  QString error;
  if (!WriteFileAtomically(fileName, gif, error))
    return {GifWriteOutcome::fileError,
            GifText(QT_TRANSLATE_NOOP("MessageBoxes", "Cannot write the GIF file %1: %2"))
                .arg(QuotedText(fileName), error)};
  return result;
}

}  // namespace tavolux
