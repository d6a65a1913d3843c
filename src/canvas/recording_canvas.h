#pragma once
// A Canvas that keeps every operation it is given, in order, with the pen or
// font as each setter left it: for tests and for traces of a drawing.
#include <string>
#include <vector>

#include "canvas/canvas.h"

namespace tavolux {

struct CanvasOp {
  enum class Kind { pen, font, moveTo, lineTo, rectangle, ellipse, polyline, text, polygon };
  Kind kind = Kind::moveTo;
  Pen pen;                    // pen: the pen after the change
  Font font;                  // font: the font after the change
  std::vector<Point> points;  // moveTo/lineTo/text: one; rectangle/ellipse: two corners
  std::string text;           // text: the text written
  Rgb fill;                   // polygon: its fill (points: its corners)
  friend bool operator==(const CanvasOp&, const CanvasOp&) = default;
};

class RecordingCanvas : public Canvas {
 public:
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polyline(const std::vector<Point>& points) override;
  void TextOut(int x, int y, const std::string& text) override;
  void FilledPolygon(const std::vector<Point>& corners, Rgb fill) override;

  const std::vector<CanvasOp>& ops() const { return ops_; }
  void Clear() { ops_.clear(); }

 protected:
  void PenChanged() override;
  void FontChanged() override;

 private:
  std::vector<CanvasOp> ops_;
};

}  // namespace tavolux
