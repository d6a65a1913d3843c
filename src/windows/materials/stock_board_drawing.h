#pragma once
// The buy list drawn: every stock board to one scale, one below the other,
// each with its heading (number, lumber, length, price), its outline, the
// outline of every cut with the piece's id inside it, and the offcut at the
// far end hatched.  The scale fits the longest board into the width.
#include "canvas/canvas.h"
#include "materials/materials.h"

namespace tavolux {

inline constexpr Rgb kBoardColour{0, 0, 128};
inline constexpr Rgb kCutColour{0, 128, 0};
inline constexpr Rgb kOffcutColour{160, 160, 160};

// The height in pixels the drawing needs at this width.
[[nodiscard]] int StockBoardsHeight(const Materials& materials, int width);

// Draws the boards from the top of a width x StockBoardsHeight area.
void DrawStockBoards(const Materials& materials, Canvas& canvas, int width, bool imperialUnits);

}  // namespace tavolux
