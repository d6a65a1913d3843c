// The sheet bitmap: its size and exact colours as Qt's own reader sees the
// file, its 24-bit depth, and failed writes that leave an existing file be.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "plan_fixture.h"
#include "plans/plan_style.h"
#include "plans/sheet_bitmap.h"

namespace tavolux::testing {
namespace {

QImage OctagonSheet() {
  DesignState state = Computed(Octagon());
  QImage sheet = NewSheetImage();
  PaintPlanSheet(state, sheet, "Octagon Adult Table");
  return sheet;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SheetBitmap, ReadBackHasTheSheetSizeAndItsSixColours) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Octagon Adult Table.bmp");
  QString error;
  ASSERT_TRUE(WriteSheetBitmap(OctagonSheet(), path, error)) << error.toStdString();

  const QByteArray bytes = ReadAll(path);
  ASSERT_GT(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  EXPECT_EQ(static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8, 24);

  QImageReader reader(path);
  EXPECT_EQ(reader.format(), QByteArray("bmp"));
  const QImage back = reader.read();
  ASSERT_FALSE(back.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(back.size(), QSize(681, 941));
  QSet<QRgb> colours;
  for (int y = 0; y < back.height(); ++y)
    for (int x = 0; x < back.width(); ++x) colours.insert(back.pixel(x, y) & 0xFFFFFF);
  // Exactly the sheet's six colours, text included: a GIF can hold them.
  QSet<QRgb> six;
  for (Rgb c : {plans::kSheetWhite, plans::kSheetNavy, plans::kSheetMaroon, plans::kSheetGreen,
                plans::kSheetBlue, plans::kLegGreen})
    six.insert(qRgb(c.r, c.g, c.b) & 0xFFFFFF);
  EXPECT_EQ(colours, six);
}

QByteArray QtBitmapBytes(const QImage& image) { return QtImageFileBytes(image, "BMP"); }

// The bitmap writer gives Qt's own writer's bytes: every row padding (widths
// 1 to 4), one-pixel and tall pictures, pixels with every channel distinct
// and a transparent part, resolutions given or not, and formats it hands on.
TEST(SheetBitmap, BytesEqualQtsOwnWriter) {
  struct Case {
    int width, height;
    QImage::Format format;
    int dotsPerMetre;  // 0: the image's own
  };
  const Case cases[] = {
      {1, 1, QImage::Format_RGB32, 0},          {2, 3, QImage::Format_RGB32, 3780},
      {3, 2, QImage::Format_ARGB32, 1000},      {4, 5, QImage::Format_RGB32, 0},
      {5, 1, QImage::Format_ARGB32, 0},         {681, 941, QImage::Format_RGB32, 3780},
      {7, 3, QImage::Format_RGB888, 0},         {6, 4, QImage::Format_ARGB32_Premultiplied, 0},
      {9, 2, QImage::Format_Indexed8, 0},       {1, 300, QImage::Format_RGB32, 0},
  };
  for (const Case& c : cases) {
    QImage image(c.width, c.height, QImage::Format_ARGB32);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        image.setPixel(x, y, qRgba((x * 37 + y) & 0xFF, (y * 53 + 11) & 0xFF, (x * y + 7) & 0xFF,
                                   x % 3 == 0 ? 0 : 0xFF));
    image = image.convertToFormat(c.format);
    if (c.dotsPerMetre) {
      image.setDotsPerMeterX(c.dotsPerMetre);
      image.setDotsPerMeterY(c.dotsPerMetre + 1);
    }
    EXPECT_EQ(BitmapBytes(image), QtBitmapBytes(image))
        << c.width << " x " << c.height << " format " << c.format;
  }
  const QImage sheet = OctagonSheet();
  EXPECT_EQ(BitmapBytes(sheet), QtBitmapBytes(sheet));
  // Written while it is encoded, a piece at a time: the same bytes.
  QTemporaryDir dir;
  QString error;
  ASSERT_TRUE(WriteSheetBitmap(sheet, dir.filePath("sheet.bmp"), error)) << error.toStdString();
  EXPECT_EQ(ReadAll(dir.filePath("sheet.bmp")), QtBitmapBytes(sheet));
}

TEST(SheetBitmap, SheetIsTheSameSizeWhateverItsContents) {
  DesignState big = Computed(Preset("5 Side Pentagon Childrens Table"),
                             {{"ComboBox7", "6"}, {"ComboBox8", "6"}, {"Edit3", "4"}});
  QImage sheet = NewSheetImage();
  PaintPlanSheet(big, sheet, "Custom Design Patio Table");
  EXPECT_EQ(QImage::fromData(BitmapBytes(sheet), "BMP").size(), QSize(681, 941));
}

TEST(SheetBitmap, FailedWritesReportWhy) {
  QTemporaryDir dir;
  const QImage sheet = OctagonSheet();
  QString error;

  const QString missing = dir.filePath("no such folder/plan.bmp");
  EXPECT_FALSE(WriteSheetBitmap(sheet, missing, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(missing));

  QFile blocker(dir.filePath("a file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  error.clear();
  EXPECT_FALSE(WriteSheetBitmap(sheet, dir.filePath("a file/plan.bmp"), error));
  EXPECT_FALSE(error.isEmpty());

}

TEST(SheetBitmap, FailedWriteLeavesTheExistingFileAsItWas) {
  if (geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser";
  QTemporaryDir dir;
  const QImage sheet = OctagonSheet();
  QString error;
  const QString folder = dir.filePath("read only");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString existing = folder + "/plan.bmp";
  {
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old sheet");
  }
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  error.clear();
  EXPECT_FALSE(WriteSheetBitmap(sheet, existing, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(ReadAll(existing), QByteArray("the old sheet"));
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner);
}

}  // namespace
}  // namespace tavolux::testing
