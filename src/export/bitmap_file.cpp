#include "export/bitmap_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cstdint>
#include <limits>

namespace tavolux {

namespace {

std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The number of bytes the file's headers say it holds, up to the end of its
// pixel data; 0 when the headers are too short or of a kind not checked here
// (the reader then judges the file alone).
std::int64_t DeclaredLength(const QByteArray& bytes) {
  constexpr int kFileHeader = 14;
  if (bytes.size() < kFileHeader + 16 || !bytes.startsWith("BM")) return 0;
  const std::int64_t pixelOffset = LittleEndian(bytes, 10, 4);
  const std::uint32_t infoSize = LittleEndian(bytes, 14, 4);
  std::int64_t width, height, bitCount;
  std::uint32_t compression = 0, imageSize = 0;
  if (infoSize == 12) {
    width = LittleEndian(bytes, 18, 2);
    height = LittleEndian(bytes, 20, 2);
    bitCount = LittleEndian(bytes, 24, 2);
  } else {
    if (bytes.size() < kFileHeader + 24) return 0;
    width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    bitCount = LittleEndian(bytes, 28, 2);
    compression = LittleEndian(bytes, 30, 4);
    imageSize = LittleEndian(bytes, 34, 4);
  }
  if (height < 0) height = -height;
  constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
  if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
    if (width <= 0) return 0;
    const std::int64_t rowBytes = (width * bitCount + 31) / 32 * 4;
    if (height > 0 && rowBytes > (std::numeric_limits<std::int64_t>::max() - pixelOffset) / height)
      return std::numeric_limits<std::int64_t>::max();
    return pixelOffset + rowBytes * height;
  }
  if (compression == kRle8 || compression == kRle4) return pixelOffset + imageSize;
  return 0;
}

}  // namespace

bool DecodeBitmap(const QByteArray& bytes, QImage& bitmap, QString& why) {
  // The reader fills the missing rows of a cut-off file with black and calls
  // it a success: a truncated file is refused here instead.
  const std::int64_t declared = DeclaredLength(bytes);
  if (declared > bytes.size()) {
    why = QStringLiteral("the file is cut short (%1 of its %2 bytes)").arg(bytes.size()).arg(declared);
    return false;
  }
  QByteArray data = bytes;
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  QImage image;
  if (!reader.read(&image) || image.isNull()) {
    why = reader.errorString();
    return false;
  }
  // A palette shorter than the pixel depth allows leaves some pixel values
  // without a colour, which Qt then reads differently in different places:
  // such pixels are black.
  if (image.depth() <= 8 && image.colorCount() < (1 << image.depth())) {
    QList<QRgb> table = image.colorTable();
    table.resize(1 << image.depth(), qRgb(0, 0, 0));
    image.setColorTable(table);
  }
  bitmap = std::move(image);
  return true;
}

bool LoadBitmapFile(const QString& path, QImage& bitmap, QString& error) {
  QFile file(path);
  QString why;
  if (!file.open(QIODevice::ReadOnly)) {
    why = file.errorString();
  } else if (DecodeBitmap(file.readAll(), bitmap, why)) {
    return true;
  }
  error = QStringLiteral("The bitmap \"%1\" cannot be read: %2").arg(path, why);
  return false;
}

QRgb TransparentColourOf(const QImage& bitmap) {
  if (bitmap.isNull()) return qRgb(0, 0, 0);
  if (bitmap.depth() == 1) return qRgb(255, 255, 255);
  return bitmap.pixel(0, bitmap.height() - 1) | ~RGB_MASK;
}

}  // namespace tavolux
