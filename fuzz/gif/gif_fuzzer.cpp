// Random bytes read as a bitmap file and converted into a GIF file.  Never a
// crash; a conversion that fails leaves no file; a file that is written
// decodes with giflib to the bitmap's exact pixels.
#include <gif_lib.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "export/bitmap_file.h"
#include "export/write_bitmap_as_gif.h"

namespace {

// The memory a bitmap's picture may take here, well inside the fuzzer's own
// limit: larger bitmaps are refused before they are decoded.
constexpr std::int64_t kDecodingMemory = std::int64_t{256} * 1024 * 1024;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Every pixel of the GIF at `path` equals the bitmap's.
void RequireExactGif(const QString& path, const QImage& bitmap) {
  int error = 0;
  GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
  Require(gif != nullptr);
  Require(DGifSlurp(gif) == GIF_OK);
  Require(gif->ImageCount == 1 && gif->SColorMap != nullptr);
  const SavedImage& image = gif->SavedImages[0];
  Require(image.ImageDesc.Width == bitmap.width() && image.ImageDesc.Height == bitmap.height());
  const ColorMapObject* map = gif->SColorMap;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) {
      const int entry = image.RasterBits[static_cast<size_t>(y) * bitmap.width() + x];
      Require(entry < map->ColorCount);
      const GifColorType& c = map->Colors[entry];
      const QRgb p = bitmap.pixel(x, y);
      Require(c.Red == qRed(p) && c.Green == qGreen(p) && c.Blue == qBlue(p));
    }
  DGifCloseFile(gif, &error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static QTemporaryDir folder;
  const QString target = folder.filePath("out.gif");
  QFile::remove(target);

  QImage bitmap;
  QString why;
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!tavolux::DecodeBitmap(bytes, bitmap, why, kDecodingMemory)) return 0;
  const bool interlaced = size % 2 == 1, transparent = size % 3 == 1;
  const tavolux::GifWriteResult result = tavolux::WriteBitmapAsGif(
      target, bitmap, interlaced, transparent, tavolux::TransparentColourOf(bitmap));
  if (!result.Written()) {
    Require(!result.message.isEmpty());
    Require(!QFile::exists(target));
    Require(QDir(folder.path()).isEmpty());  // no temporary file left either
    return 0;
  }
  RequireExactGif(target, bitmap);
  return 0;
}
