// The views painted on an image: the frame and ring colours lie where the
// positions put them, and a later view leaves nothing of an earlier one
// inside the frame.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "canvas/painter_canvas.h"
#include "view_fixture.h"
#include "views/gusset_detail.h"
#include "views/side_section.h"
#include "views/table_layout.h"

namespace tavolux {
namespace {

using testing::ComputedDesign;

const ViewMetrics kWindow{1000, 700, 19};

QRgb Pixel(Rgb c) { return qRgb(c.r, c.g, c.b); }

class ViewPixels : public ::testing::Test {
 protected:
  ViewPixels() : image_(1000, 681, QImage::Format_RGB32), painter_(&image_), canvas_(painter_) {
    image_.fill(Qt::white);
  }
  QImage image_;
  QPainter painter_;
  PainterCanvas canvas_;
};

TEST_F(ViewPixels, LayoutFrameBoxAndRingsInTheirColours) {
  DesignState state = ComputedDesign();
  DrawLayoutView(state, kWindow, canvas_);
  painter_.end();
  EXPECT_EQ(image_.pixel(10, 300), Pixel(kBlue));   // frame, left edge
  EXPECT_EQ(image_.pixel(500, 10), Pixel(kBlue));   // frame, top edge
  EXPECT_EQ(image_.pixel(600, 500), Pixel(kBlue));  // dimensions box, left edge
  EXPECT_EQ(image_.pixel(5, 5), qRgb(255, 255, 255));
  // The outer seat ring's lowest corner, 263 pixels below the centre (308, 318),
  // and the first table board's outer edge, 56 pixels below it.
  EXPECT_EQ(image_.pixel(308, 581), Pixel(kRose));
  EXPECT_EQ(image_.pixel(308, 374), Pixel(kBlue));
  EXPECT_EQ(image_.pixel(308, 300), qRgb(255, 255, 255));
}

TEST_F(ViewPixels, AnotherViewClearsEverythingInsideTheFrame) {
  DesignState state = ComputedDesign();
  DrawLayoutView(state, kWindow, canvas_);
  DrawGussetDetail(state, kWindow, canvas_);
  painter_.end();
  EXPECT_EQ(image_.pixel(308, 581), qRgb(255, 255, 255));
  EXPECT_EQ(image_.pixel(600, 500), qRgb(255, 255, 255));
  EXPECT_EQ(image_.pixel(10, 300), Pixel(kBlue));
  // The plate's lowest corner, CH / 4.5 below the centre (250, 244): 0.35 * 700
  // is a hair below 245 in binary and is truncated.
  EXPECT_EQ(image_.pixel(250, 244 + 155), Pixel(kBlue));
}

}  // namespace
}  // namespace tavolux
