#pragma once
// A Canvas that hands every setting and operation on to two other canvases,
// in order (first, then second): for painting and tracing a drawing at once.
#include "canvas/canvas.h"

namespace tavolux {

class TeeCanvas : public Canvas {
 public:
  // Both targets must outlive the tee.  The tee starts from the first
  // target's pen and font; each setter then gives both targets the tee's
  // whole pen or font.
  TeeCanvas(Canvas& first, Canvas& second);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polyline(const std::vector<Point>& points) override;
  void TextOut(int x, int y, const std::string& text) override;
  void FilledPolygon(const std::vector<Point>& corners, Rgb fill) override;

 protected:
  void PenChanged() override;
  void FontChanged() override;

 private:
  Canvas& first_;
  Canvas& second_;
};

// Runs draw(canvas), or draws on `canvas` and `trace` at once through a tee
// when a trace is given.
template <typename Draw>
void DrawTraced(Canvas& canvas, Canvas* trace, Draw&& draw) {
  if (!trace) {
    draw(canvas);
    return;
  }
  TeeCanvas both(canvas, *trace);
  draw(both);
}

}  // namespace tavolux
