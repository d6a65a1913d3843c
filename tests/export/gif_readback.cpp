/*
 * Turns GIF bytes into the plain fields of DecodedGif, with giflib doing the decoding.
 * DecodeGifFile reads the whole file and passes it on; DecodeGif feeds giflib from memory through
 * ReadFromBuffer, whose place in the bytes is kept in an Input. A file that does not open or
 * decode comes back with ok false and a text in error.
 */
#include "gif_readback.h"

#include <gif_lib.h>

#include <QFile>
#include <cstring>

namespace tavolux::testing {

namespace {

struct Input {
  const QByteArray* bytes;
  int position = 0;
};

int ReadFromBuffer(GifFileType* file, GifByteType* out, int length) {
  auto* input = static_cast<Input*>(file->UserData);
  const int left = static_cast<int>(input->bytes->size()) - input->position;
  // A short count at the end of the bytes is how giflib learns that the data ran out.
  const int n = length < left ? length : left;
  std::memcpy(out, input->bytes->constData() + input->position, n);
  input->position += n;
  return n;
}

}  // namespace

DecodedGif DecodeGif(const QByteArray& bytes) {
  DecodedGif gif;
  gif.signature = bytes.left(6);
  Input input{&bytes};
  int error = 0;
  GifFileType* file = DGifOpen(&input, ReadFromBuffer, &error);
  if (!file) {
    gif.error = QString::fromLatin1(GifErrorString(error));
    return gif;
  }
  if (DGifSlurp(file) == GIF_ERROR) {
    gif.error = QString::fromLatin1(GifErrorString(file->Error));
    DGifCloseFile(file, &error);
    return gif;
  }
  gif.screenWidth = file->SWidth;
  gif.screenHeight = file->SHeight;
  gif.imageCount = file->ImageCount;
  if (file->SColorMap)
    for (int i = 0; i < file->SColorMap->ColorCount; ++i) {
      const GifColorType& c = file->SColorMap->Colors[i];
      gif.table.push_back(qRgb(c.Red, c.Green, c.Blue));
    }
  if (file->ImageCount > 0) {
    const SavedImage& image = file->SavedImages[0];
    gif.width = image.ImageDesc.Width;
    gif.height = image.ImageDesc.Height;
    gif.interlaced = image.ImageDesc.Interlace;
    gif.hasLocalTable = image.ImageDesc.ColorMap != nullptr;
    // giflib gives -1 as TransparentColor when the extension sets no transparent entry, which
    // matches the field's default.
    GraphicsControlBlock control;
    if (DGifSavedExtensionToGCB(file, 0, &control) == GIF_OK)
      gif.transparentEntry = control.TransparentColor;
    const size_t count = static_cast<size_t>(gif.width) * gif.height;
    for (size_t i = 0; i < count; ++i) {
      // An entry past the global table becomes 0, whose alpha is 0, so it cannot equal an opaque
      // colour, black included.
      const int entry = image.RasterBits[i];
      gif.pixels.push_back(entry < static_cast<int>(gif.table.size()) ? gif.table[entry] : 0);
    }
  }
  DGifCloseFile(file, &error);
  gif.ok = true;
  return gif;
}

DecodedGif DecodeGifFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    DecodedGif gif;
    gif.error = file.errorString();
    return gif;
  }
  return DecodeGif(file.readAll());
}

}  // namespace tavolux::testing
