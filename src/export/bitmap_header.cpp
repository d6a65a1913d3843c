/*
 * Picks the few header fields needed to judge a BMP straight from their byte offsets, without
 * touching the pixel data. ReadBitmapHeader chooses between the 12-byte header with 16-bit sizes
 * and the longer ones with 32-bit sizes, and calls ReadMasks for a 16-bit picture. DeclaredLength
 * then works from the filled BitmapHeader alone, so its result can be compared with the real
 * number of bytes.
 */
#include "export/bitmap_header.h"

#include <limits>

namespace tavolux {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the old OS/2 header
constexpr std::uint32_t kInfoHeaderSize = 40;
// Where a 40-byte or longer header keeps, or is followed by, the masks.
constexpr int kMasksAt = kFileHeaderSize + static_cast<int>(kInfoHeaderSize);
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;
// The masks of a 16-bit bitmap without any: five bits each of red, green
// and blue.
constexpr std::uint32_t kMasks555[4] = {0x7C00, 0x03E0, 0x001F, 0};

// Goes from the last byte down, so the first byte ends up lowest: the bytes 36 00 give 0x0036.
// There is no bounds check here; callers test the size first.
std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void ReadMasks(const QByteArray& bytes, std::uint32_t infoSize, BitmapHeader& header) {
  const bool named = header.compression == kBitFields || header.compression == kAlphaBitFields;
  if (!named) {
    for (int i = 0; i < 4; ++i) header.masks[i] = kMasks555[i];
    return;
  }
  // Alpha is named by the alpha-bit-fields compression, or inside a header
  // long enough to hold it.
  const int count = header.compression == kAlphaBitFields || infoSize >= 56 ? 4 : 3;
  // Three masks need 66 bytes and four need 70. A file that ends sooner leaves all four masks at
  // zero, not at 5-5-5.
  if (bytes.size() < kMasksAt + 4 * count) return;
  for (int i = 0; i < count; ++i) header.masks[i] = LittleEndian(bytes, kMasksAt + 4 * i, 4);
}

}  // namespace

std::optional<BitmapHeader> ReadBitmapHeader(const QByteArray& bytes) {
  if (bytes.size() < kFileHeaderSize + 16 || !bytes.startsWith("BM")) return std::nullopt;
  BitmapHeader header;
  header.pixelOffset = LittleEndian(bytes, 10, 4);
  const std::uint32_t infoSize = LittleEndian(bytes, 14, 4);
  if (infoSize == kCoreHeaderSize) {
    header.width = LittleEndian(bytes, 18, 2);
    header.height = LittleEndian(bytes, 20, 2);
    header.bitCount = static_cast<int>(LittleEndian(bytes, 24, 2));
  } else {
    // The last field read below, the image size, ends at byte 38.
    if (bytes.size() < kFileHeaderSize + 24) return std::nullopt;
    header.width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    header.height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    header.bitCount = static_cast<int>(LittleEndian(bytes, 28, 2));
    header.compression = LittleEndian(bytes, 30, 4);
    header.imageSize = LittleEndian(bytes, 34, 4);
    if (header.bitCount == 16 && infoSize >= kInfoHeaderSize) ReadMasks(bytes, infoSize, header);
  }
  // A negative height marks rows stored top to bottom. The field is already 64 bits wide, so even
  // the lowest 32-bit value can be negated.
  if (header.height < 0) header.height = -header.height;
  return header;
}

std::int64_t DeclaredLength(const BitmapHeader& header) {
  const std::uint32_t compression = header.compression;
  if (compression == kRgb || compression == kBitFields || compression == kAlphaBitFields) {
    if (header.width <= 0) return 0;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 is
    // 4 units, so 16 bytes.
    const std::int64_t rowBytes = (header.width * header.bitCount + 31) / 32 * 4;
    // Dividing tests for overflow without causing it.
    if (header.height > 0 &&
        rowBytes > (std::numeric_limits<std::int64_t>::max() - header.pixelOffset) / header.height)
      return std::numeric_limits<std::int64_t>::max();
    return header.pixelOffset + rowBytes * header.height;
  }
  if (compression == kRle8 || compression == kRle4) return header.pixelOffset + header.imageSize;
  return 0;
}

}  // namespace tavolux
