// Length texts between inches and millimetres: exact where decimals allow,
// the nearest double otherwise, and texts that are no number kept for the
// design to refuse.
#include "measures/metric_texts.h"

#include <gtest/gtest.h>

namespace tavolux {
namespace {

TEST(MetricTexts, RowsInMillimetres) {
  struct Case {
    ImperialRowTexts row;
    bool hasFeet;
    std::string millimetres;
  } const cases[] = {
      {{"2", "5", "8"}, true, "749.3"},   {{"0", "29", "8"}, true, "749.3"},
      {{"", "3.5", "0"}, false, "88.9"},  {{"ignored", "0", "2"}, false, "3.175"},
      {{"1", "0", "0"}, true, "304.8"},   {{"0", "0", "0"}, true, "0"},
      {{"-1", "0", "0"}, true, "-304.8"}, {{" 2 ", "+5", "8.8"}, true, "750.57"},
      {{"1e1", "0", "0"}, true, "3048"},   // an exponent: worked in doubles
      {{"2", "five", "8"}, true, "five"},  // the text the design refuses
      {{"", "", "0"}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row.feet + "/" + c.row.inches + "/" + c.row.sixteenths);
    EXPECT_EQ(MillimetresOfRow(c.row, c.hasFeet), c.millimetres);
  }
}

TEST(MetricTexts, MillimetresAsRows) {
  struct Case {
    std::string millimetres;
    bool hasFeet;
    ImperialRowTexts row;
  } const cases[] = {
      {"749.3", true, {"2", "5", "8"}},
      {"750.57", true, {"2", "5", "8.8"}},
      {"88.9", false, {"", "3", "8"}},
      {"304.8", true, {"1", "0", "0"}},
      {"0", true, {"0", "0", "0"}},
      {"3048", false, {"", "120", "0"}},
      {"-25.4", true, {"0", "0", "-16"}},
      // No finite decimal of inches: the nearest double, shortest text.
      {"750", true, {"2", "5", "8.440944881889763"}},
      {"abc", true, {"abc", "0", "0"}},
      {"abc", false, {"", "abc", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.millimetres);
    const ImperialRowTexts row = RowOfMillimetres(c.millimetres, c.hasFeet);
    EXPECT_EQ(row.feet, c.row.feet);
    EXPECT_EQ(row.inches, c.row.inches);
    EXPECT_EQ(row.sixteenths, c.row.sixteenths);
  }
}

TEST(MetricTexts, SizesBothWays) {
  const std::pair<std::string, std::string> exact[] = {
      {"1.5", "38.1"}, {"3.5", "88.9"}, {"0.75", "19.05"}, {"11.25", "285.75"}, {"0", "0"}};
  for (const auto& [inches, mm] : exact) {
    EXPECT_EQ(MillimetresOfInches(inches), mm);
    EXPECT_EQ(InchesOfMillimetres(mm), inches);
  }
  EXPECT_EQ(InchesOfMillimetres("45"), "1.7716535433070868");
  EXPECT_EQ(InchesOfMillimetres("x"), "x");
  EXPECT_EQ(MillimetresOfInches(""), "");
  // Thirty digits are worked exactly; more in doubles.
  EXPECT_EQ(MillimetresOfInches("0.12345678901234567890123456789"),
            "3.135802440913580244091358024406");
}

// Millimetres converted to inches come back as they were typed, not as the
// exact decimal of the nearest double their inches are.
TEST(MetricTexts, MillimetresTypedComeBackAsTyped) {
  for (const char* mm : {"750", "145", "95", "444.5", "1219", "0.5", "6.35", "-20"}) {
    SCOPED_TRACE(mm);
    EXPECT_EQ(MillimetresOfInches(InchesOfMillimetres(mm)), mm);
    EXPECT_EQ(MillimetresOfRow(RowOfMillimetres(mm, true), true), mm);
    EXPECT_EQ(MillimetresOfRow(RowOfMillimetres(mm, false), false), mm);
  }
  // The inches of 145 mm less one bit: the fewest decimals that read back as
  // them, and not 145, which reads back as other inches.
  EXPECT_EQ(MillimetresOfInches("5.708661417322834"), "144.99999999999998");
}

}  // namespace
}  // namespace tavolux
