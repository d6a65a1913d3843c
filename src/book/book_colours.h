#pragma once
// The colours of the plan book's drawings, one per kind of thing drawn, so
// that the overview and the member pages agree: table decking, seat
// decking, the frame (supports and legs), bolt holes, and guide lines.
#include "canvas/canvas.h"

namespace tavolux {

inline constexpr Rgb kBookTableColour{0, 0, 140};
inline constexpr Rgb kBookSeatColour{128, 0, 0};
inline constexpr Rgb kBookFrameColour{0, 110, 0};
inline constexpr Rgb kBookHoleColour{200, 0, 0};
inline constexpr Rgb kBookGuideColour{120, 120, 120};

}  // namespace tavolux
