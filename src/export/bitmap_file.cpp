#include "export/bitmap_file.h"

#include <unistd.h>
#include <QCoreApplication>

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <limits>
#include <optional>

#include "export/bitmap_header.h"
#include "export/channel_widening.h"
#include "files/quoted_text.h"
#include "files/regular_file.h"

namespace tavolux {

namespace {

// A message of the bitmap conversion in the window's language.
QString GifText(const char* source) { return QCoreApplication::translate("MessageBoxes", source); }

constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

// Four bytes a pixel: what the image readers' limit counts whatever the
// bitmap's depth, and the 32-bit picture the GIF conversion works on.
constexpr std::int64_t kBytesPerPixel = 4;

// The bytes of the bitmap's picture; the most an int64 holds for a header
// that claims more.
std::int64_t PictureBytes(const BitmapHeader& header) {
  const std::int64_t rowBytes = header.width * kBytesPerPixel;
  if (header.height > 0 && rowBytes > std::numeric_limits<std::int64_t>::max() / header.height)
    return std::numeric_limits<std::int64_t>::max();
  return rowBytes * header.height;
}

// The memory this machine has, in bytes; 0 when it cannot tell.
std::int64_t MachineMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::int64_t>(pages) * pageSize;
}

// Whole megabytes, rounded up.
std::int64_t Megabytes(std::int64_t bytes) {
  return bytes / kBytesPerMegabyte + (bytes % kBytesPerMegabyte != 0 ? 1 : 0);
}

// Raises the image readers' allocation limit, which guards against files
// that claim absurd sizes, to `megabytes` for the life of the holder when it
// is lower; the limit in force before returns afterwards.
class AllocationLimitRaise {
 public:
  explicit AllocationLimitRaise(std::int64_t megabytes)
      : previous_(QImageReader::allocationLimit()) {
    if (previous_ != 0 && megabytes > previous_)
      QImageReader::setAllocationLimit(
          static_cast<int>(std::min<std::int64_t>(megabytes, INT_MAX)));
  }
  ~AllocationLimitRaise() { QImageReader::setAllocationLimit(previous_); }
  AllocationLimitRaise(const AllocationLimitRaise&) = delete;
  AllocationLimitRaise& operator=(const AllocationLimitRaise&) = delete;

 private:
  int previous_;
};

}  // namespace

bool DecodeBitmap(const QByteArray& bytes, QImage& bitmap, QString& why) {
  return DecodeBitmap(bytes, bitmap, why, MachineMemory());
}

bool DecodeBitmap(const QByteArray& bytes, QImage& bitmap, QString& why, std::int64_t memory) {
  const std::optional<BitmapHeader> header = ReadBitmapHeader(bytes);
  // The reader fills the missing rows of a cut-off file with black and calls
  // it a success: a truncated file is refused here instead.
  const std::int64_t declared = header ? DeclaredLength(*header) : 0;
  if (declared > bytes.size()) {
    why = GifText(QT_TRANSLATE_NOOP("MessageBoxes", "the file is cut short (%1 of its %2 bytes)"))
              .arg(bytes.size())
              .arg(declared);
    return false;
  }
  const std::int64_t needed = header && header->width > 0 ? PictureBytes(*header) : 0;
  if (memory > 0 && needed > memory) {
    why = GifText(QT_TRANSLATE_NOOP(
                      "MessageBoxes",
                      "the bitmap is %1 x %2 pixels, which needs %3 MB to decode, more than the "
                      "%4 MB of memory of this machine"))
              .arg(header->width)
              .arg(header->height)
              .arg(Megabytes(needed))
              .arg(Megabytes(memory));
    return false;
  }
  QByteArray data = bytes;
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "bmp");
  reader.setAutoDetectImageFormat(false);
  QImage image;
  {
    // The pixels and a little more for the decoder's own rows.
    const AllocationLimitRaise limit(Megabytes(needed) + 1);
    if (!reader.read(&image) || image.isNull()) {
      why = reader.errorString();
      return false;
    }
  }
  // A palette shorter than the pixel depth allows leaves some pixel values
  // without a colour, which Qt then reads differently in different places:
  // such pixels are black.
  if (image.depth() <= 8 && image.colorCount() < (1 << image.depth())) {
    QList<QRgb> table = image.colorTable();
    table.resize(1 << image.depth(), qRgb(0, 0, 0));
    image.setColorTable(table);
  }
  if (header && header->bitCount == 16) WidenSixteenBitChannels(image, header->masks);
  bitmap = std::move(image);
  return true;
}

bool LoadBitmapFile(const QString& path, QImage& bitmap, QString& error) {
  // Only a regular file: a named pipe would wait for a writer and a device
  // may never end.  A file larger than the machine's memory is not read.
  const std::int64_t memory = MachineMemory();
  const std::int64_t most = memory > 0 ? memory : std::numeric_limits<std::int64_t>::max() - 1;
  QByteArray bytes;
  QString why;
  if (ReadRegularFile(path, most + 1, bytes, why)) {
    if (bytes.size() > most)
      why =
          GifText(QT_TRANSLATE_NOOP("MessageBoxes",
                                    "the file is larger than the %1 MB of memory of this machine"))
              .arg(Megabytes(most));
    else if (DecodeBitmap(bytes, bitmap, why))
      return true;
  }
  error = GifText(QT_TRANSLATE_NOOP("MessageBoxes", "The bitmap %1 cannot be read: %2"))
              .arg(QuotedText(path), why);
  return false;
}

QRgb TransparentColourOf(const QImage& bitmap) {
  if (bitmap.isNull()) return qRgb(0, 0, 0);
  if (bitmap.depth() == 1) return qRgb(255, 255, 255);
  return bitmap.pixel(0, bitmap.height() - 1) | ~RGB_MASK;
}

}  // namespace tavolux
