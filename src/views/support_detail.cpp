#include "views/support_detail.h"

#include <string>

#include "measures/angles.h"
#include "measures/convert.h"

namespace tavolux {

namespace {

// The common quantities of the view: line step L, scale S, left end X0, the
// leg angle's tangent, the drawn bolt-hole radius and the length-text indent.
struct SupportFrame {
  DrawNum L = 0;
  DrawNum S = 0;
  DrawNum X0 = 0;
  double t = 0;
  DrawNum r = 0;
  DrawNum p = 0;
};

class SupportDrawing {
 public:
  SupportDrawing(DesignState& state, Canvas& canvas, const SupportFrame& f)
      : state_(state), canvas_(canvas), f_(f) {}

  // One support: its length len, width w and hole position h (feet).
  void SupportBlock(double len, double w, double h, const char* memberWord, bool tableSupport);
  void LegBlock();

  DrawNum cursorY = 0;

 private:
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
    bool first = true;
    for (const auto& [x, y] : corners) {
      if (first)
        canvas_.MoveTo(Rounded(x), Rounded(y));
      else
        canvas_.LineTo(Rounded(x), Rounded(y));
      first = false;
    }
  }
  std::string Length(double feet) const {
    return FormatLength(static_cast<float>(feet), state_.imperialUnits);
  }
  std::string AngleAndSize(double w, const char* memberWord) {
    MemberSizeLabel(state_, static_cast<float>(w));
    return AngleText(state_.design.legAngle) + kDegreeSign + " ( " + state_.memberSizeText +
           memberWord;
  }
  void StoreCursor() { state_.drawing.cursorY = cursorY.value(); }

  DesignState& state_;
  Canvas& canvas_;
  const SupportFrame& f_;
};

void SupportDrawing::SupportBlock(double len, double w, double h, const char* memberWord,
                                  bool tableSupport) {
  const DrawNum L = f_.L, S = f_.S, X0 = f_.X0;
  const double t = f_.t;
  const DrawNum lenS = Fixed(len) * S;
  const DrawNum holeX = X0 + Fixed(h) * S;
  const DrawNum e = t * w * S;
  const DrawNum Y = cursorY;

  Line(X0, Y, X0, Y + L);                                                   // a
  Line(holeX, Y - L, holeX, Y);                                             // b
  Line(holeX, Y - L * Fixed(0.5), X0 + lenS + e, Y - L * Fixed(0.5));       // c
  Text(X0 + lenS + 2 * e, Y - L, " Hole Set Back is  " + Length((Fixed(len) - Fixed(h)).value()));
  Line(X0 + lenS + e, Y - L, X0 + lenS + e, Y + L);                         // e
  Line(X0, Y + L * Fixed(0.5), X0 + lenS + e, Y + L * Fixed(0.5));          // f
  Text(X0 + f_.p, Y, Length(len));                                          // g
  Text(X0 + lenS + 2 * e, Y + Fixed(1.125) * L, AngleAndSize(w, memberWord));  // h

  cursorY = cursorY + Fixed(1.25) * L;  // i
  StoreCursor();
  const DrawNum Y1 = cursorY;
  const DrawNum wS = w * S;
  Outline({{X0, Y1}, {X0 + lenS + e, Y1}, {X0 + lenS, Y1 + wS}, {X0, Y1 + wS}, {X0, Y1}});  // j
  Hole(holeX, Y1 + wS * Fixed(0.5));                                                  // k

  cursorY = cursorY + 1.6 * w * S;  // l
  StoreCursor();
  const DrawNum Y2 = cursorY;
  for (DrawNum x : {X0, X0 + lenS, X0 + lenS + e}) Line(x, Y2, x, Y2 + L);  // m
  Line(X0, Y2 + L * Fixed(0.5), X0 + lenS, Y2 + L * Fixed(0.5));          // n

  const double endRun = t * w;  // o
  if (tableSupport) {
    Text(X0 - 25, Y2 + 2, " A ");
    Text(X0 + lenS + 2 * e, Y2 + 2,
         Length(endRun) + "   (A = " + Length((Fixed(len) - endRun).value()) + ")");
    cursorY = cursorY + 3 * L;
  } else {
    Text(X0 + f_.p, Y2 + 2, Length((Fixed(len) - endRun).value()));
    Text(X0 + lenS + 2 * e, Y2 + 2, Length(endRun));
    cursorY = cursorY + 2 * L;
  }
  StoreCursor();
}

void SupportDrawing::LegBlock() {
  const TableDesign& d = state_.design;
  const DrawNum L = f_.L, S = f_.S, X0 = f_.X0;
  const double t = f_.t;
  const double w = d.legSize;
  const DrawNum lenS = d.legLength * S;
  const DrawNum e = t * w * S;
  const DrawNum Y = cursorY;

  // 1-3. Extension lines, length dimension and texts.
  for (DrawNum x : {X0, X0 + lenS, X0 + lenS + e}) Line(x, Y, x, Y + L);
  Line(X0, Y + L * Fixed(0.5), X0 + lenS, Y + L * Fixed(0.5));
  Text(X0 + f_.p, Y, Length(d.legLength));
  Text(X0 + lenS + 2 * e, Y, Length(t * w));
  Text(X0 + lenS + 2 * e, Y + Fixed(1.25) * L, AngleAndSize(w, " )  Leg "));

  // 4. The leg outline, both ends cut at the leg angle.
  cursorY = cursorY + L + 5;
  StoreCursor();
  const DrawNum Y1 = cursorY;
  const DrawNum wS = w * S;
  Outline({{X0, Y1}, {X0 + lenS, Y1}, {X0 + lenS + e, Y1 + wS}, {X0 + e, Y1 + wS}, {X0, Y1}});

  // 5. Seat support bolt and table support bolt, measured from the floor end.
  const DrawNum seatBoltX = X0 + Fixed(d.legSeatBoltLength) * S;
  const DrawNum tableBoltX = X0 + Fixed(d.legTableBoltLength) * S;
  Hole(seatBoltX, Y1 + wS * Fixed(0.5));
  Hole(tableBoltX, Y1 + wS * Fixed(0.5));

  // 6-8. Extension lines below the leg, the B dimension and its texts.
  const DrawNum q = wS;
  for (DrawNum x : {X0, seatBoltX, tableBoltX, X0 + (d.legLength + t * w) * S})
    Line(x, Y1 + q + L * Fixed(0.5), x, Y1 + q + 1.5 * L);
  Line(X0, Y1 + q + L, seatBoltX, Y1 + q + L);
  Text(X0 - 25, Y1 + q + 10, " B ");
  const double setBack =
      d.tableSupportSize / 2 / CosDeg(static_cast<float>(d.legAngle)) + t * d.legSize / 2;
  Text(X0 + lenS + 2 * e, Y1 + q + 10,
       " Hole Set Back is  " + Length(setBack) + "   (B = " + Length(d.legSeatBoltLength) + ")");
}

}  // namespace

void DrawSupportDetail(DesignState& state, const ViewMetrics& m, Canvas& canvas) {
  const TableDesign& d = state.design;
  const DrawNum cw = m.cw, ch = m.ch;

  // 1-2. Font, pen, scale and start position.
  canvas.SetFontName(kDrawingFontName);
  canvas.SetPenWidth(kFramePenWidth);
  canvas.SetPenColour(kBlue);
  SupportFrame f;
  f.L = ch / 20;
  f.S = ch * (ch / 10) / (d.tableSupportSize + d.seatSupportSize + d.legSize + 12 * f.L);
  f.X0 = 0.1 * cw;
  f.t = TanDeg(static_cast<float>(d.legAngle));
  f.r = 0.03125 * f.S;
  f.p = 0.1875 * f.S;
  state.drawing.drawScale = f.S.value();
  state.drawing.cursorX = f.X0.value();
  SupportDrawing drawing(state, canvas, f);
  drawing.cursorY = 0.08 * ch + f.L;
  state.drawing.cursorY = drawing.cursorY.value();

  // 3. Frame, far corner rounded.
  const Point far = ViewFrameFarCorner(m, PixelRule::rounded);
  canvas.Rectangle(kFrameMargin, kFrameMargin, far.x, far.y);
  canvas.SetPenWidth(kLinePenWidth);

  // 4-5. Title.
  canvas.SetFontSize(16);
  canvas.TextOut(Rounded(f.X0 + 5), Rounded(drawing.cursorY - Fixed(1.75) * f.L),
                 state.designTitle + "  Support Detail");
  canvas.SetFontSize(12);
  drawing.cursorY = drawing.cursorY + f.L + 10;
  state.drawing.cursorY = drawing.cursorY.value();

  // 6. The three members.
  drawing.SupportBlock(d.tableSupportLength, d.tableSupportSize, d.tableLegHole,
                       " )  Table Support ", true);
  drawing.SupportBlock(d.seatSupportLength, d.seatSupportSize, d.seatLegHole,
                       " )  Seat Support ", false);
  drawing.LegBlock();
}

}  // namespace tavolux
