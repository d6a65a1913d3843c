#include "materials/cut_list.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/checked_real.h"
#include "measures/angles.h"
#include "measures/lumber.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

double Inches(double feet) { return feet * kInchesPerFoot; }

// A deck board's short edge shorter than this (inches) is cut to a point:
// the board list's lengths are rounded to 0.0001 ft at every step, so a ring
// without a centre hole ends in a short edge of a few thousandths of an inch
// either side of zero, and no saw cuts a flat that narrow.
constexpr double kPointedEdge = 0.125;

std::string DecimalInches(double inches) {
  std::string text = FormatFixed(inches, 15, 3);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// A deck board: trapezoid with the long edge on y = 0, both ends leaning in
// by the same run.
CutPiece DeckBoard(PieceKind kind, int position, double longFeet, double shortFeet,
                   double widthFeet, double thicknessFeet, int count, double deckAngle) {
  const bool table = kind == PieceKind::tableDeckBoard;
  CutPiece p;
  p.kind = kind;
  p.position = position;
  p.id = (table ? "T" : "S") + std::to_string(position);
  p.name = (table ? "Table deck board " : "Seat deck board ") + std::to_string(position);
  p.width = Inches(widthFeet);
  p.thickness = Inches(thicknessFeet);
  p.lumber = LumberName(p.width, p.thickness);
  p.count = count;
  p.longEdge = Inches(longFeet);
  p.shortEdge = Inches(shortFeet);
  const double drawnShort = p.shortEdge < kPointedEdge ? 0.0 : p.shortEdge;
  const double run = (p.longEdge - drawnShort) / 2;
  p.startCut = {deckAngle, CutLean::inward, run};
  p.endCut = {deckAngle, CutLean::inward, run};
  p.outline = {{0, 0}, {p.longEdge, 0}, {p.longEdge - run, p.width}, {run, p.width}};
  if (drawnShort == 0) p.outline.pop_back();
  return p;
}

// One deck ring, outermost board first: the sheet's board list.
void AddDeckRing(CutList& list, const TableDesign& d, PieceKind kind, int boards, double boardWidth,
                 double thickness, double outerSide) {
  const double tanDeck = TanDeg(static_cast<float>(d.deckAngle));
  const double boardTaper = 2 * tanDeck * boardWidth;
  const double gapTaper = 2 * tanDeck * d.deckGap;
  double longSide = outerSide;
  double shortSide = q(longSide - boardTaper);
  for (int k = 1; k <= boards; ++k) {
    list.pieces.push_back(
        DeckBoard(kind, k, longSide, shortSide, boardWidth, thickness, d.sideCount, d.deckAngle));
    longSide = q(shortSide - gapTaper);
    shortSide = q(longSide - boardTaper);
  }
}

// A support: square inner end at x = 0, the outer end cut at the leg angle.
CutPiece Support(const TableDesign& d, PieceKind kind) {
  const bool table = kind == PieceKind::tableSupport;
  const double lengthFeet = table ? d.tableSupportLength : d.seatSupportLength;
  const double widthFeet = table ? d.tableSupportSize : d.seatSupportSize;
  const double endRunFeet = TanDeg(static_cast<float>(d.legAngle)) * widthFeet;
  CutPiece p;
  p.kind = kind;
  p.id = table ? "TS" : "SS";
  p.name = table ? "Table support" : "Seat support";
  p.width = Inches(widthFeet);
  p.thickness = Inches(d.supportThickness);
  p.lumber = LumberName(p.width, p.thickness);
  p.count = d.sideCount;
  p.longEdge = Inches(lengthFeet);
  p.shortEdge = Inches(q(lengthFeet - endRunFeet));
  const double run = p.longEdge - p.shortEdge;
  p.endCut = {d.legAngle, CutLean::inward, run};
  p.outline = {{0, 0}, {p.longEdge, 0}, {p.shortEdge, p.width}, {0, p.width}};
  return p;
}

// A leg: both ends cut at the leg angle and parallel, the floor end at x = 0.
CutPiece Leg(const TableDesign& d) {
  CutPiece p;
  p.kind = PieceKind::leg;
  p.id = "LG";
  p.name = "Leg";
  p.width = Inches(d.legSize);
  p.thickness = Inches(d.supportThickness);
  p.lumber = LumberName(p.width, p.thickness);
  p.count = d.sideCount;
  p.longEdge = Inches(d.legLength);
  p.shortEdge = p.longEdge;
  const double run = Inches(TanDeg(static_cast<float>(d.legAngle)) * d.legSize);
  p.startCut = {d.legAngle, CutLean::inward, run};
  p.endCut = {d.legAngle, CutLean::outward, run};
  p.outline = {{0, 0}, {p.longEdge, 0}, {p.longEdge + run, p.width}, {run, p.width}};
  return p;
}

// A gusset plate: the regular polygon with one corner on each support, the
// first corner on the y axis of its centre, its bounding box starting at the
// origin.
CutPiece GussetPlate(const TableDesign& d) {
  const int n = d.sideCount;
  const double radius = Inches(d.gussetOuterRadius);
  std::vector<PlanePoint> corners;
  for (int k = 0; k < n; ++k) {
    const double theta = 2 * std::numbers::pi * k / n;
    corners.push_back({-radius * std::sin(theta), radius * std::cos(theta)});
  }
  auto [minX, maxX] =
      std::minmax_element(corners.begin(), corners.end(), [](auto a, auto b) { return a.x < b.x; });
  auto [minY, maxY] =
      std::minmax_element(corners.begin(), corners.end(), [](auto a, auto b) { return a.y < b.y; });
  const PlanePoint low{minX->x, minY->y};
  CutPiece p;
  p.kind = PieceKind::gussetPlate;
  p.id = "GP";
  p.name = "Gusset plate";
  p.lumber = kGussetPlywoodName;
  p.plywood = true;
  p.width = maxY->y - minY->y;
  p.thickness = kGussetPlywoodThickness;
  p.count = kGussetPlateCount;
  p.longEdge = maxX->x - minX->x;
  p.shortEdge = p.longEdge;
  for (const PlanePoint& c : corners) p.outline.push_back({c.x - low.x, c.y - low.y});
  // The table's centre hole goes through the plates too, where it fits
  // inside them.
  const double hole = Inches(d.centreHole);
  if (hole > 0 && hole / 2 < radius * std::cos(std::numbers::pi / n)) p.centreHole = hole;
  return p;
}

}  // namespace

PlanePoint OutlineCentre(const CutPiece& piece) {
  PlanePoint centre;
  for (const PlanePoint& p : piece.outline) {
    centre.x += p.x / piece.outline.size();
    centre.y += p.y / piece.outline.size();
  }
  return centre;
}

int CentreHoleSides(const CutPiece& piece) {
  return kCentreHoleSidesPerCorner * static_cast<int>(piece.outline.size());
}

double PieceArea(const CutPiece& piece) {
  const double outline = std::abs(SignedArea(piece.outline));
  if (piece.centreHole <= 0) return outline;
  const int sides = CentreHoleSides(piece);
  const double r = piece.centreHole / 2;
  return outline - sides / 2.0 * r * r * std::sin(2 * std::numbers::pi / sides);
}

double SignedArea(const std::vector<PlanePoint>& outline) {
  double twiceArea = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const PlanePoint& a = outline[i];
    const PlanePoint& b = outline[(i + 1) % outline.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  return twiceArea / 2;
}

std::string LumberName(double widthInches, double thicknessInches) {
  const double thicknessFeet = thicknessInches / kInchesPerFoot;
  const std::string label = MemberSizeLabelText(static_cast<float>(widthInches / kInchesPerFoot),
                                                thicknessFeet, thicknessFeet, thicknessFeet, true);
  if (NominalToActualWidth(label) != 0.0f) return label;
  return DecimalInches(widthInches) + " x " + DecimalInches(thicknessInches) + " in";
}

CutList MakeCutList(const TableDesign& d) {
  CutList list;
  if (d.sideCount < 3) return list;
  AddDeckRing(list, d, PieceKind::tableDeckBoard, d.tableDeckCount, d.tableDeckBoardWidth,
              d.tableDeckThickness, d.tableOuterSide);
  AddDeckRing(list, d, PieceKind::seatDeckBoard, d.seatDeckCount, d.seatDeckBoardWidth,
              d.seatDeckThickness, d.seatOuterSide);
  list.pieces.push_back(Support(d, PieceKind::tableSupport));
  list.pieces.push_back(Support(d, PieceKind::seatSupport));
  list.pieces.push_back(Leg(d));
  list.pieces.push_back(GussetPlate(d));
  return list;
}

}  // namespace tavolux
