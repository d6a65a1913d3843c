#include "design/design_check.h"

#include <string_view>

#include "design/design_error.h"

namespace tavolux {

namespace {

// A value of the design that must be more than zero, the panel row that sets
// it (as the panel captions it) and what is wrong when it is not.
struct PositiveRule {
  double TableDesign::*value;
  std::string_view row;
  std::string_view problem;
};

// The member sizes as typed.
constexpr PositiveRule kSizeRules[] = {
    {&TableDesign::tableSupportSize, "Table Supports", "the width must be more than 0"},
    {&TableDesign::seatSupportSize, "Seat Supports", "the width must be more than 0"},
    {&TableDesign::legSize, "Legs Size", "the width must be more than 0"},
    {&TableDesign::tableDeckBoardWidth, "Table Decking", "the width must be more than 0"},
    {&TableDesign::seatDeckBoardWidth, "Seat Decking", "the width must be more than 0"},
    {&TableDesign::tableDeckThickness, "Table Deck Thickness", "the thickness must be more than 0"},
    {&TableDesign::seatDeckThickness, "Seat Deck Thickness", "the thickness must be more than 0"},
    {&TableDesign::supportThickness, "Support Thickness", "the thickness must be more than 0"},
};

// What the computation makes of them, each named by the row that decides it
// once the sizes above are sound: the legs and the supports they carry stand
// clear of the floor ...
constexpr PositiveRule kHeightRules[] = {
    {&TableDesign::legLength, "Table Height", "the legs would have no length"},
    {&TableDesign::legTableBoltLength, "Table Height",
     "the table supports would not clear the floor"},
    {&TableDesign::legSeatBoltLength, "Seat Height", "the seat supports would not clear the floor"},
};
// ... and the rings and supports have room in plan.
constexpr PositiveRule kPlanRules[] = {
    {&TableDesign::tableDeckDepth, "Deck Gap Openings",
     "the table decking ring would have no depth"},
    {&TableDesign::seatDeckDepth, "Deck Gap Openings", "the seat decking ring would have no depth"},
    {&TableDesign::tableSupportLength, "Support Thickness",
     "the table supports would have no length"},
    // Longer than the table supports unless the seat ring comes in over the
    // table's.
    {&TableDesign::seatSupportLength, "Seat To Table", "the seat supports would have no length"},
};

std::string Problem(std::string_view row, std::string_view problem) {
  std::string message(row);
  message += ": ";
  message += problem;
  return message;
}

std::optional<std::string> BoardCountProblem(std::string_view row, int boards) {
  if (boards >= 1 && boards <= kMostBoardsPerRing) return std::nullopt;
  return Problem(row, std::to_string(boards) + " boards per side; a ring holds 1 to " +
                          std::to_string(kMostBoardsPerRing));
}

template <size_t N>
std::optional<std::string> FirstNotPositive(const TableDesign& d, const PositiveRule (&rules)[N]) {
  for (const PositiveRule& rule : rules)
    if (!(d.*rule.value > 0)) return Problem(rule.row, rule.problem);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DesignProblem(const TableDesign& d) {
  if (auto problem = BoardCountProblem("Table Decking Amount", d.tableDeckCount)) return problem;
  if (auto problem = BoardCountProblem("Seat Decking Amount", d.seatDeckCount)) return problem;
  if (auto problem = FirstNotPositive(d, kSizeRules)) return problem;
  if (auto problem = FirstNotPositive(d, kHeightRules)) return problem;
  if (!(d.seatHeight < d.tableHeight))
    return Problem("Seat Height", "the seat must be below the table top");
  return FirstNotPositive(d, kPlanRules);
}

void CheckDesign(const TableDesign& design) {
  if (auto problem = DesignProblem(design)) throw DesignError(*problem);
}

}  // namespace tavolux
