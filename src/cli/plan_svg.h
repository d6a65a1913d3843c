#pragma once
// tavolux-plan's one SVG writer: a drawing painted through a canvas on
// Qt's SVG generator, its view box the drawing's pixels.  Font sizes are
// written for the given resolution, so a text is as large in the SVG as on
// the bitmap drawn at that resolution, and every font is named by the family
// the font database really gives for it (the one the bitmap is drawn in),
// not the family asked for, which an SVG viewer may not have.
#include <functional>

#include <QByteArray>
#include <QSize>

#include "canvas/canvas.h"

namespace tavolux {

struct SvgPicture {
  QSize size;                // pixels, and the view box
  int dotsPerInch = 96;      // the resolution of the bitmap it stands beside
  bool whiteGround = false;  // paint the whole picture white first
};

// The SVG file of what `draw` paints on the canvas it is given.
[[nodiscard]] QByteArray SvgBytes(const SvgPicture& picture,
                                  const std::function<void(Canvas&)>& draw);

}  // namespace tavolux
