#pragma once
// The frame of a close-up drawing: a window of the real thing (inches, x to
// the right, y down the page) drawn at 1:N from a corner on the page, with
// the shapes cut off at the window's edge and every dimension line drawn
// kept with its text and the length it stands for.
#include <string>
#include <vector>

#include "book/book_document.h"
#include "materials/cut_list.h"

namespace tavolux {

// The part of the real thing a close-up shows, inches.
struct DetailWindow {
  double left = 0, top = 0, right = 0, bottom = 0;
  [[nodiscard]] double width() const { return right - left; }
  [[nodiscard]] double height() const { return bottom - top; }
};

// A part of the window left out of the drawing, between x = from and
// x = to (inches): the parts either side are drawn kBreakGapMm apart, each
// in its own border.  None when from >= to.
struct DetailBreak {
  double from = 0;
  double to = 0;
  [[nodiscard]] bool any() const { return from < to; }
};
inline constexpr double kBreakGapMm = 6.0;

// One dimension line as drawn: its text, the length it stands for (inches)
// and its two ends in page dots along the line (x for a horizontal line, y
// for a vertical one).  A line across a break is drawn shorter: less the
// `leftOut` inches of the break, plus its gap of `breakDots`.
struct DetailDimension {
  std::string text;
  double inches = 0;
  int from = 0;
  int to = 0;
  double leftOut = 0;
  int breakDots = 0;
};

// The part of a polygon inside the window (the polygon clipped to it, its
// corners in order); empty when none of it is inside.
[[nodiscard]] std::vector<PlanePoint> ClippedToWindow(const std::vector<PlanePoint>& polygon,
                                                      const DetailWindow& window);

// A circle as a polygon of `sides` corners on it.
[[nodiscard]] std::vector<PlanePoint> CirclePolygon(PlanePoint centre, double radius,
                                                    int sides = 48);

class DetailView {
 public:
  // The window drawn at 1:`scale` with its top-left corner at the page dots
  // (left, top), less the part `cut` leaves out.
  DetailView(BookDocument& book, const DetailWindow& window, int scale, int left, int top,
             DetailBreak cut = {});

  [[nodiscard]] int X(double inches) const;
  [[nodiscard]] int Y(double inches) const;
  [[nodiscard]] int Dots(double inches) const;
  [[nodiscard]] int right() const { return X(window_.right); }
  [[nodiscard]] int bottom() const { return Y(window_.bottom); }

  // The polygon's part inside the window, filled and outlined with the pen.
  void Shape(const std::vector<PlanePoint>& polygon, const Pen& pen, Rgb fill);
  // The polygon's part inside the window, outlined only.
  void Outline(const std::vector<PlanePoint>& polygon, const Pen& pen);
  // A line between two points inside the window.
  void Line(PlanePoint a, PlanePoint b, const Pen& pen);
  // The window's border (each part's, where it is broken), in the guide pen.
  void Border();

  // A horizontal dimension from real x1 to x2 at page height `y`, with
  // extension lines down (or up) from the real points' heights.
  void Horizontal(double x1, double y1, double x2, double y2, int y, const std::string& text,
                  double inches, bool textAbove);
  // A vertical dimension from real y1 to y2 at page x `x`, with extension
  // lines from the real points' x; its text to the right (or left).
  void Vertical(double x1, double y1, double x2, double y2, int x, const std::string& text,
                double inches, bool textRight = true);

  [[nodiscard]] const std::vector<DetailDimension>& dimensions() const { return dimensions_; }

 private:
  // The parts of the window drawn.
  [[nodiscard]] std::vector<DetailWindow> Parts() const;

  BookDocument& book_;
  DetailWindow window_;
  DetailBreak cut_;
  double dotsPerInch_;
  int gapDots_;
  int left_;
  int top_;
  std::vector<DetailDimension> dimensions_;
};

}  // namespace tavolux
