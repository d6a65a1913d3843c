#include "plans/sheet_bitmap.h"

#include <QBuffer>
#include <QPainter>
#include <atomic>
#include <bit>
#include <cstdint>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>
#include <sys/mman.h>
#include <unistd.h>

#include "canvas/tee_canvas.h"
#include "files/atomic_file.h"
#include "plans/plan_sheet_drawings.h"
#include "plans/plan_style.h"
#include "plans/sheet_image_canvas.h"

namespace tavolux {

namespace {

std::atomic<bool> pagesAtOnce{true};

// Asks the system for every page of a large new buffer at once, before it is
// first written: one call in place of a page fault for each page.  Where the
// system cannot, the pages come one fault at a time as before.
void ProvidePages(void* start, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  if (!pagesAtOnce.load(std::memory_order_relaxed)) return;
  const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
  const auto end = reinterpret_cast<std::uintptr_t>(start) + bytes;
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
  (void)start;
  (void)bytes;
#endif
}

// Sizes of the two headers of a Windows bitmap: the file header and the
// BITMAPINFOHEADER.
constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
// Dots per metre written when an image carries none (72 dpi).
constexpr int kDefaultDotsPerMetre = 2834;

void PutLittleEndian(char*& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) *out++ = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Bytes of a bitmap gathered before they go to the sink: a few hundred
// rows, so that the pixels pass through the cache once on their way out.
constexpr qsizetype kPieceBytes = 256 * 1024;

// One row of an image of 32 bits a pixel as 24 bits a pixel: blue, green,
// red, then zero bytes up to the padded row's length.
void PutRow24(const QRgb* pixel, int width, qsizetype padding, unsigned char* row) {
  if constexpr (std::endian::native == std::endian::little) {
    // A pixel 0xAARRGGBB lies in memory as blue, green, red, alpha: each is
    // stored whole and the next pixel overwrites its alpha.
#pragma GCC unroll 8
    for (int x = 0; x + 1 < width; ++x, row += 3) std::memcpy(row, pixel + x, 4);
  } else {
    for (int x = 0; x + 1 < width; ++x, row += 3) {
      row[0] = static_cast<unsigned char>(qBlue(pixel[x]));
      row[1] = static_cast<unsigned char>(qGreen(pixel[x]));
      row[2] = static_cast<unsigned char>(qRed(pixel[x]));
    }
  }
  if (width > 0) {
    const QRgb last = pixel[width - 1];
    row[0] = static_cast<unsigned char>(qBlue(last));
    row[1] = static_cast<unsigned char>(qGreen(last));
    row[2] = static_cast<unsigned char>(qRed(last));
    row += 3;
  }
  std::memset(row, 0, static_cast<std::size_t>(padding));
}

// The bitmap of an image of 32 bits a pixel as 24 bits a pixel, bottom row
// first, each row padded with zero bytes to a multiple of four, handed to
// the sink a piece at a time.
int EncodeBitmap24(const QImage& image, const ByteSink& sink) {
  const int width = image.width();
  const int height = image.height();
  const qsizetype rowBytes = ((qsizetype(width) * 24 + 31) / 32) * 4;
  const qsizetype pixelBytes = rowBytes * height;
  const qsizetype headerBytes = kFileHeaderBytes + kInfoHeaderBytes;
  char header[kFileHeaderBytes + kInfoHeaderBytes];
  char* out = header;
  *out++ = 'B';
  *out++ = 'M';
  PutLittleEndian(out, static_cast<std::uint32_t>(headerBytes + pixelBytes), 4);
  PutLittleEndian(out, 0, 4);  // two reserved words
  PutLittleEndian(out, headerBytes, 4);
  PutLittleEndian(out, kInfoHeaderBytes, 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(height), 4);
  PutLittleEndian(out, 1, 2);   // planes
  PutLittleEndian(out, 24, 2);  // bits a pixel
  PutLittleEndian(out, 0, 4);   // no compression
  PutLittleEndian(out, static_cast<std::uint32_t>(pixelBytes), 4);
  const int dpmX = image.dotsPerMeterX() ? image.dotsPerMeterX() : kDefaultDotsPerMetre;
  const int dpmY = image.dotsPerMeterY() ? image.dotsPerMeterY() : kDefaultDotsPerMetre;
  PutLittleEndian(out, static_cast<std::uint32_t>(dpmX), 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(dpmY), 4);
  PutLittleEndian(out, 0, 4);  // colours used: no palette
  PutLittleEndian(out, 0, 4);  // important colours
  if (const int failure = sink(header, headerBytes)) return failure;

  const qsizetype padding = rowBytes - qsizetype(width) * 3;
  const qsizetype rowsAPiece = std::max<qsizetype>(1, kPieceBytes / std::max<qsizetype>(1, rowBytes));
  std::vector<unsigned char> piece(static_cast<std::size_t>(std::min<qsizetype>(rowsAPiece, height) * rowBytes));
  for (int y = height - 1; y >= 0;) {
    unsigned char* row = piece.data();
    for (qsizetype rows = 0; rows < rowsAPiece && y >= 0; ++rows, --y, row += rowBytes)
      PutRow24(reinterpret_cast<const QRgb*>(image.constScanLine(y)), width, padding, row);
    const auto filled = static_cast<qsizetype>(row - piece.data());
    if (const int failure = sink(reinterpret_cast<const char*>(piece.data()), filled))
      return failure;
  }
  return 0;
}

}  // namespace

void SetProvidePagesAtOnce(bool atOnce) { pagesAtOnce.store(atOnce, std::memory_order_relaxed); }

QImage NewSheetImage() {
  QImage image(plans::kSheetWidth, plans::kSheetHeight, QImage::Format_RGB32);
  ProvidePages(image.bits(), static_cast<std::size_t>(image.sizeInBytes()));
  image.fill(Qt::white);
  return image;
}

void PaintPlanSheet(const DesignState& state, QImage& image, std::string_view statusText,
                    Canvas* trace) {
  QPainter painter(&image);
  SheetImageCanvas painted(painter);
  DrawTraced(painted, trace, [&](Canvas& canvas) {
    DrawPlans(state, canvas, image.width(), image.height(), statusText);
  });
}

QByteArray QtImageFileBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, format) ? bytes : QByteArray();
}

QByteArray PngBytes(const QImage& image) { return QtImageFileBytes(image, "PNG"); }

int EncodeBitmap(const QImage& image, const ByteSink& sink) {
  // Pixels of 32 bits whose colour channels are stored as they are shown
  // are written here; any other format the way Qt's own writer does.
  if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
    return EncodeBitmap24(image, sink);
  const QByteArray bytes = QtImageFileBytes(image, "BMP");
  if (bytes.isEmpty()) return EINVAL;
  return sink(bytes.constData(), bytes.size());
}

QByteArray BitmapBytes(const QImage& image) {
  QByteArray bytes;
  bytes.reserve(image.sizeInBytes() + kFileHeaderBytes + kInfoHeaderBytes);
  const int failure = EncodeBitmap(image, [&bytes](const char* data, qsizetype size) {
    bytes.append(data, size);
    return 0;
  });
  return failure ? QByteArray() : bytes;
}

FileContent SheetBitmapContent(const QImage& image) {
  // Qt writes images of 32 bits a pixel as 24-bit bitmaps.
  return [sheet = image.convertToFormat(QImage::Format_RGB32)](const ByteSink& sink) {
    return EncodeBitmap(sheet, sink);
  };
}

bool WriteSheetBitmap(const QImage& image, const QString& path, QString& error) {
  return WriteFileAtomically(path, SheetBitmapContent(image), error);
}

}  // namespace tavolux
