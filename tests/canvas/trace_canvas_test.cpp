// The trace lines of every canvas operation, and the tee that paints and
// traces at once.
#include <gtest/gtest.h>

#include "canvas/recording_canvas.h"
#include "canvas/tee_canvas.h"
#include "canvas/trace_canvas.h"

namespace tavolux {
namespace {

// A canvas that only draws lines: a filled polygon comes to it as its
// closed outline.
class OutlineOnly : public Canvas {
 public:
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  // Each call is kept as its own list of points, so a test can see how many outlines were drawn as
  // well as their corners.
  void Polyline(const std::vector<Point>& points) override { lines.push_back(points); }
  void TextOut(int, int, const std::string&) override {}
  std::vector<std::vector<Point>> lines;

 protected:
  void PenChanged() override {}
  void FontChanged() override {}
};

TEST(TraceCanvas, FilledPolygonWithItsFillAndCorners) {
  TraceCanvas trace;
  trace.FilledPolygon({{1, 2}, {30, 4}, {5, 60}}, {9, 8, 7});
  EXPECT_EQ(trace.text(), "polygon 9 8 7 1 2 30 4 5 60\n");
  OutlineOnly lines;
  // FilledPolygon is not overridden here, so the base class turns it into a Polyline call. The
  // fill is dropped and the first corner is repeated at the end: three corners become four points.
  lines.FilledPolygon({{1, 2}, {30, 4}, {5, 60}}, {9, 8, 7});
  EXPECT_EQ(lines.lines, (std::vector<std::vector<Point>>{{{1, 2}, {30, 4}, {5, 60}, {1, 2}}}));
}

TEST(TraceCanvas, WritesOneLinePerOperationAndSetting) {
  TraceCanvas trace;
  // Every pen or font setter writes the complete setting, not just the changed part. The first pen
  // line therefore shows width 3 with the default black and solid, and the first font line shows
  // size 8 before any size was set.
  trace.BeginDrawing("sheet", 681, 941);
  trace.SetPenWidth(3);
  trace.SetPenColour({0, 0, 255});
  trace.SetPenStyle(PenStyle::dot);
  trace.SetFontName("Times New Roman");
  trace.SetFontSize(12);
  trace.SetFontColour({1, 2, 3});
  trace.MoveTo(-4, 5);
  trace.LineTo(6, 7);
  trace.Rectangle(10, 10, 990, 674);
  trace.Ellipse(1, 2, 3, 4);
  trace.Polyline({{1, 2}, {3, 4}, {5, 6}});
  // Quotes and backslashes in a text are written with a backslash before them, so the closing
  // quote stays unambiguous.
  trace.TextOut(40, 28, "Leg \"A\" \\ 31.0\u00B0");
  EXPECT_EQ(trace.text(),
            "drawing sheet 681 941\n"
            "pen 0 0 0 3 solid\n"
            "pen 0 0 255 3 solid\n"
            "pen 0 0 255 3 dot\n"
            "font \"Times New Roman\" 8 0 0 0\n"
            "font \"Times New Roman\" 12 0 0 0\n"
            "font \"Times New Roman\" 12 1 2 3\n"
            "moveto -4 5\n"
            "lineto 6 7\n"
            "rect 10 10 990 674\n"
            "ellipse 1 2 3 4\n"
            "polyline 1 2 3 4 5 6\n"
            "text 40 28 \"Leg \\\"A\\\" \\\\ 31.0\u00B0\"\n");
}

TEST(TraceCanvas, SettingTheSameValueAgainIsStillWritten) {
  TraceCanvas trace;
  // Repeated settings are not merged, so a trace also shows redundant calls.
  trace.SetPenWidth(1);
  trace.SetPenWidth(1);
  EXPECT_EQ(trace.text(), "pen 0 0 0 1 solid\npen 0 0 0 1 solid\n");
}

TEST(TeeCanvas, StartsFromTheFirstTargetAndHandsOnWholeSettings) {
  RecordingCanvas first;
  // These are set before the tee exists. The second canvas learns of width 3 and the blue font
  // only because the tee starts from the first one's pen and font.
  first.SetPenWidth(3);
  first.SetFontColour({0, 0, 255});
  TraceCanvas second;
  TeeCanvas tee(first, second);
  tee.SetPenColour({255, 0, 0});
  tee.SetFontSize(16);
  tee.TextOut(1, 2, "x");
  // The second target takes the first one's width and colour with the change.
  EXPECT_EQ(second.text(),
            "pen 255 0 0 3 solid\n"
            "font \"MS Sans Serif\" 16 0 0 255\n"
            "text 1 2 \"x\"\n");
  // Two settings made directly and three operations through the tee give five. Index 2 is thus the
  // tee's pen change and index 4 the text.
  ASSERT_EQ(first.ops().size(), 5u);
  EXPECT_EQ(first.ops()[2].pen, (Pen{{255, 0, 0}, 3, PenStyle::solid}));
  EXPECT_EQ(first.ops()[4].kind, CanvasOp::Kind::text);
}

}  // namespace
}  // namespace tavolux
