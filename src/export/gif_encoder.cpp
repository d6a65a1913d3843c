/*
 * Builds the GIF in a local byte array that giflib fills through AppendToBuffer, and moves it to
 * the caller's `gif` only once the file has closed without error, so a failed call leaves `gif` as
 * it was. The blocks go out in the order the format needs: screen and colour table, transparency,
 * image descriptor, rows. An error between opening and closing goes through `fail`, which also
 * releases giflib's file.
 */
#include "export/gif_encoder.h"

#include <gif_lib.h>

#include <array>
#include <memory>
#include <vector>

namespace tavolux {

namespace {

// UserData is the byte array's address, as given to EGifOpen. Returning the full length tells
// giflib that everything was written.
int AppendToBuffer(GifFileType* file, const GifByteType* bytes, int length) {
  static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(bytes), length);
  return length;
}

QString GiflibReason(int error) {
  const char* text = GifErrorString(error);
  return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(error);
}

struct ColourMapFree {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The image rows in the order they are stored: top to bottom, or the four
// interlace passes (every 8th row from 0, every 8th from 4, every 4th from 2,
// every 2nd from 1).
std::vector<int> StoredRowOrder(int height, bool interlaced) {
  std::vector<int> rows;
  rows.reserve(height);
  if (!interlaced) {
    for (int y = 0; y < height; ++y) rows.push_back(y);
    return rows;
  }
  constexpr std::array<int, 4> kStart = {0, 4, 2, 1};
  constexpr std::array<int, 4> kStep = {8, 8, 4, 2};
  // Ten rows come out as 0 8, 4, 2 6, 1 3 5 7 9. In a very low picture some passes are empty.
  for (int pass = 0; pass < 4; ++pass)
    for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
  return rows;
}

int TransparentEntry(const GifPalette& palette, const GifFlags& flags) {
  if (!flags.transparent) return NO_TRANSPARENT_COLOR;
  // Only the colours in use are searched; the black padding behind them could otherwise match a
  // black that no pixel has.
  for (int i = 0; i < palette.distinctColours; ++i)
    if ((palette.colours[i] & RGB_MASK) == (flags.transparentColour & RGB_MASK)) return i;
  return NO_TRANSPARENT_COLOR;
}

}  // namespace

bool EncodeGif(const GifPalette& palette, int width, int height, const GifFlags& flags,
               QByteArray& gif, QString& reason) {
  QByteArray bytes;
  int error = 0;
  GifFileType* file = EGifOpen(&bytes, AppendToBuffer, &error);
  if (!file) {
    reason = GiflibReason(error);
    return false;
  }
  // Closing has its own error variable, so it cannot replace the cause being reported.
  auto fail = [&](int code) {
    reason = GiflibReason(code);
    int closeError = 0;
    EGifCloseFile(file, &closeError);
    return false;
  };

  std::vector<GifColorType> table(palette.colours.size());
  for (size_t i = 0; i < table.size(); ++i)
    table[i] = {static_cast<GifByteType>(qRed(palette.colours[i])),
                static_cast<GifByteType>(qGreen(palette.colours[i])),
                static_cast<GifByteType>(qBlue(palette.colours[i]))};
  std::unique_ptr<ColorMapObject, ColourMapFree> map(
      GifMakeMapObject(static_cast<int>(table.size()), table.data()));
  if (!map) return fail(E_GIF_ERR_NOT_ENOUGH_MEM);

  // Selects GIF89a, which the graphic control extension belongs to. It has to precede the screen
  // descriptor, because the signature is written there.
  EGifSetGifVersion(file, true);
  if (EGifPutScreenDesc(file, width, height, 8, 0, map.get()) == GIF_ERROR)
    return fail(file->Error);

  const int transparentEntry = TransparentEntry(palette, flags);
  if (transparentEntry != NO_TRANSPARENT_COLOR) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = transparentEntry;
    GifByteType extension[4];
    const size_t length = EGifGCBToExtension(&control, extension);
    // The extension applies to the image that follows it, so it must be written before the image
    // descriptor.
    if (EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) ==
        GIF_ERROR)
      return fail(file->Error);
  }

  if (EGifPutImageDesc(file, 0, 0, width, height, flags.interlaced, nullptr) == GIF_ERROR)
    return fail(file->Error);
  // The interlace flag only marks the file; giflib stores rows as they arrive, so they must be
  // handed over in pass order.
  for (int y : StoredRowOrder(height, flags.interlaced)) {
    auto* row = const_cast<GifPixelType*>(palette.indices.data() + static_cast<size_t>(y) * width);
    if (EGifPutLine(file, row, width) == GIF_ERROR) return fail(file->Error);
  }

  if (EGifCloseFile(file, &error) == GIF_ERROR) {
    reason = GiflibReason(error);
    return false;
  }
  gif = std::move(bytes);
  return true;
}

}  // namespace tavolux
