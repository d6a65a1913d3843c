#include "views/member_drawings.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "drawing/conventions.h"
#include "drawing/design_texts.h"
#include "measures/angles.h"

namespace tavolux {

namespace {

class MemberDrawing {
 public:
  MemberDrawing(const DesignState& state, Canvas& canvas, const MemberFrame& frame,
                const MemberPlacement& placement, const MemberArithmetic& arithmetic, DrawNum top)
      : state_(state), canvas_(canvas), f_(frame), at_(placement), ar_(arithmetic) {
    MoveRow(top);
  }

  enum class Support { table, seat };
  void SupportBlock(Support which);
  void LegBlock();

  DrawNum row() const { return row_; }

 private:
  void MoveRow(DrawNum to) { row_ = ar_.rowKeepsFixedPoint ? to : DrawNum(to.value()); }

  void Line(DrawNum x1, DrawNum y1, DrawNum x2, DrawNum y2) {
    canvas_.MoveTo(Rounded(x1), Rounded(y1));
    canvas_.LineTo(Rounded(x2), Rounded(y2));
  }
  void Text(DrawNum x, DrawNum y, const std::string& text) {
    canvas_.TextOut(Rounded(x), Rounded(y), text);
  }
  void Hole(DrawNum x, DrawNum y) {
    canvas_.Ellipse(Rounded(x - f_.r), Rounded(y - f_.r), Rounded(x + f_.r), Rounded(y + f_.r));
  }
  void Outline(std::initializer_list<std::pair<DrawNum, DrawNum>> corners) {
    if (ar_.outlinesAsPolylines) {
      std::vector<Point> points;
      for (const auto& [x, y] : corners) points.push_back({Rounded(x), Rounded(y)});
      canvas_.Polyline(points);
      return;
    }
    bool first = true;
    for (const auto& [x, y] : corners) {
      if (first)
        canvas_.MoveTo(Rounded(x), Rounded(y));
      else
        canvas_.LineTo(Rounded(x), Rounded(y));
      first = false;
    }
  }
  // Half a member width w (feet), in pixels.
  DrawNum HalfWidth(double w) const {
    return ar_.halfWidthInFeet ? Fixed(0.5) * w * f_.S : w * f_.S * Fixed(0.5);
  }
  // From the top of a support's outline to its short-edge dimension row.
  DrawNum ShortEdgeStep(double w) const {
    if (ar_.shortEdgeStepSplit) return w * f_.S + Fixed(0.6) * w * f_.S;
    return 1.6 * w * f_.S;
  }
  std::string Length(double feet) const { return LengthText(state_, feet); }
  // `memberWord`: a template of the angle (%1) and the size (%2).
  std::string AngleAndSize(double w, const char* memberWord) const {
    return DrawingText(state_, memberWord,
                       {DrawingNumber(state_, AngleText(state_.design.legAngle)) + kDegreeSign,
                        MemberSizeText(state_, w)});
  }

  const DesignState& state_;
  Canvas& canvas_;
  const MemberFrame& f_;
  const MemberPlacement& at_;
  const MemberArithmetic& ar_;
  DrawNum row_ = 0;
};

void MemberDrawing::SupportBlock(Support which) {
  const TableDesign& d = state_.design;
  const bool table = which == Support::table;
  const DrawNum len = Fixed(table ? d.tableSupportLength : d.seatSupportLength);
  const double w = table ? d.tableSupportSize : d.seatSupportSize;
  const DrawNum h = Fixed(table ? d.tableLegHole : d.seatLegHole);
  const char* memberWord = table ? QT_TRANSLATE_NOOP("Drawings", "%1 ( %2 )  Table Support ")
                                 : QT_TRANSLATE_NOOP("Drawings", "%1 ( %2 )  Seat Support ");
  const DrawNum L = f_.L, S = f_.S, X0 = f_.X0;
  const DrawNum halfPitch = L * ar_.half;
  const DrawNum lenS = len * S;
  const DrawNum e = f_.t * w * S;  // the horizontal run of the angled end
  const DrawNum holeX = X0 + h * S;
  const DrawNum endX = X0 + lenS + e;
  const DrawNum textX = X0 + lenS + 2 * e;

  // Above the member: the hole set-back and the length.
  const DrawNum Y = row_;
  Line(X0, Y, X0, Y + L);
  Line(holeX, Y - L, holeX, Y);
  Line(holeX, Y - halfPitch, endX, Y - halfPitch);
  Text(textX, Y - L,
       DrawingText(state_, QT_TRANSLATE_NOOP("Drawings", " Hole Set Back is  %1"),
                   {Length((len - h).value())}));
  Line(endX, Y - L, endX, Y + L);
  Line(X0, Y + halfPitch, endX, Y + halfPitch);
  Text(X0 + f_.p, Y, Length(len.value()));
  Text(textX, Y + Fixed(1.125) * L, AngleAndSize(w, memberWord));

  // The member, its top edge the longer, and its bolt hole.
  MoveRow(row_ + Fixed(1.25) * L);
  const DrawNum Y1 = row_;
  const DrawNum wS = w * S;
  Outline({{X0, Y1}, {endX, Y1}, {X0 + lenS, Y1 + wS}, {X0, Y1 + wS}, {X0, Y1}});
  Hole(holeX, Y1 + HalfWidth(w));

  // Below the member: the short edge.
  MoveRow(row_ + ShortEdgeStep(w));
  const DrawNum Y2 = row_;
  for (DrawNum x : {X0, X0 + lenS, endX}) Line(x, Y2, x, Y2 + L);
  Line(X0, Y2 + halfPitch, X0 + lenS, Y2 + halfPitch);

  const double endRun = f_.t * w;
  const std::string shortEdge = Length((len - endRun).value());
  if (table) {
    const DrawNum letterRow = Y2 + at_.letterADrop;
    Text(at_.letterX, letterRow, " A ");
    if (at_.valuesUnderLetters) {
      Text(textX, letterRow, Length(endRun));
      Text(at_.letterX, Y2 + L, "(A = " + shortEdge + ")");
    } else {
      Text(textX, letterRow, Length(endRun) + "   (A = " + shortEdge + ")");
    }
    MoveRow(row_ + 3 * L);
  } else {
    Text(X0 + f_.p, Y2 + 2, shortEdge);
    Text(textX, Y2 + 2, Length(endRun));
    MoveRow(row_ + 2 * L);
  }
}

void MemberDrawing::LegBlock() {
  const TableDesign& d = state_.design;
  const DrawNum L = f_.L, S = f_.S, X0 = f_.X0;
  const double t = f_.t;
  const double w = d.legSize;
  const DrawNum halfPitch = L * ar_.half;
  const DrawNum lenS = d.legLength * S;
  const DrawNum e = t * w * S;
  const DrawNum textX = X0 + lenS + 2 * e;

  // Above the leg: its length and the angle offset of its ends.
  const DrawNum Y = row_;
  for (DrawNum x : {X0, X0 + lenS, X0 + lenS + e}) Line(x, Y, x, Y + L);
  Line(X0, Y + halfPitch, X0 + lenS, Y + halfPitch);
  Text(X0 + f_.p, Y, Length(d.legLength));
  Text(textX, Y, Length(t * w));
  Text(textX, Y + Fixed(1.25) * L,
       AngleAndSize(w, QT_TRANSLATE_NOOP("Drawings", "%1 ( %2 )  Leg ")));

  // The leg, both ends cut at the leg angle, the floor end at the left; the
  // seat support bolt and the table support bolt, measured from the floor end.
  MoveRow(row_ + L + at_.legGap);
  const DrawNum Y1 = row_;
  const DrawNum wS = w * S;
  Outline({{X0, Y1}, {X0 + lenS, Y1}, {X0 + lenS + e, Y1 + wS}, {X0 + e, Y1 + wS}, {X0, Y1}});
  const DrawNum seatBoltX = X0 + Fixed(d.legSeatBoltLength) * S;
  const DrawNum tableBoltX = X0 + Fixed(d.legTableBoltLength) * S;
  const DrawNum boltY = Y1 + HalfWidth(w);
  Hole(seatBoltX, boltY);
  Hole(tableBoltX, boltY);

  // Below the leg: the B dimension to the seat support bolt.
  const DrawNum q = wS;
  const DrawNum extensionTop = Y1 + q + halfPitch;
  const DrawNum extensionFoot = Y1 + q + ar_.legExtension * L;
  for (DrawNum x : {X0, seatBoltX, tableBoltX, X0 + (d.legLength + t * w) * S})
    Line(x, extensionTop, x, extensionFoot);
  Line(X0, Y1 + q + L, seatBoltX, Y1 + q + L);
  const DrawNum letterRow = Y1 + q + at_.letterBDrop;
  Text(at_.letterX, letterRow, " B ");
  const double setBack =
      d.tableSupportSize / 2 / CosDeg(static_cast<float>(d.legAngle)) + t * d.legSize / 2;
  const std::string holeSetBack = DrawingText(
      state_, QT_TRANSLATE_NOOP("Drawings", " Hole Set Back is  %1"), {Length(setBack)});
  const std::string seatBolt = Length(d.legSeatBoltLength);
  if (at_.valuesUnderLetters) {
    Text(textX, letterRow, holeSetBack);
    Text(at_.letterX, extensionFoot, "(B = " + seatBolt + ")");
  } else {
    Text(textX, letterRow, holeSetBack + "   (B = " + seatBolt + ")");
  }
}

}  // namespace

DrawNum DrawMemberDrawings(const DesignState& state, Canvas& canvas, const MemberFrame& frame,
                           const MemberPlacement& placement, const MemberArithmetic& arithmetic,
                           DrawNum top) {
  MemberDrawing drawing(state, canvas, frame, placement, arithmetic, top);
  drawing.SupportBlock(MemberDrawing::Support::table);
  drawing.SupportBlock(MemberDrawing::Support::seat);
  drawing.LegBlock();
  return drawing.row();
}

}  // namespace tavolux
