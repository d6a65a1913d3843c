#pragma once
// What every drawing of the main window and of the plan sheets shares: the
// surface metrics, colours, the drawing font, pen widths, the view frame,
// clearing the image, and the corner points of a regular polygon outline.
// Drawing arithmetic and pixel conversion are in views/drawing_number.h.
#include <string>
#include <vector>

#include "canvas/canvas.h"
#include "drawing/drawing_number.h"

namespace tavolux {

// The window values the positions are computed from, in pixels, read when a
// drawing starts: client width CW, client height CH, status bar height SB.
struct ViewMetrics {
  int cw = 0;
  int ch = 0;
  int sb = 0;
};

// Colours of the main window's drawings.
inline constexpr Rgb kBlue{0, 0, 255};       // frames, all text, table rings, support detail
inline constexpr Rgb kGreen{50, 120, 50};    // members of the side section
inline constexpr Rgb kCrimson{238, 30, 87};  // gusset plates and their bolt marks
inline constexpr Rgb kRose{193, 30, 79};     // seat rings of the layout
inline constexpr Rgb kRed{255, 0, 0};        // bolt holes; dotted bolt circles
inline constexpr Rgb kBlack{0, 0, 0};        // the canvas default

inline constexpr const char* kDrawingFontName = "Times New Roman";

inline constexpr int kFramePenWidth = 3;  // view frames and the dimensions box
inline constexpr int kLinePenWidth = 1;   // everything else
inline constexpr int kFrameMargin = 10;   // top-left corner of the view frame

// Text pieces of the drawings (UTF-8).
inline constexpr const char* kDegreeSign = "\u00B0";
inline constexpr const char* kSuperscriptTwo = "\u00B2";

// A regular polygon holds at most this many points: vertices 0..N and copies
// of vertex 0; hence at most kMaxPolygonSides sides.
inline constexpr int kPolygonPointCount = 16;
inline constexpr int kMaxPolygonSides = 15;
// The fewest sides a table has.
inline constexpr int kFewestPolygonSides = 3;

// Boards per ring that a drawing draws at most; the design panel offers 1 to
// 6, and a typed count beyond this limit would only add rings and rows far
// too thin to see.
inline constexpr int kMaxDrawnBoards = 1000;
int DrawnBoardCount(int count);

// The far corner of the view frame, (0.99 CW, 0.99 CH - SB), in pixels by the
// given conversion.
enum class PixelRule { truncated, rounded };
Point ViewFrameFarCorner(const ViewMetrics& m, PixelRule rule);

// The view frame as most views draw it first: pen width 3 and blue, the
// rectangle from (10, 10) to the far corner (its white fill clears the
// previous view), then pen width 1.
void DrawViewFrame(Canvas& canvas, const ViewMetrics& m, PixelRule rule);

// Blanks the whole image with a rectangle from (0, 0) to the window's outer
// size, in the current pen.
void ClearImage(Canvas& canvas, int outerWidth, int outerHeight);

// The 16 points of a regular N-gon about a pixel centre: vertex k at
// centre + (trunc(r sin 2πk/N), trunc(r cos 2πk/N)) for k = 0..N (vertex 0
// straight below the centre, then counter-clockwise on screen), the rest
// repeating vertex 0.  N above 15 counts as 15; with N below 1 there is no
// polygon and the result is empty.
std::vector<Point> RegularPolygonPoints(int sides, Point centre, float radius);

// An angle in degrees as the drawings write it: at most 3 significant
// digits, one decimal ("22.5", "60.0", "25.7").
std::string AngleText(double degrees);

}  // namespace tavolux
