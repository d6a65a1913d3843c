#pragma once
// The pages of the plan book: paper sizes, the book's resolution and the
// printable area every page keeps its drawings inside.  Book drawings are
// placed in dots of kBookDotsPerInch from the page's top-left corner.
#include <cmath>

namespace tavolux {

enum class BookPaper { letter, a4 };

inline constexpr int kBookDotsPerInch = 600;
inline constexpr double kMillimetresPerInch = 25.4;
// The border every page leaves blank, wide enough for any desktop printer.
inline constexpr double kBookMarginMm = 10.0;

// Millimetres as book dots, to the nearest dot.
[[nodiscard]] inline int Dots(double millimetres) {
  return static_cast<int>(std::lround(millimetres * kBookDotsPerInch / kMillimetresPerInch));
}
[[nodiscard]] inline double Millimetres(double dots) {
  return dots * kMillimetresPerInch / kBookDotsPerInch;
}

struct PaperSize {
  double widthMm = 0;
  double heightMm = 0;
};

[[nodiscard]] inline PaperSize SizeOf(BookPaper paper) {
  return paper == BookPaper::a4 ? PaperSize{210.0, 297.0} : PaperSize{215.9, 279.4};
}

// A rectangle in dots, right and bottom edges included.
struct DotBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  [[nodiscard]] int width() const { return right - left; }
  [[nodiscard]] int height() const { return bottom - top; }
  [[nodiscard]] bool Contains(const DotBox& b) const {
    return b.left >= left && b.top >= top && b.right <= right && b.bottom <= bottom;
  }
};

// The printable area of a page of that paper: the page less kBookMarginMm
// on every side.
[[nodiscard]] inline DotBox PrintableArea(BookPaper paper) {
  const PaperSize size = SizeOf(paper);
  return {Dots(kBookMarginMm), Dots(kBookMarginMm), Dots(size.widthMm - kBookMarginMm),
          Dots(size.heightMm - kBookMarginMm)};
}

}  // namespace tavolux
