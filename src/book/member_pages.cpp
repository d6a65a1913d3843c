#include "book/member_pages.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "book/book_colours.h"
#include "book/dimension_lines.h"
#include "book/drawing_scale.h"
#include "book/page_flow.h"
#include "drawing/conventions.h"
#include "drawing/design_texts.h"
#include "materials/bolt_holes.h"
#include "measures/angles.h"
#include "measures/convert.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

// The room kept between the drawing and the edges of the printable area.
constexpr double kSideRoomMm = 3.0;
// From a dimension row to the outline it measures.
constexpr double kOutlineGapMm = 3.0;
// The smallest a bolt hole is drawn, so that it still shows at small scales.
constexpr double kSmallestHoleMm = 1.0;
constexpr int kCaptionPoints = 11;

std::string Length(const DesignState& state, double inches) {
  return FormatLength(static_cast<float>(inches / kInchesPerFoot), state.imperialUnits);
}

std::string DegreesText(double degrees) { return FormatFixed(degrees, 4, 1) + kDegreeSign; }

// The rafter-square setting of an angle: the rise on a run of one foot.
std::string RafterSquare(const DesignState& state, double degrees) {
  return FormatLength(TanDeg(static_cast<float>(degrees)), state.imperialUnits) + " on " +
         FormatInches(1.0f, state.imperialUnits);
}

bool IsDeckBoard(const CutPiece& p) {
  return p.kind == PieceKind::tableDeckBoard || p.kind == PieceKind::seatDeckBoard;
}

double ExtentOf(const CutPiece& piece) {
  double right = 0;
  for (const PlanePoint& p : piece.outline) right = std::max(right, p.x);
  return right;
}

std::string EndText(const DesignState& state, const char* which, const EndCut& cut) {
  std::string text = std::string(which) + ": ";
  if (cut.lean == CutLean::square || cut.run <= 0) return text + "square.";
  const char* lean = cut.lean == CutLean::inward ? "leaning in, toward the short edge"
                                                 : "leaning out, away from the short edge";
  return text + "cut " + DegreesText(cut.angle) + " from square, " + lean + "; the cut runs " +
         Length(state, cut.run) + " along the board across its width.";
}

// The letter the plan sheet gives a length of this piece, if any.
std::string ShortEdgeText(const DesignState& state, const CutPiece& p) {
  const std::string value = Length(state, p.shortEdge);
  if (p.kind == PieceKind::tableSupport) return "Short edge A = " + value;
  if (IsDeckBoard(p)) return "Short = " + value;
  return "Short edge " + value;
}

std::string LongEdgeText(const DesignState& state, const CutPiece& p) {
  const std::string value = Length(state, p.longEdge);
  return IsDeckBoard(p) ? "Long = " + value : "Long edge " + value;
}

std::string HoleText(const DesignState& state, const CutPiece& p, const BoltHole& hole,
                     bool first) {
  const std::string from = Length(state, hole.centre.x);
  const std::string diameter = Length(state, hole.diameter);
  std::string what = hole.joint + " bolt, " + diameter + " hole: ";
  if (p.kind == PieceKind::leg && hole.joint == "seat support") what += "B = ";
  return what + from + (first ? " from the start end" : "");
}

class MemberDrawing {
 public:
  MemberDrawing(BookDocument& book, const DesignState& state, const CutPiece& piece, int scale)
      : book_(book),
        state_(state),
        piece_(piece),
        holes_(BoltHoles(state.design, piece)),
        k_(DotsPerInch(scale)) {
    row_ = DimensionRowHeight(book);
    for (const EndCut* cut : {&piece.startCut, &piece.endCut})
      if (cut->lean != CutLean::square && cut->run > 0) ++runRows_;
  }

  [[nodiscard]] int Height() const {
    const int rows = 1 + 1 + runRows_ + static_cast<int>(holes_.size()) + SetBackRows();
    return rows * row_ + 2 * Dots(kOutlineGapMm) + Scaled(piece_.width) + row_ / 2;
  }

  void Draw(int top) {
    Canvas& canvas = book_.canvas();
    left_ = book_.area().left + Dots(kSideRoomMm);
    const int longY = top + row_;
    outlineTop_ = longY + Dots(kOutlineGapMm);
    const int outlineBottom = outlineTop_ + Scaled(piece_.width);
    const int tick = Dots(kTickMm);
    // The dimensions and their texts go over every extension line.
    std::vector<std::function<void()>> texts;

    // The short edge runs along y = width from the last corner to the third
    // (one point when the board is a triangle).
    const PlanePoint shortStart = piece_.outline.back();
    const PlanePoint shortEnd = piece_.outline[2];
    // The long edge runs along y = 0 from the first corner to the second.
    const int longLeft = X(0), longRight = X(piece_.longEdge);
    ExtensionLine(book_, longLeft, outlineTop_, longLeft, longY - tick);
    ExtensionLine(book_, longRight, outlineTop_, longRight, longY - tick);

    int y = outlineBottom + Dots(kOutlineGapMm);
    const int shortLeft = X(shortStart.x), shortRight = X(shortEnd.x);
    ExtensionLine(book_, shortLeft, outlineBottom, shortLeft, y + tick);
    ExtensionLine(book_, shortRight, outlineBottom, shortRight, y + tick);
    texts.push_back([=, this] {
      HorizontalDimension(book_, longLeft, longRight, longY, LongEdgeText(state_, piece_));
    });
    texts.push_back([=, this] {
      HorizontalDimension(book_, shortLeft, shortRight, y, ShortEdgeText(state_, piece_), false);
    });

    // The runs of the angled ends, between the two edges' ends.
    const std::string runWord = IsDeckBoard(piece_) ? "SB = " : "end run ";
    if (piece_.startCut.lean != CutLean::square && piece_.startCut.run > 0) {
      y += row_;
      ExtensionLine(book_, longLeft, outlineTop_, longLeft, y + tick);
      ExtensionLine(book_, shortLeft, outlineBottom, shortLeft, y + tick);
      texts.push_back([=, this] {
        HorizontalDimension(book_, longLeft, shortLeft, y,
                            runWord + Length(state_, piece_.startCut.run), false);
      });
    }
    if (piece_.endCut.lean != CutLean::square && piece_.endCut.run > 0) {
      y += row_;
      const int outerEnd = std::max(longRight, shortRight),
                innerEnd = std::min(longRight, shortRight);
      ExtensionLine(book_, outerEnd, outerEnd == longRight ? outlineTop_ : outlineBottom, outerEnd,
                    y + tick);
      ExtensionLine(book_, innerEnd, innerEnd == longRight ? outlineTop_ : outlineBottom, innerEnd,
                    y + tick);
      texts.push_back([=, this] {
        HorizontalDimension(book_, innerEnd, outerEnd, y,
                            runWord + Length(state_, piece_.endCut.run), false);
      });
    }

    // Each bolt hole measured from the start end's corner on the long edge.
    for (size_t i = 0; i < holes_.size(); ++i) {
      y += row_;
      const BoltHole& hole = holes_[i];
      const int hx = X(hole.centre.x);
      ExtensionLine(book_, hx, Y(hole.centre.y), hx, y + tick);
      ExtensionLine(book_, longLeft, outlineTop_, longLeft, y + tick);
      texts.push_back([=, this] {
        HorizontalDimension(book_, longLeft, hx, y, HoleText(state_, piece_, hole, i == 0), false);
      });
    }
    if (SetBackRows() > 0) {
      y += row_;
      const BoltHole& legHole = holes_.back();
      const int hx = X(legHole.centre.x);
      ExtensionLine(book_, longRight, outlineTop_, longRight, y + tick);
      texts.push_back([=, this] {
        HorizontalDimension(book_, hx, longRight, y,
                            "Hole Set Back " + Length(state_, piece_.longEdge - legHole.centre.x),
                            false);
      });
    }

    for (const auto& text : texts) text();

    // The outline and the holes last, over the extension lines.
    canvas.SetPen({IsDeckBoard(piece_) ? kBookTableColour : kBookFrameColour, Dots(kOutlineWidthMm),
                   PenStyle::solid});
    std::vector<Point> outline;
    for (const PlanePoint& p : piece_.outline) outline.push_back({X(p.x), Y(p.y)});
    outline.push_back(outline.front());
    canvas.Polyline(outline);
    canvas.SetPen({kBookHoleColour, Dots(kDimensionWidthMm), PenStyle::solid});
    for (const BoltHole& hole : holes_) {
      const int radius = std::max(Scaled(hole.diameter / 2), Dots(kSmallestHoleMm / 2));
      const int cx = X(hole.centre.x), cy = Y(hole.centre.y);
      canvas.Ellipse(cx - radius, cy - radius, cx + radius + 1, cy + radius + 1);
    }
  }

 private:
  [[nodiscard]] int Scaled(double inches) const {
    return static_cast<int>(std::lround(inches * k_));
  }
  [[nodiscard]] int X(double inches) const { return left_ + Scaled(inches); }
  [[nodiscard]] int Y(double inches) const { return outlineTop_ + Scaled(inches); }
  // The supports' leg hole set back from the outer end, as the sheet gives it.
  [[nodiscard]] int SetBackRows() const {
    const bool support =
        piece_.kind == PieceKind::tableSupport || piece_.kind == PieceKind::seatSupport;
    return support && !holes_.empty() ? 1 : 0;
  }

  BookDocument& book_;
  const DesignState& state_;
  const CutPiece& piece_;
  std::vector<BoltHole> holes_;
  double k_;
  int row_ = 0;
  int runRows_ = 0;
  int left_ = 0;
  int outlineTop_ = 0;
};

std::string Caption(const CutPiece& p, int scale) {
  std::string text = p.id + "   " + p.name + ": cut " + std::to_string(p.count) + ", " + p.lumber +
                     ". " + ScaleText(scale);
  if (scale != kMemberScale)
    text += " (smaller than the other members' " + ScaleText(kMemberScale) + ", to fit the page)";
  return text;
}

void SetFontSize(BookDocument& book, int points) {
  Font font = book.canvas().font();
  font.size = points;
  book.canvas().SetFont(font);
}

}  // namespace

std::vector<LegendEntry> MemberLegend(const DesignState& state) {
  const std::string oneFoot = FormatInches(1.0f, state.imperialUnits);
  return {
      {"A",
       "on the table support: its short edge, the support's length less the run of its angled "
       "outer end (\"(A = ...)\" on the plan sheet)."},
      {"B", "on the leg: from the floor end, on the long edge, to the seat support bolt."},
      {"SB",
       "set back: how far each end of a deck board's short edge lies in from the end of its "
       "long edge, the board's width times the tangent of the deck angle."},
      {"Long, Short", "the long (outer) and short (inner) edges of a deck board."},
      {"Hole Set Back",
       "on a support: from its leg bolt hole to its outer end; on the leg: from its top end to "
       "the table support bolt."},
      {"Hole1, Hole2",
       "the two gusset bolt holes of every support, measured from its square inner end."},
      {"Point to Point",
       "on the gusset plate: the distance between two neighbouring corners (or holes) of the "
       "polygon of that radius."},
      {"on " + oneFoot,
       "a rafter-square setting: the rise to set on the square's tongue against a run of " +
           oneFoot + " on its blade; the square then gives the cut's angle."},
      {"2 X 4, 2 X 6, ...", "nominal lumber sizes: the name the lumber is sold by."},
      {"T1, T2, ...",
       "table deck board positions, 1 the outermost; S1, S2, ... the seat deck boards; TS the "
       "table support, SS the seat support, LG the leg, GP the gusset plate (the cut list's ids)."},
      {"in, out",
       "which way an angled end cut runs: \"in\" leans toward the short edge, \"out\" "
       "away from it."},
  };
}

int MemberScale(const CutPiece& piece, BookPaper paper) {
  const DotBox area = PrintableArea(paper);
  const double room = area.width() - 2 * Dots(kSideRoomMm);
  return FittingScale(kMemberScale, ExtentOf(piece), room);
}

void AddMemberPages(BookDocument& book, const DesignState& state, const CutList& cutList) {
  PageFlow flow(book, "Members");
  flow.Paragraph(
      "Every member drawn to scale, long edge at the top, the start end at the left. Lengths are "
      "measured along the edges; bolt holes on the member's centre line, from the start end's "
      "corner on the long edge. Mark the angled cuts with a rafter square set as given.");
  flow.Space(book.TextHeight() / 2);
  flow.Paragraph("Abbreviations:");
  for (const LegendEntry& entry : MemberLegend(state))
    flow.Paragraph(entry.abbreviation + ": " + entry.meaning, Dots(4));
  flow.Space(book.TextHeight());

  for (const CutPiece& piece : cutList.pieces) {
    if (piece.kind == PieceKind::gussetPlate || piece.outline.size() < 3) continue;
    const int scale = MemberScale(piece, book.paper());
    MemberDrawing drawing(book, state, piece, scale);
    const double angle = IsDeckBoard(piece) ? state.design.deckAngle : state.design.legAngle;
    const std::vector<std::string> notes = {
        EndText(state, "Start end (left)", piece.startCut),
        EndText(state, "Far end (right)", piece.endCut),
        "Rafter square: " + RafterSquare(state, angle) + " for the " + DegreesText(angle) +
            " cuts. Thickness " + Length(state, piece.thickness) + ".",
    };
    SetFontSize(book, kCaptionPoints);
    const int captionHeight = book.TextHeight();
    int notesHeight = 0;
    for (const std::string& note : notes) notesHeight += flow.ParagraphHeight(note);
    flow.KeepTogether(captionHeight + drawing.Height() + notesHeight);
    const std::string caption = Caption(piece, scale);
    flow.Drawing(captionHeight, [&](Canvas& canvas, int top) {
      SetFontSize(book, kCaptionPoints);
      canvas.TextOut(book.area().left, top, caption);
    });
    flow.Drawing(drawing.Height(), [&](Canvas&, int top) { drawing.Draw(top); });
    for (const std::string& note : notes) flow.Paragraph(note);
    flow.Space(book.TextHeight());
  }
}

}  // namespace tavolux
