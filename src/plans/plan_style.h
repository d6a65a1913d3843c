#pragma once
// The two styles of the one plan sheet composition: the screen sheet of the
// Plans window and the printed page.  They share every formula, text and
// order; a style fixes the line pitch, the colours, pens and fonts, and the
// few positions the printed page moves.
#include "canvas/canvas.h"
#include "drawing/conventions.h"

namespace tavolux::plans {

// Colours of the screen sheet (red, green, blue).  The printed page uses the
// main window's blue, rose and red; the leg is the main window's green on both.
inline constexpr Rgb kSheetWhite{255, 255, 255};
inline constexpr Rgb kSheetNavy{0, 0, 128};
inline constexpr Rgb kSheetMaroon{128, 0, 0};
inline constexpr Rgb kSheetGreen{0, 128, 0};
inline constexpr Rgb kSheetBlue = kBlue;
inline constexpr Rgb kLegGreen = kGreen;
// The printed page sets no colour for its centre hole and table rings; a
// fixed one keeps two prints identical.
inline constexpr Rgb kPrintTableRings = kBlue;

inline constexpr const char* kSheetFont = "Arial";
inline constexpr const char* kPrintDetailFont = kDrawingFontName;

// The Plans window's sheet, in pixels.
inline constexpr int kSheetWidth = 681;
inline constexpr int kSheetHeight = 941;

enum class SheetStyle { screen, printed };

// Sheet quantities of a W x H surface.
struct SheetMetrics {
  int W = 0, H = 0;
  int L = 0;   // line pitch of the text rows
  int M = 0;   // left margin of the title line
  int T = 0;   // step of the lower dimensions lines
  int Wu = 0;  // usable width of the scale search
};

SheetMetrics MetricsOf(int width, int height, SheetStyle style);

}  // namespace tavolux::plans
