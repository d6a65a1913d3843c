#pragma once
// The small 2D canvas every drawing speaks: a pen (colour, width in pixels,
// solid or dotted), a font (name, size in points, colour), and the operations
// move-to, line-to, rectangle and ellipse filled white, polyline, and text on an
// opaque white box placed by its top-left corner.  A drawing does not know
// whether it draws on a window image, a printer page, an SVG file or a
// recording.
//
// Rectangle and ellipse take the bounding box (x1, y1)-(x2, y2) with the right
// and bottom edges excluded, as the classic desktop canvas does: the shape
// covers x1..x2-1 and y1..y2-1.  A line-to draws from the current position to
// the point, excluding the end point, and makes the point current.
//
// A filled polygon is filled with its own colour and outlined with the pen;
// a canvas that keeps no fills draws just the closed outline.
#include <string>
#include <vector>

namespace tavolux {

struct Rgb {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

enum class PenStyle { solid, dot };

struct Pen {
  Rgb colour{0, 0, 0};
  int width = 1;
  PenStyle style = PenStyle::solid;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;  // points
  Rgb colour{0, 0, 0};
  friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Pen and font: each setter changes one attribute and keeps the others.
  void SetPenColour(Rgb colour);
  void SetPenWidth(int width);
  void SetPenStyle(PenStyle style);
  void SetFontName(const std::string& name);
  void SetFontSize(int points);
  void SetFontColour(Rgb colour);
  // The whole pen or font at once, told as one change.
  void SetPen(const Pen& pen);
  void SetFont(const Font& font);
  const Pen& pen() const { return pen_; }
  const Font& font() const { return font_; }

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void Polyline(const std::vector<Point>& points) = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual void FilledPolygon(const std::vector<Point>& corners, Rgb fill);

 protected:
  // Told after every pen or font setter, with the new state.
  virtual void PenChanged() = 0;
  virtual void FontChanged() = 0;
  // Takes over a pen and font without telling anyone (for canvases that stand
  // in front of others and must start from their state).
  void AdoptPenAndFont(const Pen& pen, const Font& font);

 private:
  Pen pen_;
  Font font_;
};

}  // namespace tavolux
