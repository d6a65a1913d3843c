#include "plans/plan_style.h"

namespace tavolux::plans {

void SetColourThenWidth(Canvas& canvas, const PenChange& change) {
  if (change.colour) canvas.SetPenColour(*change.colour);
  if (change.width) canvas.SetPenWidth(*change.width);
}

void SetWidthThenColour(Canvas& canvas, const PenChange& change) {
  if (change.width) canvas.SetPenWidth(*change.width);
  if (change.colour) canvas.SetPenColour(*change.colour);
}

const SheetStyle kScreenSheet = {
    .pitchDivisor = 62,
    .clearsSheet = true,
    .fontColour = kSheetNavy,
    .afterTitleSize = 9,
    .tableRings = {kSheetNavy, 1},
    .seatRings = {kSheetMaroon, 1},
    .afterPlan = {kSheetNavy, 1},
    .sectionPenWidth = 1,
    .seatDeckColour = kSheetMaroon,
    .tableSupportColour = kSheetGreen,
    .tableGussetPen = {kSheetBlue, 1},
    .tableGussetExtra = Fixed(0.5),
    .boltMarksWidth = std::nullopt,
    .seatSupportColour = kSheetGreen,
    .seatThicknessDrop = 1.5,
    .designTitleSize = 9,
    .listSize = 9,
    .noticeSize = std::nullopt,
    .seatGussetPen = {kSheetBlue, 1},
    .upperSeatGussetExtra = Fixed(0.5),
    .lowerSeatGussetExtra = Fixed(0.5),
    .seatGussetMarksWidth = std::nullopt,
    .legPenWidth = 1,
    .detailFont = kSheetFont,
    .gussetTextsBelowTheList = false,
    .gussetPlatePen = {kSheetBlue, 1},
    .boltCircles = {kSheetNavy, std::nullopt},
    .afterBoltCircles = {kSheetNavy, std::nullopt},
    .gussetCentreTop = 0.1,
    .gussetFirstRow = 1,
    .detailPen = {kSheetGreen, 1},
    .afterFooterSize = std::nullopt,
};

const SheetStyle kPrintedPage = {
    .pitchDivisor = 60,
    .clearsSheet = false,  // a new page is blank
    .fontColour = std::nullopt,
    .afterTitleSize = 10,
    .tableRings = {kPrintTableRings, 3},
    .seatRings = {kRose, 6},
    .afterPlan = {std::nullopt, 3},
    .sectionPenWidth = 3,
    .seatDeckColour = std::nullopt,
    .tableSupportColour = std::nullopt,
    .tableGussetPen = {},
    .tableGussetExtra = 0,
    .boltMarksWidth = 2,
    .seatSupportColour = std::nullopt,
    .seatThicknessDrop = 2,
    .designTitleSize = 14,
    .listSize = 11,
    .noticeSize = 8,
    .seatGussetPen = {},
    .upperSeatGussetExtra = 1,
    .lowerSeatGussetExtra = 0,
    .seatGussetMarksWidth = 1,
    .legPenWidth = 2,
    .detailFont = kPrintDetailFont,
    .gussetTextsBelowTheList = true,
    .gussetPlatePen = {kSheetBlue, 3},
    .boltCircles = {kRed, 1},
    .afterBoltCircles = {kSheetBlue, 3},
    .gussetCentreTop = 0.09,
    .gussetFirstRow = 0,
    .detailPen = {kSheetBlue, 3},
    .afterFooterSize = 10,
};

SheetMetrics MetricsOf(int width, int height, const SheetStyle& style) {
  SheetMetrics m;
  m.W = width;
  m.H = height;
  m.L = height / style.pitchDivisor;
  m.M = Truncated(0.03 * width);
  m.T = Truncated(0.1 * width);
  m.Wu = Truncated(0.9 * width);
  return m;
}

}  // namespace tavolux::plans
