#pragma once
// The two styles of the one plan sheet composition: the screen sheet of the
// Plans window and the printed page.  They share every formula, text and
// order; a style is data - the line pitch, the pens, colours and fonts, and
// the few positions the printed page moves - that the composition reads.
// Where a style leaves a setting out, the one in force carries on: the
// printed page sets no colour for its texts and for much of its section.
#include <optional>

#include "canvas/canvas.h"
#include "drawing/conventions.h"
#include "drawing/drawing_number.h"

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

// A change of pen: each part that is present is set, in the order the step
// that makes it names (colour then width, or width then colour).
struct PenChange {
  std::optional<Rgb> colour;
  std::optional<int> width;
};
void SetColourThenWidth(Canvas& canvas, const PenChange& change);
void SetWidthThenColour(Canvas& canvas, const PenChange& change);

struct SheetStyle {
  int pitchDivisor = 62;  // the line pitch L is H div this

  // The sheet, its font and the title line.
  bool clearsSheet = false;       // a white rectangle over the whole sheet first
  std::optional<Rgb> fontColour;  // set once after the font name
  int afterTitleSize = 9;         // font size once the title line is written

  // The plan: the table rings (width, then colour), the seat rings (colour,
  // then width), the pen after the plan (width, then colour).
  PenChange tableRings;
  PenChange seatRings;
  PenChange afterPlan;

  // The section through a support line.
  int sectionPenWidth = 1;
  std::optional<Rgb> seatDeckColour;
  std::optional<Rgb> tableSupportColour;
  PenChange tableGussetPen;      // width, then colour
  DrawNum tableGussetExtra = 0;  // below the half-inch plate, in pixels (screen: half a pixel)
  std::optional<int> boltMarksWidth;
  std::optional<Rgb> seatSupportColour;  // set before the thickness texts
  double seatThicknessDrop = 1.5;        // "Seat Deck Thickness" below Y0, in pitches
  int designTitleSize = 9;

  // The dimensions list and the owner's notice (its own size, if any, is
  // set for the notice alone).
  int listSize = 9;
  std::optional<int> noticeSize;

  // The seat gussets: the pen before them (colour, then width), what each
  // plate adds beyond its half inch (pixels), the pen width of their marks.
  PenChange seatGussetPen;
  DrawNum upperSeatGussetExtra = 0;
  DrawNum lowerSeatGussetExtra = 0;
  std::optional<int> seatGussetMarksWidth;
  int legPenWidth = 1;

  // The gusset plate, its bolt circles (colour, then width) and the pen
  // after them; the plate's centre row as a fraction of H; the row of its
  // first text line in strips below the text top.
  const char* detailFont = kSheetFont;
  // The gusset texts start no higher than one pitch below the owner's
  // notice, so that the dimensions list never runs into them.
  bool gussetTextsBelowTheList = false;
  PenChange gussetPlatePen;
  PenChange boltCircles;
  PenChange afterBoltCircles;
  double gussetCentreTop = 0.1;
  int gussetFirstRow = 1;

  // The member drawings and the deck sketch (colour, then width); the font
  // size after the footer line, if it changes.
  PenChange detailPen;
  std::optional<int> afterFooterSize;
};

// The screen sheet: navy text on a cleared sheet, width-1 pens, L = H div 62.
extern const SheetStyle kScreenSheet;
// The printed page: L = H div 60, wider pens, black text, positions of its own.
extern const SheetStyle kPrintedPage;

// Sheet quantities of a W x H surface.
struct SheetMetrics {
  int W = 0, H = 0;
  int L = 0;   // line pitch of the text rows
  int M = 0;   // left margin of the title line
  int T = 0;   // step of the lower dimensions lines
  int Wu = 0;  // usable width of the scale search
};

SheetMetrics MetricsOf(int width, int height, const SheetStyle& style);

}  // namespace tavolux::plans
