// The embedded pictures: each decodes with libjpeg at the size its control
// expects, with the colours Qt's own JPEG reader finds; bad data gives no
// picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>

#include "assets/asset_paths.h"
#include "windows/info/jpeg_picture.h"

namespace tavolux {
namespace {

// A path that cannot be opened gives an empty array instead of failing here. A wrong asset path
// then shows up in the caller, as a null reference image whose size matches nothing.
QByteArray ResourceBytes(const char* path) {
  QFile file(QString::fromLatin1(path));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(JpegPictureTest, IllustrationPicturesDecodeAtTheirSizesAndColours) {
  struct Case {
    const char* path;
    int width, height;
  };
  for (const Case& c : {Case{assets::kFrameAssemblyPhoto, 345, 217},
                        Case{assets::kTableParasolPhoto, 218, 233},
                        Case{assets::kSquareDrawing, 428, 206},
                        Case{assets::kTippingDrawing, 428, 206}}) {
    SCOPED_TRACE(c.path);
    const QImage picture = JpegResource(c.path);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(c.width, c.height));
    // Qt's reader decodes the same data; the two agree to within the
    // rounding of the decoders' colour conversion.
    const QImage reference =
        QImage::fromData(ResourceBytes(c.path), "JPG").convertToFormat(QImage::Format_RGB888);
    // This has to stop the test when it fails, because the loop below reads both images with the
    // same x and y, and a position outside the smaller one has no valid pixel.
    ASSERT_EQ(reference.size(), picture.size());
    int worst = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb a = picture.pixel(x, y), b = reference.pixel(x, y);
        // The largest difference in one channel is kept over the whole picture, not an average. A
        // pixel of (200, 100, 50) against (201, 98, 50) gives 2 and passes, while a difference of
        // 3 in a single channel anywhere fails.
        worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
      }
    EXPECT_LE(worst, 2);
  }
}

TEST(JpegPictureTest, DataThatIsNotAJpegPictureGivesNoPicture) {
  const QByteArray jpeg = ResourceBytes(assets::kSquareDrawing);
  EXPECT_TRUE(DecodeJpeg({}).isNull());
  EXPECT_TRUE(DecodeJpeg("not a picture at all").isNull());
  EXPECT_TRUE(DecodeJpeg(jpeg.left(100)).isNull());        // header cut off
  EXPECT_TRUE(DecodeJpeg(ResourceBytes(assets::kProgramIcon)).isNull());  // a PNG
  EXPECT_TRUE(JpegResource(":/tavolux/missing.jpg").isNull());
}

TEST(AssetsTest, BannerIconAndGlyphsHaveTheirSizes) {
  const QImage banner(assets::kAboutBanner);
  EXPECT_EQ(banner.size(), QSize(432, 36));
  int green = 0;  // pixels of the green lettering
  for (int y = 0; y < banner.height(); ++y)
    for (int x = 0; x < banner.width(); ++x) {
      const QRgb p = banner.pixel(x, y);
      // The condition adds 1 or 0. Green 200 with red 130 and blue 100 counts, since 200 is above
      // 190 and 160; green 180 with the same red does not.
      green += qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 60;
    }
  // A lower bound of about a tenth of the banner's 432 x 36 = 15552 pixels, so small changes to
  // the lettering's edges do not matter.
  EXPECT_GT(green, 1500);
  const QImage icon(assets::kProgramIcon);
  EXPECT_EQ(icon.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);  // transparent round the table
  EXPECT_EQ(qAlpha(icon.pixel(16, 3)), 255);
  for (const char* glyph :
       {assets::kCloseGlyph, assets::kDesignGlyph, assets::kSaveGlyph, assets::kPrintGlyph,
        assets::kGoBackGlyph, assets::kFileMenuGlyph, assets::kDrawPlansMenuGlyph,
        assets::kSaveAsBitmapMenuGlyph, assets::kConvertToGifMenuGlyph,
        assets::kPrintSetupMenuGlyph, assets::kPrintMenuGlyph, assets::kExitMenuGlyph,
        assets::kDesignFormMenuGlyph, assets::kPreSettingsMenuGlyph,
        assets::kDesignPanelMenuGlyph, assets::kDetailsMenuGlyph, assets::kHelpMenuGlyph})
    EXPECT_EQ(QPixmap(glyph).size(), QSize(16, 16)) << glyph;
}

}  // namespace
}  // namespace tavolux
