#pragma once
// A Canvas that writes each operation as one line of text, for scripted
// checks of a drawing:
//   drawing NAME WIDTH HEIGHT        (BeginDrawing, at the start of a drawing)
//   pen R G B WIDTH solid|dot        (after every pen setter)
//   font "NAME" SIZE R G B           (after every font setter)
//   moveto X Y / lineto X Y / rect X1 Y1 X2 Y2 / ellipse X1 Y1 X2 Y2
//   polyline X1 Y1 X2 Y2 ...         (every point)
//   text X Y "TEXT"
//   polygon R G B X1 Y1 X2 Y2 ...    (its fill, then every corner)
// Numbers are decimal; texts are quoted with \" and \\ escaped.
#include <string>
#include <vector>

#include "canvas/canvas.h"

namespace tavolux {

class TraceCanvas : public Canvas {
 public:
  // Marks the start of a drawing on a surface of that size.
  void BeginDrawing(const std::string& name, int width, int height);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polyline(const std::vector<Point>& points) override;
  void TextOut(int x, int y, const std::string& text) override;
  void FilledPolygon(const std::vector<Point>& corners, Rgb fill) override;

  // Every line written so far, each ended by "\n".
  const std::string& text() const { return text_; }

 protected:
  void PenChanged() override;
  void FontChanged() override;

 private:
  std::string text_;
};

// A text in double quotes with \" and \\ escaped.
std::string QuotedTraceText(const std::string& text);

}  // namespace tavolux
