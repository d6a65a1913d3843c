// The printed page: the same composition on a printer page with its own line
// pitch, pens, fonts and the few positions it moves.
#include <gtest/gtest.h>

#include "plan_fixture.h"
#include "plans/plan_style.h"
#include "plans/plan_texts.h"
#include "drawing/conventions.h"

namespace tavolux::testing {
namespace {

using Kind = CanvasOp::Kind;
constexpr int kW = 4800, kH = 6600;

std::vector<CanvasOp> PrintedPage(DesignState& state, plans::SheetRows* rows = nullptr) {
  RecordingCanvas canvas;
  const plans::SheetRows printed = PrintPlans(state, canvas, kW, kH, state.designId);
  if (rows) *rows = printed;
  return canvas.ops();
}

TEST(PrintedSheet, TitleLineAndNoClearing) {
  DesignState state = Computed(Octagon());
  const auto ops = PrintedPage(state);
  const auto texts = Texts(ops);
  EXPECT_EQ(texts[0].points[0], (Point{144, 110}));
  EXPECT_EQ(texts[1].points[0], (Point{3360, 110}));
  EXPECT_EQ(texts[1].text, "  Tavolux Patio Table Designs");
  // No white rectangle over the page and no font colour: text prints black.
  for (const CanvasOp& op : ops) {
    if (op.kind == Kind::rectangle) {
      EXPECT_NE(op.points[1], (Point{kW, kH}));
    }
    if (op.kind == Kind::text) {
      EXPECT_EQ(op.font.colour, kBlack) << op.text;
    }
  }
}

TEST(PrintedSheet, FontsOfThePrintedTexts) {
  DesignState state = Computed(Octagon());
  const auto ops = PrintedPage(state);
  struct Case {
    const char* prefix;
    const char* font;
    int size;
  };
  const Case cases[] = {
      {"Octagon Adult Table     ", "Arial", 10},
      {"  Tavolux Patio Table Designs", "Arial", 8},
      {"Support Thickness:  ", "Arial", 10},
      {"Seat Deck Thickness:  ", "Arial", 10},
      {"8 Side Octagon Adult Table", "Arial", 14},
      {"Support Gusset Hole1:  ", "Arial", 11},
      {"   Leg and Support Angle: ", "Arial", 11},
      {plans::kPresetDesignNotice, "Arial", 8},
      {"Three Gusset plates", "Times New Roman", 11},
      {" Hole Set Back is  ", "Times New Roman", 11},
      {" Zoraradorevor", "Times New Roman", 9},
      {" Long ", "Times New Roman", 10},
      {"1. Long = ", "Times New Roman", 10},
  };
  for (const Case& c : cases) {
    const CanvasOp t = TextStarting(ops, c.prefix);
    ASSERT_EQ(t.kind, Kind::text) << c.prefix;
    EXPECT_EQ(t.font.name, c.font) << c.prefix;
    EXPECT_EQ(t.font.size, c.size) << c.prefix;
  }
}

TEST(PrintedSheet, MovedPositions) {
  DesignState state = Computed(Octagon());
  plans::SheetRows printed;
  const auto ops = PrintedPage(state, &printed);
  const double X0 = 0.7 * kW, Y0 = 0.08 * kH;
  // Seat Deck Thickness two pitches below Y0, not one and a half.
  EXPECT_EQ(TextStarting(ops, "Seat Deck Thickness:  ").points[0],
            (Point{static_cast<int>(std::nearbyint(X0 - 1.5 * 480)),
                   static_cast<int>(std::nearbyint(Y0 + 2 * 110))}));
  // The gusset lines at rows 0, 2, 3, 4 below cursorY.
  const auto texts = Texts(ops);
  std::vector<int> rows;
  for (const CanvasOp& t : texts)
    if (t.text.rfind("Three Gusset", 0) == 0 || t.text.rfind("Gusset ", 0) == 0)
      rows.push_back(t.points[0].y);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1] - rows[0], 220);
  EXPECT_EQ(rows[2] - rows[1], 110);
  EXPECT_EQ(rows[3] - rows[2], 110);
  const double S = printed.scale.S;
  const double rc = state.design.overallCornerRadius * S;
  EXPECT_NEAR(rows[0], 0.08 * kH + 2.1 * rc, 0.5001);
  // The gusset plate centred at 0.09 H + 2 Rc + its radius.
  std::vector<CanvasOp> outlines = OfKind(ops, Kind::polyline);
  const CanvasOp& centreMark = outlines.at(2 * (3 + 1));
  const int centreY = static_cast<int>(0.09 * kH + 2 * rc + state.design.gussetOuterRadius * S);
  EXPECT_NEAR(centreMark.points[0].y, centreY + S / 48, 1.0);
}

TEST(PrintedSheet, PensOfThePrintedPage) {
  DesignState state = Computed(Octagon());
  const auto ops = PrintedPage(state);
  const auto outlines = OfKind(ops, Kind::polyline);
  // Table rings width 3, seat rings rose width 6.
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(outlines[i].pen.width, i < 6 ? 3 : 6) << i;
    if (i >= 6) {
      EXPECT_EQ(outlines[i].pen.colour, kRose);
    }
  }
  // Gusset: plate blue width 3, bolt circles dotted red width 1.
  EXPECT_EQ(outlines[9].pen.colour, kBlue);
  EXPECT_EQ(outlines[9].pen.width, 3);
  EXPECT_EQ(outlines[10].pen.colour, kRed);
  EXPECT_EQ(outlines[10].pen.style, PenStyle::dot);
  EXPECT_EQ(outlines[10].pen.width, 1);
  // Members and deck sketch blue width 3.
  for (size_t i = 12; i < outlines.size(); ++i) {
    EXPECT_EQ(outlines[i].pen.colour, kBlue);
    EXPECT_EQ(outlines[i].pen.width, 3);
  }
  // The leg's bolt holes, leg green width 2.
  const auto ellipses = OfKind(ops, Kind::ellipse);
  ASSERT_GE(ellipses.size(), 2u);
  EXPECT_EQ(ellipses[0].pen.colour, kGreen);
  EXPECT_EQ(ellipses[0].pen.width, 2);
}

TEST(PrintedSheet, TwoPrintsGiveTheSamePage) {
  DesignState state = Computed(Octagon());
  RecordingCanvas first, second;
  PrintPlans(state, first, kW, kH, "Octagon Adult Table");
  PrintPlans(state, second, kW, kH, "Octagon Adult Table");
  EXPECT_EQ(first.ops(), second.ops());
  EXPECT_EQ(first.pen().colour, kBlue);  // each page ends with the pen blue
}

TEST(PrintedSheet, MembersStartFromItsOwnGussetRowsInItsOwnPitch) {
  DesignState state = Computed(Octagon());
  RecordingCanvas screen;
  const plans::SheetRows onScreen = DrawPlans(state, screen, 681, 941, "Octagon Adult Table");
  plans::SheetRows printed;
  PrintedPage(state, &printed);
  EXPECT_DOUBLE_EQ(onScreen.membersTopY, onScreen.gussetTextTop + 7 * 15);
  EXPECT_DOUBLE_EQ(printed.membersTopY, printed.gussetTextTop + 7 * 110);
  EXPECT_GT(printed.membersTopY, onScreen.membersTopY);
}

}  // namespace
}  // namespace tavolux::testing
