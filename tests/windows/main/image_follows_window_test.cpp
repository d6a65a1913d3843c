// The drawing image follows the client area: a resize draws the current view
// again for the new size, changing nothing that is saved or printed, and the
// image is drawn at the screen's device pixel ratio.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "design/design_record.h"
#include "drawing/conventions.h"
#include "window_fixture.h"

namespace tavolux::testing {
namespace {

class ImageFollowsWindowTest : public WindowTest {
 public:
  // The window resized, its layout settled.
  void ResizeTo(int width, int height) {
    form->resize(width, height);
    QCoreApplication::processEvents();
  }

  // The image holds the client area in device pixels.
  void ExpectImageFitsWidget() {
    const ImageView& image = form->Image();
    const qreal ratio = image.devicePixelRatioF();
    EXPECT_EQ(image.Bitmap().size(), (QSizeF(image.size()) * ratio).toSize());
    EXPECT_EQ(image.Bitmap().devicePixelRatio(), ratio);
  }

  // The view's frame reaches the far corner for the window as it is now.
  bool FrameReachesFarCorner() {
    const Point far = ViewFrameFarCorner(form->Metrics(), PixelRule::truncated);
    const QImage& image = form->Image().Bitmap();
    const QPoint corner = QPoint(far.x - 1, far.y - 1) * image.devicePixelRatio();
    return image.rect().contains(corner) && image.pixelColor(corner) == QColor(0, 0, 255);
  }

  // The plan sheet Save As Bitmap writes, as bytes.
  QByteArray SavedSheet(const QString& name) {
    const QString path = QDir(folder.path()).filePath(name);
    TestPlatform().fileAnswers.push_back(path);
    Item("SaveAsBitmap1")->trigger();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
  }

  QTemporaryDir folder;
};

TEST_F(ImageFollowsWindowTest, EveryViewIsDrawnAgainForTheNewSizeAndBackAgain) {
  ClickDesign();
  const char* const views[] = {"TableLayout1",    "SupportDetail1", "SeatDetail1",
                               "TableTopDetail1", "GussetDetail1",  "DesignPanel2"};
  for (const char* view : views) {
    Item(view)->trigger();
    const QImage drawn = form->Image().Bitmap();
    const std::string record = DesignRecordText(form->State());

    ResizeTo(1400, 900);
    ExpectImageFitsWidget();
    if (std::string(view) != "DesignPanel2") {
      EXPECT_TRUE(FrameReachesFarCorner()) << view;
    }
    ResizeTo(1000, 700);
    EXPECT_EQ(form->Image().Bitmap(), drawn) << view;  // the same picture for the same size
    EXPECT_EQ(DesignRecordText(form->State()), record) << view;
  }
  EXPECT_TRUE(TestPlatform().messages.empty());
}

// A custom design drawn, saved, its views withdrawn and saved again, the
// window resized (or not) in between; the second sheet saved.
QByteArray SecondSheetOfACustomDesign(ImageFollowsWindowTest& t, bool resized) {
  TestPlatform().randomAnswers = {4242};
  t.TypeInto(t.Combo(1), "7");
  t.ClickDesign();
  EXPECT_EQ(t.form->State().designId, "Custom Design Patio Table 4242");
  t.SavedSheet("first.bmp");
  t.Item("Illustration1")->trigger();  // withdraws the views; the layout stays
  if (resized) {
    t.ResizeTo(1300, 800);
    t.ResizeTo(700, 500);
    t.ResizeTo(1000, 700);
  }
  EXPECT_EQ(t.form->State().designId, "Custom Design Patio Table 4242");
  EXPECT_EQ(t.form->State().designTitle, "7 Side (Heptagon)  Patio Table");
  EXPECT_FALSE(t.form->MenuItemEnabled("TableLayout1"));
  EXPECT_EQ(t.Status(), "Illustration");
  return t.SavedSheet("second.bmp");
}

TEST_F(ImageFollowsWindowTest, DrawingAgainChangesNothingSavedOrEnabled) {
  const QByteArray resized = SecondSheetOfACustomDesign(*this, true);
  TearDown();
  SetUp();
  EXPECT_EQ(SecondSheetOfACustomDesign(*this, false), resized);
}

TEST_F(ImageFollowsWindowTest, NothingDrawnStaysNothingDrawn) {
  ResizeTo(1200, 800);
  EXPECT_TRUE(form->Image().Bitmap().isNull());
}

// Run with QT_SCALE_FACTOR=2 (a ctest of its own): the drawings are made at
// twice the pixels, not pixel-doubled.
TEST_F(ImageFollowsWindowTest, DrawnAtTheDevicePixelRatio) {
  const qreal ratio = form->Image().devicePixelRatioF();
  if (ratio == 1) GTEST_SKIP() << "a device pixel ratio of 1";
  ClickDesign();
  ExpectImageFitsWidget();
  const QImage& image = form->Image().Bitmap();
  bool finerThanLogicalPixels = false;
  for (int y = 0; y + 1 < image.height() && !finerThanLogicalPixels; y += 2)
    for (int x = 0; x + 1 < image.width() && !finerThanLogicalPixels; x += 2) {
      const QRgb corner = image.pixel(x, y);
      finerThanLogicalPixels = image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner ||
                               image.pixel(x + 1, y + 1) != corner;
    }
  EXPECT_TRUE(finerThanLogicalPixels);
  EXPECT_TRUE(FrameReachesFarCorner());
}

}  // namespace
}  // namespace tavolux::testing
