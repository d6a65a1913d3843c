// What the painter puts on an image: shapes without their right and bottom
// edges, white fills, lines without their end point, text on a white box.
#include <gtest/gtest.h>

#include <future>
#include <limits>
#include <vector>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "canvas/painter_canvas.h"

namespace tavolux {
namespace {

QRgb kWhitePixel = qRgb(255, 255, 255);
QRgb kBlackPixel = qRgb(0, 0, 0);

QImage Painted(int w, int h, const std::function<void(PainterCanvas&)>& draw) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  PainterCanvas canvas(painter);
  draw(canvas);
  painter.end();
  return image;
}

TEST(PainterCanvas, RectangleCoversX1ToX2MinusOneFilledWhite) {
  QImage image = Painted(20, 20, [](PainterCanvas& c) {
    c.SetPenColour({0, 0, 255});
    c.Rectangle(2, 3, 10, 9);
  });
  const QRgb blue = qRgb(0, 0, 255);
  EXPECT_EQ(image.pixel(2, 3), blue);
  EXPECT_EQ(image.pixel(9, 3), blue);
  EXPECT_EQ(image.pixel(9, 8), blue);
  EXPECT_EQ(image.pixel(2, 8), blue);
  EXPECT_EQ(image.pixel(5, 6), kWhitePixel);   // filled
  EXPECT_EQ(image.pixel(10, 5), kBlackPixel);  // right edge left out
  EXPECT_EQ(image.pixel(5, 9), kBlackPixel);   // bottom edge left out
  EXPECT_EQ(image.pixel(1, 3), kBlackPixel);
}

TEST(PainterCanvas, LineLeavesOutItsEndPoint) {
  QImage image = Painted(20, 20, [](PainterCanvas& c) {
    c.SetPenColour({255, 0, 0});
    c.MoveTo(2, 5);
    c.LineTo(12, 5);
  });
  EXPECT_EQ(image.pixel(2, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(11, 5), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(12, 5), kBlackPixel);
}

TEST(PainterCanvas, TextIsWrittenOnAnOpaqueWhiteBoxAtItsTopLeft) {
  QImage image = Painted(200, 60, [](PainterCanvas& c) {
    c.SetFontName("Times New Roman");
    c.SetFontSize(12);
    c.SetFontColour({0, 0, 255});
    c.TextOut(20, 10, "  Table  ");
  });
  // The leading blanks show the box's white; nothing above or left of it.
  EXPECT_EQ(image.pixel(21, 12), kWhitePixel);
  EXPECT_EQ(image.pixel(19, 12), kBlackPixel);
  EXPECT_EQ(image.pixel(21, 9), kBlackPixel);
  bool blueInk = false;
  for (int x = 20; x < 200 && !blueInk; ++x)
    for (int y = 10; y < 40 && !blueInk; ++y)
      blueInk = qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 100;
  EXPECT_TRUE(blueInk);
}

// A canvas whose font is drawn without kerning, as a canvas may alter the
// painter's font for its device.
class UnkernedCanvas : public PainterCanvas {
 public:
  explicit UnkernedCanvas(QPainter& painter) : PainterCanvas(painter), painter_(painter) {
    UnkernedCanvas::FontChanged();
  }

 protected:
  void FontChanged() override {
    PainterCanvas::FontChanged();
    QFont font = painter_.font();
    font.setKerning(false);
    painter_.setFont(font);
  }

 private:
  QPainter& painter_;
};

// The white box's width along its top row.
int BoxWidth(const QImage& image, int x, int y) {
  int width = 0;
  while (x + width < image.width() && image.pixel(x + width, y) == kWhitePixel) ++width;
  return width;
}

// Widths are kept for texts measured before on the thread; a font that
// differs only in what its key leaves out (here the kerning) has its own.
TEST(PainterCanvas, TextBoxesAreAsWideAsTheirOwnFontMeasuresThem) {
  const char* text = "AVAVAVAV To To";
  QFont kerned = PainterFont(Font{"Arial", 14, {0, 0, 0}});
  QFont unkerned = kerned;
  unkerned.setKerning(false);
  QImage probe(1, 1, QImage::Format_RGB32);
  const int kernedWidth = QFontMetrics(kerned, &probe).horizontalAdvance(text);
  const int unkernedWidth = QFontMetrics(unkerned, &probe).horizontalAdvance(text);
  ASSERT_NE(kernedWidth, unkernedWidth) << "the font has no kerning to tell the two apart";
  for (int pass = 0; pass < 2; ++pass) {
    const QImage withKerning = Painted(300, 40, [&](PainterCanvas& c) {
      c.SetFontName("Arial");
      c.SetFontSize(14);
      c.TextOut(5, 5, text);
    });
    EXPECT_EQ(BoxWidth(withKerning, 5, 5), kernedWidth) << "pass " << pass;
    QImage withoutKerning(300, 40, QImage::Format_RGB32);
    withoutKerning.fill(Qt::black);
    {
      QPainter painter(&withoutKerning);
      UnkernedCanvas c(painter);
      c.SetFontName("Arial");
      c.SetFontSize(14);
      c.TextOut(5, 5, text);
    }
    EXPECT_EQ(BoxWidth(withoutKerning, 5, 5), unkernedWidth) << "pass " << pass;
  }
}

// The kept line boxes and widths are each font's and device's own, taken
// in turns, so that one kept for another font or resolution is never used.
TEST(PainterCanvas, KeptMeasuresAreThoseOfTheirOwnFontAndDevice) {
  QImage screen(1, 1, QImage::Format_RGB32);
  QImage fine(1, 1, QImage::Format_RGB32);
  constexpr int kDotsPerMetreAt300Dpi = 11811;
  fine.setDotsPerMeterX(kDotsPerMetreAt300Dpi);
  fine.setDotsPerMeterY(kDotsPerMetreAt300Dpi);
  const std::vector<QFont> fonts = {PainterFont(Font{"Arial", 8, {0, 0, 0}}),
                                    PainterFont(Font{"Arial", 14, {0, 0, 0}}),
                                    PainterFont(Font{"Times New Roman", 14, {0, 0, 0}})};
  const QString text = QStringLiteral("3'-4 1/2\" Leg");
  for (int pass = 0; pass < 2; ++pass) {
    for (QImage* device : {&screen, &fine}) {
      for (const QFont& font : fonts) {
        const QFontMetrics metrics(font, device);
        const TextBox box = MeasuredTextBox(font, device);
        EXPECT_EQ(box.height, metrics.height()) << font.key().toStdString();
        EXPECT_EQ(box.ascent, metrics.ascent()) << font.key().toStdString();
        EXPECT_EQ(MeasuredTextWidth(font, device, text), metrics.horizontalAdvance(text))
            << font.key().toStdString();
      }
    }
  }
}

// A text is drawn by drawText when first seen, from glyphs shaped and kept
// on its second sighting, and from glyphs another thread shaped after that:
// each thread here is new, so the three pictures come from the three ways,
// and every one is the same to the pixel.
TEST(PainterCanvas, KeptAndSharedGlyphsDrawTextsAsDrawTextDoes) {
  const std::vector<std::string> texts = {"Keep 3'-4 1/2\" AVAV To", "Kept 1 067 mm ~ Wy",
                                          "Kept Tavolux (12) x 7/16\""};
  auto draw = [&] {
    return Painted(400, 90, [&](PainterCanvas& c) {
      c.SetFontName("Arial");
      c.SetFontSize(14);
      c.TextOut(3, 4, texts[0]);
      c.SetFontName("Times New Roman");
      c.SetFontSize(11);
      c.TextOut(7, 31, texts[1]);
      c.SetFontColour({200, 0, 0});
      c.TextOut(2, 60, texts[2]);
    });
  };
  const QImage first = std::async(std::launch::async, draw).get();
  const QImage shaped = std::async(std::launch::async, draw).get();
  const QImage shared = std::async(std::launch::async, draw).get();
  EXPECT_EQ(shaped, first);
  EXPECT_EQ(shared, first);
  int reddish = 0;  // the third text's ink
  for (int y = 60; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      reddish += qRed(first.pixel(x, y)) > 2 * qGreen(first.pixel(x, y)) + 40;
  EXPECT_GT(reddish, 20);
}

TEST(PainterCanvas, FilledPolygonKeepsItsFillAndLaterShapesStayWhite) {
  QImage image = Painted(20, 20, [](PainterCanvas& c) {
    c.SetPenColour({0, 0, 255});
    c.FilledPolygon({{2, 2}, {12, 2}, {12, 12}, {2, 12}}, {0, 200, 0});
    c.Rectangle(14, 14, 19, 19);
  });
  EXPECT_EQ(image.pixel(7, 7), qRgb(0, 200, 0));
  EXPECT_EQ(image.pixel(2, 7), qRgb(0, 0, 255));  // the outline in the pen
  EXPECT_EQ(image.pixel(16, 16), kWhitePixel);
}

TEST(PainterCanvas, FarOffCoordinatesStillDrawTheVisiblePart) {
  const int far = std::numeric_limits<int>::max();
  QImage image = Painted(20, 20, [far](PainterCanvas& c) {
    c.SetPenColour({255, 0, 0});
    c.MoveTo(5, 5);
    c.LineTo(far, 5);
    c.Polyline({{5, 8}, {far, 8}});
    c.Rectangle(-far, -far, far, far);
    c.TextOut(far - 3, far - 3, "far");
  });
  EXPECT_EQ(image.pixel(10, 5), qRgb(255, 255, 255));  // covered by the rectangle's fill
  QImage lines = Painted(20, 20, [far](PainterCanvas& c) {
    c.SetPenColour({255, 0, 0});
    c.MoveTo(5, 5);
    c.LineTo(far, 5);
    c.Polyline({{5, 8}, {far, 8}});
  });
  EXPECT_EQ(lines.pixel(10, 5), qRgb(255, 0, 0));
  EXPECT_EQ(lines.pixel(10, 8), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
