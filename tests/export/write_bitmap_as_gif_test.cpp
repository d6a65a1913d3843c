// The GIF written from a bitmap, read back with giflib's own decoder.
#include "export/write_bitmap_as_gif.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "export/bitmap_file.h"
#include "gif_readback.h"
#include "test_bitmaps.h"

namespace tavolux {
namespace {

using testing::CyclingPicture;
using testing::DecodeGifFile;
using testing::DistinctColours;
using testing::PixelsOf;

class WriteBitmapAsGifTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  QTemporaryDir dir;
};

TEST_F(WriteBitmapAsGifTest, TableHoldsTheColoursInFirstMetOrderPaddedWithBlack) {
  struct Case {
    int colours;
    int tableSize;
  };
  // The table length is the next power of two, with 2 as the least: 1 colour gives 2 entries, 3
  // give 4 and 129 give 256. Both sides of a step are tried, such as 2 and 3.
  for (const Case c : {Case{1, 2}, Case{2, 2}, Case{3, 4}, Case{5, 8}, Case{17, 32},
                       Case{129, 256}, Case{256, 256}}) {
    SCOPED_TRACE(c.colours);
    const std::vector<QRgb> colours = DistinctColours(c.colours);
    // 37 x 23 is 851 pixels, and 256 colours in runs of 3 take 768, so even the largest case shows
    // each of its colours.
    const QImage bitmap = CyclingPicture(37, 23, colours, 3);
    const QString gif = Path(QStringLiteral("out%1.gif").arg(c.colours));

    const GifWriteResult result = WriteBitmapAsGif(gif, bitmap, false, false, 0);
    ASSERT_TRUE(result.Written()) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());

    const auto decoded = DecodeGifFile(gif);
    ASSERT_TRUE(decoded.ok) << decoded.error.toStdString();
    EXPECT_EQ(decoded.signature, "GIF89a");
    EXPECT_EQ(decoded.imageCount, 1);
    EXPECT_EQ(decoded.screenWidth, 37);
    EXPECT_EQ(decoded.screenHeight, 23);
    EXPECT_EQ(decoded.width, 37);
    EXPECT_EQ(decoded.height, 23);
    EXPECT_FALSE(decoded.hasLocalTable);
    ASSERT_EQ(decoded.table.size(), static_cast<size_t>(c.tableSize));
    // DistinctColours holds no black, so a padding entry cannot be mistaken for a colour of the
    // picture, nor a lost colour for padding.
    for (int i = 0; i < c.tableSize; ++i)
      EXPECT_EQ(decoded.table[i], i < c.colours ? colours[i] : qRgb(0, 0, 0)) << "entry " << i;
    EXPECT_EQ(decoded.pixels, PixelsOf(bitmap));
  }
}

TEST_F(WriteBitmapAsGifTest, MoreThan256ColoursWriteNothingAndSayHowMany) {
  // 257 is the first count over the limit, and 600 shows that counting goes on past it, since the
  // message gives the full number. 40 x 31 is 1240 pixels, enough for 600 colours in runs of 2.
  for (int count : {257, 600}) {
    SCOPED_TRACE(count);
    const QString gif = Path(QStringLiteral("kept.gif"));
    ASSERT_TRUE(testing::WriteBytes(gif, "earlier file"));

    const GifWriteResult result =
        WriteBitmapAsGif(gif, CyclingPicture(40, 31, DistinctColours(count), 2), false, false, 0);
    EXPECT_EQ(result.outcome, GifWriteOutcome::notConvertible);
    EXPECT_EQ(result.message.toStdString(),
              "No GIF file was written: the bitmap has " + std::to_string(count) +
                  " colours and a GIF holds at most 256.");
    // The file from before must keep its bytes, and the folder listing shows that no half-written
    // file stays beside it.
    EXPECT_EQ(testing::ReadBytes(gif), "earlier file");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.gif"});
  }
}

TEST_F(WriteBitmapAsGifTest, InterlacedRowsAndTransparentEntryReadBackExact) {
  // 29 rows: every interlace pass ends on a partial group of eight.
  const std::vector<QRgb> colours = DistinctColours(7);
  const QImage bitmap = CyclingPicture(13, 29, colours, 5);

  const QString gif = Path("flags.gif");
  // colours[4] is the fifth colour met, first at pixel 20 counted from 0, so its table entry is 4.
  ASSERT_TRUE(WriteBitmapAsGif(gif, bitmap, true, true, colours[4]).Written());
  auto decoded = DecodeGifFile(gif);
  ASSERT_TRUE(decoded.ok);
  EXPECT_TRUE(decoded.interlaced);
  EXPECT_EQ(decoded.transparentEntry, 4);
  EXPECT_EQ(decoded.pixels, PixelsOf(bitmap));

  // A transparent colour the bitmap does not hold marks nothing.
  ASSERT_TRUE(WriteBitmapAsGif(gif, bitmap, false, true, qRgb(1, 2, 3)).Written());
  decoded = DecodeGifFile(gif);
  EXPECT_FALSE(decoded.interlaced);
  EXPECT_EQ(decoded.transparentEntry, -1);
  EXPECT_EQ(decoded.pixels, PixelsOf(bitmap));
}

TEST_F(WriteBitmapAsGifTest, BitmapFilesOfEachDepthConvertExactly) {
  // A width of 19 is no multiple of 8, so each one-bit row ends within a byte. The pixels set are
  // one to a row, for instance x = 9 in row 2.
  QImage mono(19, 7, QImage::Format_Mono);
  mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  mono.fill(0);
  for (int x = 0; x < 19; x += 3) mono.setPixel(x, x % 7, 1);

  // An indexed bitmap whose palette repeats a colour: one GIF entry for both.
  QImage indexed(11, 9, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(200, 10, 10), qRgb(10, 200, 10), qRgb(200, 10, 10)});
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 11; ++x) indexed.setPixel(x, y, (x + y) % 3);

  const QImage rgb = CyclingPicture(33, 17, DistinctColours(200), 1);

  struct Case {
    const char* name;
    QImage image;
    int distinct;
    QRgb transparent;
  };
  // The expected transparent colour is the bottom-left pixel for the indexed and rgb pictures, but
  // white for the one-bit one, although its bottom-left pixel is black.
  for (const Case& c : {Case{"mono", mono, 2, qRgb(255, 255, 255)},
                        Case{"indexed", indexed, 2, indexed.pixel(0, 8)},
                        Case{"rgb", rgb, 200, rgb.pixel(0, 16)}}) {
    SCOPED_TRACE(c.name);
    const QString bmp = Path(QString::fromLatin1(c.name) + ".bmp");
    ASSERT_TRUE(c.image.save(bmp, "BMP"));
    QImage loaded;
    QString error;
    ASSERT_TRUE(LoadBitmapFile(bmp, loaded, error)) << error.toStdString();
    EXPECT_EQ(TransparentColourOf(loaded), c.transparent);

    const QString gif = Path(QString::fromLatin1(c.name) + ".gif");
    ASSERT_TRUE(WriteBitmapAsGif(gif, loaded, false, false, 0).Written());
    const auto decoded = DecodeGifFile(gif);
    ASSERT_TRUE(decoded.ok);
    // Two distinct colours fit a table of 2; 200 need 256. The indexed picture counts as two
    // because its palette entries 0 and 2 are the same red.
    EXPECT_EQ(decoded.table.size(), static_cast<size_t>(c.distinct <= 2 ? 2 : 256));
    // Compared with the picture before it was saved, so a loss in the bitmap reader would show as
    // well as one in the GIF writer.
    EXPECT_EQ(decoded.pixels, PixelsOf(c.image));
  }
}

TEST_F(WriteBitmapAsGifTest, PixelsBeyondAShortPaletteAreBlackEverywhere) {
  // A one-bit bitmap whose palette names only colour 0 (black), with pixels
  // of value 1.
  const QByteArray bytes = QByteArray::fromBase64(
      "Qk1WAAAAAAAAAD4AAAAoAAAABgAAAAoAAAABAAEAAAAAAAAAAAAAAAoAAAABAAEAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
      "AAAAAAAAAIAAAAAAAAAAD2IRAPX1JPX19QAAIAAAAAAAAAAAAAAA");
  QImage bitmap;
  QString why;
  ASSERT_TRUE(DecodeBitmap(bytes, bitmap, why)) << why.toStdString();
  // Settles first that the decoder makes these pixels black; the GIF is then held to the same
  // colours.
  for (QRgb p : PixelsOf(bitmap)) ASSERT_EQ(p, qRgb(0, 0, 0));
  const QString gif = Path("short-palette.gif");
  ASSERT_TRUE(WriteBitmapAsGif(gif, bitmap, false, false, 0).Written());
  const auto decoded = DecodeGifFile(gif);
  ASSERT_TRUE(decoded.ok);
  EXPECT_EQ(decoded.pixels, PixelsOf(bitmap));
}

TEST_F(WriteBitmapAsGifTest, BitmapsNoGifCanHoldWriteNothing) {
  struct Case {
    QImage image;
    const char* message;
  };
  // 65536 is one more than a 16-bit GIF dimension can hold.
  for (const Case& c :
       {Case{QImage(), "No GIF file was written: the bitmap has no pixels."},
        Case{QImage(65536, 1, QImage::Format_RGB32),
             "No GIF file was written: the bitmap is 65536 x 1 pixels and a GIF is at most "
             "65535 x 65535."}}) {
    const GifWriteResult result = WriteBitmapAsGif(Path("none.gif"), c.image, false, false, 0);
    EXPECT_EQ(result.outcome, GifWriteOutcome::notConvertible);
    EXPECT_EQ(result.message.toStdString(), c.message);
    EXPECT_FALSE(QFile::exists(Path("none.gif")));
  }
}

TEST_F(WriteBitmapAsGifTest, UnwritableTargetsReportTheFileErrorAndLeaveNoFile) {
  const QImage bitmap = CyclingPicture(8, 8, DistinctColours(2), 1);
  ASSERT_TRUE(testing::WriteBytes(Path("plain-file"), "x"));
  // One target lies in a folder that does not exist, the other treats a plain file as a folder.
  for (const QString& target : {Path("missing-folder/out.gif"), Path("plain-file/out.gif")}) {
    SCOPED_TRACE(target.toStdString());
    const GifWriteResult result = WriteBitmapAsGif(target, bitmap, false, false, 0);
    EXPECT_EQ(result.outcome, GifWriteOutcome::fileError);
    // The reason after the colon is left open; the comparison stops before it.
    EXPECT_TRUE(result.message.startsWith("Cannot write the GIF file \"" + target + "\": "))
        << result.message.toStdString();
    EXPECT_FALSE(QFile::exists(target));
  }
}

TEST_F(WriteBitmapAsGifTest, ReadOnlyFolderReportsTheFileError) {
  const QString folder = Path("read-only");
  ASSERT_TRUE(QDir().mkdir(folder));
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
  // Root may write in spite of the mode, so a probe tells whether the folder refuses at all. The
  // skip gives the write permission back first, as the folder and its contents have to be
  // removable.
  if (testing::WriteBytes(folder + "/probe", "x")) {
    QFile::remove(folder + "/probe");
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    GTEST_SKIP() << "permissions do not bind this user (running as root)";
  }
  const GifWriteResult result = WriteBitmapAsGif(
      folder + "/out.gif", CyclingPicture(8, 8, DistinctColours(2), 1), false, false, 0);
  // Restored before the checks, so that anything left in the folder can be deleted at the end
  // whatever they find.
  QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(result.outcome, GifWriteOutcome::fileError);
  EXPECT_TRUE(QDir(folder).isEmpty());
}

}  // namespace
}  // namespace tavolux
