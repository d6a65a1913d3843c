#include "design/compute_design.h"

#include <array>

#include "design/checked_real.h"
#include "design/flagged_real.h"
#include "design/panel_numbers.h"
#include "measures/angles.h"

namespace tavolux {

namespace {

// The arithmetic of a design: its real number type and how a panel text
// becomes a number.  Checked raises each failure at its step; Flagged (first
// attempt) only leaves it in the status flags.
struct Checked {
  using R = Real;
  static double Number(const std::string& text) { return PanelNumber(text); }
  static int Count(const std::string& text) { return PanelCount(text); }
};

#ifdef TAVOLUX_FLAGGED_REAL
struct Flagged {
  using R = FlaggedReal;
  static double Number(const std::string& text) {
    double value = 0;
    if (ParseDecimal(text, value) != ParseResult::ok) [[unlikely]]
      FlagInvalidOperation();
    return value;
  }
  static int Count(const std::string& text) {
    const std::optional<int> value = ParseInteger(text);
    if (!value) [[unlikely]]
      FlagInvalidOperation();
    return value.value_or(0);
  }
};
#endif

// Each field is stored as soon as its texts are read: a text that does not
// convert leaves the fields before it with their new values, the rest as they
// were.
template <class Arithmetic>
void CaptureInputs(TableDesign& d, const PanelTexts& panel) {
  using R = typename Arithmetic::R;
  using enum PanelInput;
  const auto number = [&panel](PanelInput input) { return Arithmetic::Number(panel.Input(input)); };
  const auto count = [&panel](PanelInput input) { return Arithmetic::Count(panel.Input(input)); };

  d.sideCount = count(sideCount);
  const double holeInches = number(centreHoleInches);
  const double holeSixteenths = number(centreHoleSixteenths);
  d.centreHole = InchesSixteenths<R>(holeInches, holeSixteenths);
  const double tableFeet = number(tableHeightFeet);
  const double tableInches = number(tableHeightInches);
  const double tableSixteenths = number(tableHeightSixteenths);
  d.tableHeight = FeetInchesSixteenths<R>(tableFeet, tableInches, tableSixteenths);
  const double seatFeet = number(seatHeightFeet);
  const double seatInches = number(seatHeightInches);
  const double seatSixteenths = number(seatHeightSixteenths);
  d.seatHeight = FeetInchesSixteenths<R>(seatFeet, seatInches, seatSixteenths);
  const double spaceInches = number(seatToTableInches);
  const double spaceSixteenths = number(seatToTableSixteenths);
  d.seatToTable = InchesSixteenths<R>(spaceInches, spaceSixteenths);
  const double gapInches = number(deckGapInches);
  const double gapSixteenths = number(deckGapSixteenths);
  d.deckGap = InchesSixteenths<R>(gapInches, gapSixteenths);
  d.tableSupportSize = InchesToFeet<R>(number(tableSupportWidth));
  d.seatSupportSize = InchesToFeet<R>(number(seatSupportWidth));
  d.legSize = InchesToFeet<R>(number(legWidth));
  d.tableDeckBoardWidth = InchesToFeet<R>(number(tableDeckBoardWidth));
  d.seatDeckBoardWidth = InchesToFeet<R>(number(seatDeckBoardWidth));
  d.tableDeckThickness = InchesToFeet<R>(number(tableDeckThickness));
  d.seatDeckThickness = InchesToFeet<R>(number(seatDeckThickness));
  d.supportThickness = InchesToFeet<R>(number(supportThickness));
  d.tableDeckCount = count(tableDeckCount);
  d.seatDeckCount = count(seatDeckCount);
}

// Most sides of a table whose deck angle's cosine and tangent are kept.
inline constexpr int kMostTabledSides = 64;

// CosTanDeg of the deck angle 180 / sides (degrees), from a table for the
// usual side counts, worked out once with CosTanDeg itself.
CosTan DeckCosTan(int sides, double deckAngle) {
  static const std::array<CosTan, kMostTabledSides + 1> kTable = [] {
    std::array<CosTan, kMostTabledSides + 1> table{};
    for (int n = 1; n <= kMostTabledSides; ++n) table[n] = CosTanDeg(static_cast<float>(180.0 / n));
    return table;
  }();
  if (sides >= 1 && sides <= kMostTabledSides) [[likely]]
    return kTable[sides];
  return CosTanDeg(static_cast<float>(deckAngle));
}

// A leg angle from its run c over the rise b - a, each rounded to single
// precision first; the slope is rounded to single precision again.
template <class R>
double LegAngle(float a, float b, float c) {
  const R rise = R(double(b)) - double(a);
  const float slope = s(R(double(c)) / rise);
  return ArcTanDeg(slope);
}

// Depth of a decking ring: its boards and the gaps between them.
template <class R>
R RingDepth(int boards, R boardWidth, R gap) {
  return R(boards) * boardWidth + R(boards) * gap - gap;
}

// A support's length: its corner line from the centre less its two end
// offsets, taken in the order given.
template <class R>
double SupportLength(double cornerRadius, double firstOffset, double secondOffset) {
  const double lessFirst = q(R(cornerRadius) - firstOffset);
  return q(R(lessFirst) - secondOffset);
}

// Distance along a leg from its foot (or its top) to a support's bolt: the
// height from the floor to the support's centre line, taken along the slope,
// and half the leg's horizontal run across its own width.
template <class R>
double LegBoltLength(R height, R deckThickness, R supportSize, R legCos, double halfLegRun) {
  const double supportHalf = q(supportSize * 0.5);
  const double boltHeight = q(height - deckThickness - supportHalf);
  const double alongSlope = q(boltHeight / legCos);
  return q(R(alongSlope) + halfLegRun);
}

// Half the side of a polygon of the deck angle's tangent with this apothem.
template <class R>
double HalfSide(R tan, double apothem) {
  return q(tan * apothem);
}

// Area of a polygon of `sides` sides from its apothem and half its side.
template <class R>
double PolygonArea(double halfSide, double apothem, int sides) {
  const double halfSideTimesApothem = q(R(halfSide) * apothem);
  return q(R(halfSideTimesApothem) * sides);
}

// A length in inches cut to whole inches, in feet.
template <class R>
double WholeInchesInFeet(double inches) {
  return (R(double(Trunc(R(inches)))) / 12).value();
}

// The whole design in the given arithmetic.
template <class Arithmetic>
void Compute(TableDesign& d, const PanelTexts& panel, int clientWidth, int clientHeight) {
  using R = typename Arithmetic::R;
  // 1. Input capture.
  CaptureInputs<Arithmetic>(d, panel);
  const R centreHole = d.centreHole;
  const R tableHeight = d.tableHeight;
  const R seatHeight = d.seatHeight;
  const R seatToTable = d.seatToTable;
  const R deckGap = d.deckGap;
  const R tableSupportSize = d.tableSupportSize;
  const R seatSupportSize = d.seatSupportSize;
  const R legSize = d.legSize;
  const R tableDeckBoardWidth = d.tableDeckBoardWidth;
  const R seatDeckBoardWidth = d.seatDeckBoardWidth;
  const R tableDeckThickness = d.tableDeckThickness;
  const R seatDeckThickness = d.seatDeckThickness;
  const R supportThickness = d.supportThickness;

  // 2. Half the angle one side subtends at the centre.
  d.deckAngle = (R(180) / d.sideCount).value();
  const CosTan deck = DeckCosTan(d.sideCount, d.deckAngle);
  const R deckCos = deck.cos;
  const R deckTan = deck.tan;
  // A width across the boards measured along a corner line.
  const auto slant = [&deckCos](R width) { return width / deckCos; };

  // 3-4. Ring depths.
  d.seatDeckDepth = RingDepth(d.seatDeckCount, seatDeckBoardWidth, deckGap).value();
  d.tableDeckDepth = RingDepth(d.tableDeckCount, tableDeckBoardWidth, deckGap).value();

  // 5. Run from the table edge to the outer seat edge along a corner line.
  d.legReach = slant(seatToTable + d.seatDeckDepth).value();

  // 6-7. Support end offsets at the corner and at the centre.
  const double halfThickness = q(supportThickness * 0.5);
  d.endOffsetOuter = q(deckTan * halfThickness);
  d.endOffsetInner = q(R(halfThickness) / deckTan);

  // 8. First leg angle, over the rise from the floor to the table support.
  const R tableDeckUnderside = tableHeight - tableDeckThickness;
  {
    const float a = s(tableSupportSize);
    const float b = s(tableDeckUnderside - tableSupportSize);
    const float c = s(R(d.legReach));
    d.legAngle = LegAngle<R>(a, b, c);
  }
  CosTan leg = CosTanDeg(static_cast<float>(d.legAngle));

  // 9. Leg run over the height of the seat decking's underside.
  const R seatDeckUnderside = seatHeight - seatDeckThickness;
  d.legSeatReach = (R(leg.tan) * seatDeckUnderside).value();

  // 10-11. End allowance and the clearance that decides the set-back.
  d.supportEndAllowance = q(R(q(supportThickness * 1.5)) * deckTan);
  const double seatEdgeReach = q(R(d.legSeatReach) + d.endOffsetOuter);
  const R seatRingSlant = slant(d.seatDeckDepth);
  d.legClearance = q(R(q(seatEdgeReach - seatRingSlant)) - d.supportEndAllowance);

  // 12. Leg set-back, with the leg angle solved again over the rise between
  // the undersides of the two deckings.
  d.legSetBack = 0;
  if (d.legClearance < 0) {
    const float a = s(tableSupportSize);
    const float b =
        s(tableHeight - seatHeight - tableSupportSize - tableDeckThickness + seatDeckThickness);
    const float c = s(R(q(slant(seatToTable) - d.supportEndAllowance)));
    d.legAngle = LegAngle<R>(a, b, c);
    leg = CosTanDeg(static_cast<float>(d.legAngle));
    const double seatSupportReach = q(R(leg.tan) * seatDeckUnderside - d.endOffsetOuter);
    d.legSetBack = -q(seatSupportReach - seatRingSlant);
  }

  // 13-14. Leg cut width and length along the slope.
  const R legCos = leg.cos;
  const R legTan = leg.tan;
  d.legCutWidth = (legSize / legCos).value();
  d.legLength = (tableDeckUnderside / legCos).value();

  // 15-21. Apothems, corner radii and support lengths.
  const auto alongCornerLine = [&deckCos](double fixed) { return q(R(fixed) / deckCos); };
  const double holeRadius = q(centreHole * 0.5);
  d.tableApothem = q(R(d.tableDeckDepth) + holeRadius);
  d.tableCornerRadius = alongCornerLine(d.tableApothem);
  d.overallApothem = q(R(q(R(d.tableApothem) + d.seatDeckDepth)) + seatToTable);
  d.tableSupportLength = SupportLength<R>(d.tableCornerRadius, d.endOffsetInner, d.endOffsetOuter);
  d.overallCornerRadius = alongCornerLine(d.overallApothem);
  d.seatSupportLength = SupportLength<R>(d.overallCornerRadius, d.endOffsetOuter, d.endOffsetInner);
  d.layoutCornerRadius = d.overallCornerRadius;

  // 22-23. Widths measured along a corner line.
  d.seatBoardSlant = slant(seatDeckBoardWidth).value();
  d.tableBoardSlant = slant(tableDeckBoardWidth).value();
  d.gapSlant = slant(deckGap).value();
  d.seatToTableSlant = slant(seatToTable).value();
  d.holeSlant = alongCornerLine(holeRadius);

  // 24-25. Leg bolt holes along the supports.
  const R supportRun = legTan * tableSupportSize;
  const R legHoleSetIn = supportRun * 2 + R(d.legCutWidth) / 2;
  d.tableLegHole = q(R(q(R(d.tableSupportLength) - legHoleSetIn)) + supportRun / 2);
  const R supportBoltRise = tableHeight - seatHeight - tableDeckThickness + seatDeckThickness -
                            tableSupportSize / 2 + seatSupportSize / 2;
  d.seatLegHole = q(R(d.tableLegHole) + legTan * supportBoltRise);

  // 26-27. Support bolts along the leg.
  const double halfLegRun = q(legTan * legSize * 0.5);
  d.legSeatBoltLength =
      LegBoltLength(seatHeight, seatDeckThickness, seatSupportSize, legCos, halfLegRun);
  d.legTableBoltLength =
      LegBoltLength(tableHeight, tableDeckThickness, tableSupportSize, legCos, halfLegRun);

  // 28-31. Areas and outer side lengths.
  const double overallHalfSide = HalfSide(deckTan, d.overallApothem);
  d.totalArea = PolygonArea<R>(overallHalfSide, d.overallApothem, d.sideCount);
  const double tableHalfSide = HalfSide(deckTan, d.tableApothem);
  d.tableArea = PolygonArea<R>(tableHalfSide, d.tableApothem, d.sideCount);
  d.seatOuterSide = q(R(overallHalfSide) * 2);
  d.tableOuterSide = q(R(tableHalfSide) * 2);

  // 32-35. Gusset plate: radius in whole inches, bolt circles, hole positions.
  const R endOffsetInner = d.endOffsetInner;
  // A third of the table support's length in inches, plus one inch.
  const double oneThirdRuleInches = q(R(q(R(4) * d.tableSupportLength)) + 1);
  d.gussetOuterRadius = WholeInchesInFeet<R>(oneThirdRuleInches);
  if (d.gussetOuterRadius < q(R(2) * endOffsetInner))
    d.gussetOuterRadius = WholeInchesInFeet<R>(q(R(36) * endOffsetInner));
  const double innerOffsetInches = double(Trunc(R(q(R(12) * endOffsetInner))));
  d.gussetInnerHoleRadius = ((R(innerOffsetInches) + 1.5) / 12).value();
  d.gussetOuterHoleRadius = (R(d.gussetOuterRadius) - R(1) / 12).value();
  d.supportGussetHole1 = q(R(d.gussetInnerHoleRadius) - endOffsetInner);
  d.supportGussetHole2 = q(R(d.gussetOuterHoleRadius) - endOffsetInner);

  // 36. The window size the design was computed for.
  d.layoutWidth = clientWidth;
  d.layoutHeight = static_cast<int>(Trunc(R(clientHeight) * 0.95));
}

}  // namespace

void ComputeDesign(DesignState& state, const PanelTexts& panel, int clientWidth, int clientHeight) {
#ifdef TAVOLUX_FLAGGED_REAL
  // First in flagged arithmetic, under the default rounding and masks; it
  // stands when it raised no failure flag.  Otherwise the record is put back
  // as it was and the design computed again with each step checked, which
  // raises the failure where it happens and leaves the fields as it leaves
  // them.
  const unsigned control = _mm_getcsr();
  if ((control & ~kFloatStatusBits) == kDefaultFloatControl) {
    const unsigned earlierFailures = control & kFailureFlags;
    if (earlierFailures != 0) [[unlikely]]
      _mm_setcsr(control & ~kFailureFlags);
    const TableDesign before = state.design;
    // The flags are clear before the first text is read, and every result is
    // in the record before they are read again: the design's operations stay
    // between the two.
    asm volatile("" : : : "memory");
    Compute<Flagged>(state.design, panel, clientWidth, clientHeight);
    asm volatile("" : : "r"(&state.design) : "memory");
    const unsigned status = _mm_getcsr();
    if (earlierFailures != 0) [[unlikely]]
      _mm_setcsr(status | earlierFailures);
    if ((status & kFailureFlags) == 0) [[likely]]
      return;
    state.design = before;
  }
#endif
  Compute<Checked>(state.design, panel, clientWidth, clientHeight);
}

}  // namespace tavolux
