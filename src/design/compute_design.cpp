#include "design/compute_design.h"

#include "design/checked_real.h"
#include "design/panel_numbers.h"
#include "measures/angles.h"

namespace tavolux {

namespace {

using R = Real;

// Panel texts are read in capture order, one captured control after another.
class Capture {
 public:
  explicit Capture(const PanelTexts& panel) : panel_(panel) {}
  double Number() { return PanelNumber(panel_.Captured(next_++)); }
  int Count() { return PanelCount(panel_.Captured(next_++)); }

 private:
  const PanelTexts& panel_;
  size_t next_ = 0;
};

void CaptureInputs(TableDesign& d, const PanelTexts& panel) {
  Capture p(panel);
  d.sideCount = p.Count();
  {
    double e1 = p.Number();
    double e2 = p.Number();
    d.centreHole = InchesSixteenths(e1, e2);
  }
  {
    double e3 = p.Number();
    double e4 = p.Number();
    double e5 = p.Number();
    d.tableHeight = FeetInchesSixteenths(e3, e4, e5);
  }
  {
    double e6 = p.Number();
    double e7 = p.Number();
    double e8 = p.Number();
    d.seatHeight = FeetInchesSixteenths(e6, e7, e8);
  }
  {
    double e9 = p.Number();
    double e10 = p.Number();
    d.seatToTable = InchesSixteenths(e9, e10);
  }
  {
    double e11 = p.Number();
    double e12 = p.Number();
    d.deckGap = InchesSixteenths(e11, e12);
  }
  d.tableSupportSize = InchesToFeet(p.Number());
  d.seatSupportSize = InchesToFeet(p.Number());
  d.legSize = InchesToFeet(p.Number());
  d.tableDeckBoardWidth = InchesToFeet(p.Number());
  d.seatDeckBoardWidth = InchesToFeet(p.Number());
  d.tableDeckThickness = InchesToFeet(p.Number());
  d.seatDeckThickness = InchesToFeet(p.Number());
  d.supportThickness = InchesToFeet(p.Number());
  d.tableDeckCount = p.Count();
  d.seatDeckCount = p.Count();
}

// A leg angle from its run c over the rise b - a, each rounded to single
// precision first.
double LegAngle(float a, float b, float c) {
  R rise = R(double(b)) - double(a);
  return ArcTanDeg(s(R(double(c)) / rise));
}

}  // namespace

void ComputeDesign(DesignState& state, const PanelTexts& panel, int clientWidth,
                   int clientHeight) {
  TableDesign& d = state.design;
  // 1. Input capture.
  CaptureInputs(d, panel);

  // 2. Half the angle one side subtends at the centre.
  d.deckAngle = (R(180) / d.sideCount).value();
  const double C = CosDeg(static_cast<float>(d.deckAngle));
  const double T = TanDeg(static_cast<float>(d.deckAngle));

  // 3-4. Ring depths: boards plus the gaps between them.
  d.seatDeckDepth = (R(d.seatDeckCount) * d.seatDeckBoardWidth + R(d.seatDeckCount) * d.deckGap -
                     d.deckGap).value();
  d.tableDeckDepth = (R(d.tableDeckCount) * d.tableDeckBoardWidth +
                      R(d.tableDeckCount) * d.deckGap - d.deckGap).value();

  // 5. Run from the table edge to the outer seat edge along a corner line.
  d.legReach = ((R(d.seatToTable) + d.seatDeckDepth) / C).value();

  // 6-7. Support end offsets at the corner and at the centre.
  d.endOffsetOuter = q(R(T) * q(R(d.supportThickness) * 0.5));
  d.endOffsetInner = q(R(q(R(d.supportThickness) * 0.5)) / T);

  // 8. First leg angle.
  {
    float a = s(d.tableSupportSize);
    float b = s(R(d.tableHeight) - d.tableDeckThickness - d.tableSupportSize);
    float c = s(d.legReach);
    d.legAngle = LegAngle(a, b, c);
  }
  double TL = TanDeg(static_cast<float>(d.legAngle));

  // 9. Leg run over the height of the seat decking's underside.
  d.legSeatReach = (R(TL) * (R(d.seatHeight) - d.seatDeckThickness)).value();

  // 10-11. End allowance and the clearance that decides the set-back.
  d.supportEndAllowance = q(R(q(R(d.supportThickness) * 1.5)) * T);
  d.legClearance = q(R(q(R(q(R(d.legSeatReach) + d.endOffsetOuter)) - R(d.seatDeckDepth) / C)) -
                     d.supportEndAllowance);

  // 12. Leg set-back, with the leg angle solved again.
  d.legSetBack = 0;
  if (d.legClearance < 0) {
    float a = s(d.tableSupportSize);
    float b = s(R(d.tableHeight) - d.seatHeight - d.tableSupportSize - d.tableDeckThickness +
                d.seatDeckThickness);
    float c = s(q(R(d.seatToTable) / C - d.supportEndAllowance));
    d.legAngle = LegAngle(a, b, c);
    TL = TanDeg(static_cast<float>(d.legAngle));
    d.legSetBack = -q(R(q(R(TL) * (R(d.seatHeight) - d.seatDeckThickness) - d.endOffsetOuter)) -
                      R(d.seatDeckDepth) / C);
  }
  const double CL = CosDeg(static_cast<float>(d.legAngle));

  // 13-14. Leg cut width and length along the slope.
  d.legCutWidth = (R(d.legSize) / CL).value();
  d.legLength = ((R(d.tableHeight) - d.tableDeckThickness) / CL).value();

  // 15-21. Apothems, corner radii and support lengths.
  d.tableApothem = q(R(d.tableDeckDepth) + q(R(d.centreHole) * 0.5));
  d.tableCornerRadius = q(R(d.tableApothem) / C);
  d.overallApothem = q(R(q(R(q(R(d.tableDeckDepth) + q(R(d.centreHole) * 0.5))) +
                           d.seatDeckDepth)) +
                       d.seatToTable);
  d.tableSupportLength = q(R(q(R(d.tableCornerRadius) - d.endOffsetInner)) - d.endOffsetOuter);
  d.overallCornerRadius = q(R(d.overallApothem) / C);
  d.seatSupportLength =
      q(R(q(R(d.overallCornerRadius) - d.endOffsetOuter)) - d.endOffsetInner);
  d.layoutCornerRadius = q(R(d.overallApothem) / C);

  // 22-23. Widths measured along a corner line.
  d.seatBoardSlant = (R(d.seatDeckBoardWidth) / C).value();
  d.tableBoardSlant = (R(d.tableDeckBoardWidth) / C).value();
  d.gapSlant = (R(d.deckGap) / C).value();
  d.seatToTableSlant = (R(d.seatToTable) / C).value();
  d.holeSlant = q(R(q(R(0.5) * d.centreHole)) / C);

  // 24-27. Bolt holes along the supports and the legs.
  d.tableLegHole = q(R(q(R(d.tableSupportLength) -
                         (R(TL) * d.tableSupportSize * 2 + R(d.legCutWidth) / 2))) +
                     R(TL) * d.tableSupportSize / 2);
  d.seatLegHole = q(R(d.tableLegHole) +
                    R(TL) * (R(d.tableHeight) - d.seatHeight - d.tableDeckThickness +
                             d.seatDeckThickness - R(d.tableSupportSize) / 2 +
                             R(d.seatSupportSize) / 2));
  d.legSeatBoltLength =
      q(R(q(R(q(R(d.seatHeight) - d.seatDeckThickness - q(R(d.seatSupportSize) * 0.5))) / CL)) +
        q(R(TL) * d.legSize * 0.5));
  d.legTableBoltLength =
      q(R(q(R(q(R(d.tableHeight) - d.tableDeckThickness - q(R(d.tableSupportSize) * 0.5))) /
            CL)) +
        q(R(TL) * d.legSize * 0.5));

  // 28-31. Areas and outer side lengths.
  d.totalArea = q(R(q(R(q(R(T) * d.overallApothem)) * d.overallApothem)) * d.sideCount);
  d.tableArea = q(R(q(R(q(R(T) * d.tableApothem)) * d.tableApothem)) * d.sideCount);
  d.seatOuterSide = q(R(q(R(T) * d.overallApothem)) * 2);
  d.tableOuterSide = q(R(q(R(T) * d.tableApothem)) * 2);

  // 32-35. Gusset plate: radius in whole inches, bolt circles, hole positions.
  d.gussetOuterRadius = (R(double(Trunc(q(R(q(R(4) * d.tableSupportLength)) + 1)))) / 12).value();
  if (d.gussetOuterRadius < q(R(2) * d.endOffsetInner))
    d.gussetOuterRadius = (R(double(Trunc(q(R(36) * d.endOffsetInner)))) / 12).value();
  d.gussetInnerHoleRadius = ((R(double(Trunc(q(R(12) * d.endOffsetInner)))) + 1.5) / 12).value();
  d.gussetOuterHoleRadius = (R(d.gussetOuterRadius) - R(1) / 12).value();
  d.supportGussetHole1 = q(R(d.gussetInnerHoleRadius) - d.endOffsetInner);
  d.supportGussetHole2 = q(R(d.gussetOuterHoleRadius) - d.endOffsetInner);

  // 36. The window size the design was computed for.
  d.layoutWidth = clientWidth;
  d.layoutHeight = static_cast<int>(Trunc(R(clientHeight) * 0.95));
}

}  // namespace tavolux
