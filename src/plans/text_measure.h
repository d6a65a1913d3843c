#pragma once
// The size of a text box on the surface a sheet is drawn on: the width a
// text takes in a font and the height of the font's line, in the surface's
// pixels.  The printed page uses it to keep its texts apart; a surface
// without one (a recording) lays the page out by its formulas alone.
#include <string>

#include "canvas/canvas.h"

namespace tavolux::plans {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  [[nodiscard]] virtual int Width(const Font& font, const std::string& text) const = 0;
  [[nodiscard]] virtual int Height(const Font& font) const = 0;
};

}  // namespace tavolux::plans
