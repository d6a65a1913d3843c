#include "table_model.h"

#include <cmath>

#include "design/compute_design.h"
#include "design/presets.h"

namespace tavolux::assets {

namespace {

constexpr double kPi = 3.14159265358979323846;

QVector3D Radial(double angleDeg, double radius, double z) {
  const double a = angleDeg * kPi / 180;
  return QVector3D(float(radius * std::cos(a)), float(radius * std::sin(a)), float(z));
}

}  // namespace

DesignState PresetDesign() {
  DesignState state;
  state.imperialUnits = true;
  PanelTexts panel;
  ApplyTexts(panel, PresetPanelTexts(kOctagonAdultPreset));
  ComputeDesign(state, panel, 1000, 700);
  return state;
}

Solid Beam(QVector3D start, QVector3D end, float across, float deep, QColor colour) {
  const QVector3D axis = (end - start).normalized();
  QVector3D side = QVector3D::crossProduct(axis, QVector3D(0, 0, 1));
  if (side.lengthSquared() < 1e-6f) side = QVector3D(1, 0, 0);
  side.normalize();
  const QVector3D up = QVector3D::crossProduct(side, axis).normalized();
  const QVector3D s = side * (across / 2), u = up * (deep / 2);
  return {{start - s - u, start - s + u, start + s + u, start + s - u}, end - start, colour};
}

Solid Plate(QVector3D centre, int sides, float radius, float rotationDeg, float thick,
            QColor colour) {
  Solid plate{{}, QVector3D(0, 0, thick), colour};
  for (int i = 0; i < sides; ++i)
    plate.base.push_back(centre + Radial(rotationDeg + 360.0 * i / sides, radius, 0));
  return plate;
}

std::vector<TablePiece> TablePieces(const DesignState& state) {
  const TableDesign& d = state.design;
  const int n = d.sideCount;
  const double cornerStep = 2 * d.deckAngle;  // degrees between corner lines
  const double cosHalf = std::cos(d.deckAngle * kPi / 180);
  std::vector<TablePiece> pieces;

  const double tableSupportTop = d.tableHeight - d.tableDeckThickness;
  const double seatSupportTop = d.seatHeight - d.seatDeckThickness;
  const double tableSupportMid = tableSupportTop - d.tableSupportSize / 2;
  const double seatSupportMid = seatSupportTop - d.seatSupportSize / 2;
  const double supportStart = d.endOffsetInner;

  for (int k = 0; k < n; ++k) {
    const double a = k * cornerStep;
    pieces.push_back({Part::tableSupport, k,
                      Beam(Radial(a, supportStart, tableSupportMid),
                           Radial(a, supportStart + d.tableSupportLength, tableSupportMid),
                           float(d.supportThickness), float(d.tableSupportSize), kFrameWood)});
    pieces.push_back({Part::seatSupport, k,
                      Beam(Radial(a, supportStart, seatSupportMid),
                           Radial(a, supportStart + d.seatSupportLength, seatSupportMid),
                           float(d.supportThickness), float(d.seatSupportSize), kFrameWood)});

    // The leg's centre line passes through its two bolt holes and runs from
    // the underside of the table decking down to the ground, beside the
    // supports.
    const double r1 = supportStart + d.tableLegHole, r2 = supportStart + d.seatLegHole;
    const double runPerFoot = (r2 - r1) / (tableSupportMid - seatSupportMid);
    const double rTop = r1 - (tableSupportTop - tableSupportMid) * runPerFoot;
    const double rFoot = r2 + seatSupportMid * runPerFoot;
    const double sideShift = d.supportThickness;  // half a support and half a leg
    const QVector3D shift = Radial(a + 90, sideShift, 0);
    pieces.push_back({Part::leg, k,
                      Beam(Radial(a, rTop, tableSupportTop) + shift,
                           Radial(a, rFoot, 0) + shift, float(d.supportThickness),
                           float(d.legSize), kFrameWood)});
  }

  const float plate = float(d.supportThickness / 2);
  pieces.push_back({Part::gusset, -1,
                    Plate(QVector3D(0, 0, float(tableSupportTop - d.tableSupportSize) - plate), n,
                          float(d.gussetOuterRadius / cosHalf), 0, plate, kPlywood)});
  pieces.push_back({Part::gusset, -1,
                    Plate(QVector3D(0, 0, float(seatSupportTop - d.seatSupportSize) - plate), n,
                          float(d.gussetOuterRadius / cosHalf), 0, plate, kPlywood)});

  // Deck boards: rings of trapezoids between corner lines, outermost first,
  // apothems measured from the centre.
  auto ring = [&](Part part, double outerApothem, int count, double width, double top,
                  double thick, QColor colour) {
    for (int b = 0; b < count; ++b) {
      const double outer = outerApothem - b * (width + d.deckGap);
      const double inner = outer - width;
      for (int k = 0; k < n; ++k) {
        const double a0 = k * cornerStep, a1 = (k + 1) * cornerStep;
        const double z = top - thick;
        pieces.push_back({part, k,
                          {{Radial(a0, inner / cosHalf, z), Radial(a1, inner / cosHalf, z),
                            Radial(a1, outer / cosHalf, z), Radial(a0, outer / cosHalf, z)},
                           QVector3D(0, 0, float(thick)),
                           colour}});
      }
    }
  };
  ring(Part::tableDeck, d.tableApothem, d.tableDeckCount, d.tableDeckBoardWidth, d.tableHeight,
       d.tableDeckThickness, kDeckWood);
  ring(Part::seatDeck, d.overallApothem, d.seatDeckCount, d.seatDeckBoardWidth, d.seatHeight,
       d.seatDeckThickness, kDeckWood);
  return pieces;
}

}  // namespace tavolux::assets
