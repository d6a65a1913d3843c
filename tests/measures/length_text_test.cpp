/*
 * Pins the exact text, spaces included, of lengths given in feet and shown as feet and inches,
 * inches alone or millimetres. One table drives all the formatters, a loop covers the sixteenths,
 * and a last test feeds in extreme values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "measures/convert.h"

using namespace tavolux;

namespace {

constexpr double kInch = 1.0 / 12.0;
constexpr double kSixteenth = 1.0 / 192.0;

struct LengthCase {
  const char* what;
  double feet;
  const char* length;
  const char* inches;
  const char* millimetres;
};

// Lengths round to the nearest sixteenth, and the carry runs upward: 11 15.6/16 in becomes 12 in,
// hence 1 ft with no inches. Millimetres follow the rounded length: 0.5/16 in is about 0.79 mm,
// yet it reads 2 mm because it first becomes 1/16 in, about 1.59 mm.
const LengthCase kCases[] = {
    {"0", 0.0, "0' ", "0\"", "0 mm "},
    {"0.45/16 in", 0.45 * kSixteenth, "0' ", "0\"", "0 mm "},
    {"0.5/16 in", 0.5 * kSixteenth, " 1/16\"", " 1/16\"", "2 mm "},
    {"1 in", kInch, "1 \"", "1\"", "25 mm "},
    {"5 1/2 in", 5.5 * kInch, "5  1/2\"", "5  1/2\"", "140 mm "},
    {"7 1/2 in", 7.5 * kInch, "7  1/2\"", "7  1/2\"", "191 mm "},
    {"11 15.6/16 in", 11 * kInch + 15.6 * kSixteenth, "1' ", "12\"", "305 mm "},
    {"1 ft 1/2 in", 1 + 0.5 * kInch, "1'-  1/2\"", "12  1/2\"", "318 mm "},
    {"2 ft 5 in", 2 + 5 * kInch, "2'- 5\"", "29\"", "737 mm "},
    {"2 ft 5 1/2 in", 2 + 5.5 * kInch, "2'- 5  1/2\"", "29  1/2\"", "749 mm "},
    {"0.0574 ft", 0.0574, " 11/16\"", " 11/16\"", "17 mm "},
    {"1.9428 ft", 1.9428, "1'- 11  5/16\"", "23  5/16\"", "592 mm "},
    {"10 ft", 10, "10' ", "120\"", "3,048 mm "},
    {"100 ft", 100, "100' ", "1200\"", "30,480 mm "},
    {"-0.5 ft", -0.5, "-1'- 6\"", "-6\"", "-152 mm "},
};

}  // namespace

TEST(LengthText, ImperialAndMetricTable) {
  for (const LengthCase& c : kCases) {
    float x = static_cast<float>(c.feet);
    EXPECT_EQ(FormatLength(x, true), c.length) << c.what;
    EXPECT_EQ(FormatInches(x, true), c.inches) << c.what;
    // The metric display gives the same millimetre text from both functions.
    EXPECT_EQ(FormatLength(x, false), c.millimetres) << c.what;
    EXPECT_EQ(FormatInches(x, false), c.millimetres) << c.what;
    EXPECT_EQ(MillimetreText(x), c.millimetres) << c.what;
  }
}

TEST(LengthText, EveryFractionInLowestTerms) {
  const char* expected[] = {"1/16", "1/8", "3/16", "1/4", "5/16", "3/8", "7/16", "1/2",
                            "9/16", "5/8", "11/16", "3/4", "13/16", "7/8", "15/16"};
  for (int n = 1; n <= 15; ++n) {
    // With n = 8 the fraction is 8/16 and must read 1/2; odd n stay in sixteenths.
    float x = static_cast<float>(3 + 2 * kInch + n * kSixteenth);
    EXPECT_EQ(FormatLength(x, true), std::string("3'- 2 ") + " " + expected[n - 1] + "\"") << n;
  }
}

TEST(LengthText, HugeAndNonFiniteLengthsEnd) {
  // In feet, these exceed a 32-bit integer or are not finite. No particular text is required, only
  // that each call returns something.
  for (float x : {3e9f, -3e9f, 1e38f, -1e38f, std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_FALSE(FormatLength(x, true).empty());
    EXPECT_FALSE(FormatInches(x, true).empty());
    EXPECT_FALSE(MillimetreText(x).empty());
  }
}
