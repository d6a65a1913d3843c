// Decoding bitmap files: 16-bit channels at full intensity, and bitmaps
// beyond the image readers' usual size limit.
#include "export/bitmap_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

#include "export/channel_widening.h"
#include "export/write_bitmap_as_gif.h"
#include "gif_readback.h"

namespace tavolux {
namespace {

void PutLittleEndian(QByteArray& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A one-row bitmap file written by hand: a 40-byte header, then the masks
// when given (BI_BITFIELDS), then the pixels.
QByteArray OneRowBitmap(int bitCount, const std::vector<std::uint32_t>& masks,
                        const QByteArray& pixels, int width, std::uint32_t compression) {
  const int headers = 14 + 40 + 4 * static_cast<int>(masks.size());
  QByteArray row = pixels;
  while (row.size() % 4 != 0) row.append('\0');
  QByteArray bytes("BM");
  PutLittleEndian(bytes, static_cast<std::uint32_t>(headers + row.size()), 4);
  PutLittleEndian(bytes, 0, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(headers), 4);
  PutLittleEndian(bytes, 40, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(bytes, 1, 4);  // one row
  PutLittleEndian(bytes, 1, 2);  // one plane
  PutLittleEndian(bytes, static_cast<std::uint32_t>(bitCount), 2);
  PutLittleEndian(bytes, compression, 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(row.size()), 4);
  for (int i = 0; i < 4; ++i) PutLittleEndian(bytes, 0, 4);  // resolution, colours
  for (const std::uint32_t mask : masks) PutLittleEndian(bytes, mask, 4);
  return bytes + row;
}

QByteArray SixteenBitPixels(const std::vector<std::uint16_t>& pixels) {
  QByteArray bytes;
  for (const std::uint16_t p : pixels) PutLittleEndian(bytes, p, 2);
  return bytes;
}

TEST(BitmapFileTest, ChannelsWidenByBitReplication) {
  struct Case {
    int value, bits, wide;
  };
  for (const Case c :
       {Case{31, 5, 255}, Case{16, 5, 132}, Case{0, 5, 0}, Case{1, 5, 8}, Case{63, 6, 255},
        Case{32, 6, 130}, Case{1, 1, 255}, Case{4, 3, 146}, Case{200, 8, 200}}) {
    SCOPED_TRACE(::testing::Message() << c.value << " of " << c.bits << " bits");
    EXPECT_EQ(WidenChannel(c.value, c.bits), c.wide);
  }
}

TEST(BitmapFileTest, SixteenBitBitmapsReachFullIntensity) {
  constexpr std::uint32_t kRgb = 0, kBitFields = 3;
  struct Case {
    const char* name;
    QByteArray file;
    std::vector<QRgb> pixels;
  };
  const Case cases[] = {
      {"5-5-5",
       OneRowBitmap(16, {}, SixteenBitPixels({0x7FFF, 0x7C00, 0x4210, 0x0000, 0x0421}), 5, kRgb),
       {qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(132, 132, 132), qRgb(0, 0, 0), qRgb(8, 8, 8)}},
      {"5-6-5",
       OneRowBitmap(16, {0xF800, 0x07E0, 0x001F},
                    SixteenBitPixels({0xFFFF, 0x07E0, 0x8410, 0x001F}), 4, kBitFields),
       {qRgb(255, 255, 255), qRgb(0, 255, 0), qRgb(132, 130, 132), qRgb(0, 0, 255)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QImage bitmap;
    QString why;
    ASSERT_TRUE(DecodeBitmap(c.file, bitmap, why)) << why.toStdString();
    ASSERT_EQ(bitmap.width(), static_cast<int>(c.pixels.size()));
    for (int x = 0; x < bitmap.width(); ++x)
      EXPECT_EQ(bitmap.pixel(x, 0), c.pixels[static_cast<size_t>(x)]) << "pixel " << x;

    // The GIF holds the full colours.
    QTemporaryDir dir;
    const QString gif = dir.filePath("out.gif");
    ASSERT_TRUE(WriteBitmapAsGif(gif, bitmap, false, false, 0).Written());
    const auto decoded = testing::DecodeGifFile(gif);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.pixels.front(), c.pixels.front());
  }
}

// The readers' limit lowered for the life of the holder, so that a small
// bitmap is beyond it; the limit in force before comes back afterwards.
class LowReaderLimit {
 public:
  explicit LowReaderLimit(int megabytes) : before_(QImageReader::allocationLimit()) {
    QImageReader::setAllocationLimit(megabytes);
  }
  ~LowReaderLimit() { QImageReader::setAllocationLimit(before_); }

 private:
  int before_;
};

TEST(BitmapFileTest, BitmapsBeyondTheReadersLimitAreDecoded) {
  QImage indexed(1200, 1000, QImage::Format_Indexed8);  // a 4.8 MB picture
  indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(10, 200, 30)});
  for (int y = 0; y < indexed.height(); ++y)
    for (int x = 0; x < indexed.width(); ++x) indexed.setPixel(x, y, (x / 7 + y / 5) % 3);
  QByteArray file;
  QBuffer buffer(&file);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(indexed.save(&buffer, "BMP"));

  const LowReaderLimit limit(1);
  QImage bitmap;
  QString why;
  ASSERT_TRUE(DecodeBitmap(file, bitmap, why)) << why.toStdString();
  EXPECT_EQ(bitmap.size(), indexed.size());
  EXPECT_EQ(bitmap.pixel(1199, 999), indexed.pixel(1199, 999));
  EXPECT_EQ(bitmap.pixel(600, 0), indexed.pixel(600, 0));
  EXPECT_EQ(QImageReader::allocationLimit(), 1);
}

TEST(BitmapFileTest, BitmapsBeyondTheMachinesMemoryAreRefusedNamingTheSize) {
  // 40000 x 30000 pixels of 256 colours, run-length coded: a few bytes
  // whose picture would take 4.8 GB.
  constexpr std::uint32_t kRle8 = 1;
  QByteArray file = OneRowBitmap(8, {}, QByteArray("\x00\x01", 2), 1, kRle8);
  const auto put = [&](int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) file[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  put(18, 40000);
  put(22, 30000);
  QImage bitmap;
  QString why;
  constexpr std::int64_t kMemory = std::int64_t{512} * 1024 * 1024;
  EXPECT_FALSE(DecodeBitmap(file, bitmap, why, kMemory));
  EXPECT_EQ(why.toStdString(),
            "the bitmap is 40000 x 30000 pixels, which needs 4578 MB to decode, more than the "
            "512 MB of memory of this machine");
  EXPECT_TRUE(bitmap.isNull());

  // A header claiming the most a header can: no overflow on the way.
  put(18, 0x7FFFFFFF);
  put(22, 0x7FFFFFFF);
  EXPECT_FALSE(DecodeBitmap(file, bitmap, why, kMemory));
  EXPECT_EQ(why.toStdString(),
            "the bitmap is 2147483647 x 2147483647 pixels, which needs 8796093022208 MB to "
            "decode, more than the 512 MB of memory of this machine");
}

// A named pipe would wait for a writer (Convert Bitmap to GIF's Open would
// freeze the window), /dev/zero would never end: refused at once.
TEST(BitmapFileTest, OnlyARegularFileIsRead) {
  QTemporaryDir folder;
  const QString fifo = folder.filePath("pipe.bmp");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  for (const auto& [path, kind] : {std::pair{fifo, "a named pipe"},
                                   std::pair{QStringLiteral("/dev/zero"), "a character device"},
                                   std::pair{folder.path(), "a folder"}}) {
    QImage bitmap;
    QString error;
    EXPECT_FALSE(LoadBitmapFile(path, bitmap, error));
    EXPECT_EQ(error,
              "The bitmap \"" + path + "\" cannot be read: it is " + kind + ", not a regular file");
  }
}

}  // namespace
}  // namespace tavolux
