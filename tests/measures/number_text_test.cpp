/*
 * Tests the conversions between numbers and text: fixed-format output, thousands grouping, decimal
 * and integer parsing, and written dates. Parsing is checked for what it refuses as much as for
 * what it accepts, because blank, malformed and out-of-range input must each give a definite
 * result.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "measures/date_text.h"
#include "measures/number_text.h"

using namespace tavolux;

TEST(NumberText, FixedFormat) {
  struct Case {
    double v;
    int precision, digits;
    const char* text;
  };
  // Rounding to precision significant digits comes before the decimals are laid out: 1234.56 at
  // precision 4 becomes 1235, then 1235.00. Halves go away from zero, and a result that rounds to
  // zero loses its minus sign. When the rounded number needs more whole digits than the precision,
  // it turns to exponent form: 9999.7 rounds to 10000 and reads 1.000E+4.
  const Case cases[] = {
      {22.5, 4, 1, "22.5"},     {60, 4, 1, "60.0"},         {3, 2, 0, "3"},
      {52.8467, 4, 2, "52.85"}, {1234.56, 4, 2, "1235.00"}, {52.84, 4, 1, "52.8"},
      {1234.56, 4, 1, "1235.0"}, {0.125, 2, 2, "0.13"},     {-2.5, 2, 0, "-3"},
      {-0.01, 4, 1, "0.0"},     {9999.7, 4, 1, "1.000E+4"}, {12345.6, 4, 1, "1.235E+4"},
      {0, 4, 2, "0.00"},        {29.0008, 4, 1, "29.0"},    {3.0061697959899902, 4, 1, "3.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatFixed(c.v, c.precision, c.digits), c.text) << c.v;
}

TEST(NumberText, Thousands) {
  EXPECT_EQ(WithThousands(0), "0");
  EXPECT_EQ(WithThousands(999), "999");
  EXPECT_EQ(WithThousands(30480), "30,480");
  EXPECT_EQ(WithThousands(-1234567), "-1,234,567");
}

TEST(NumberText, DecimalParsing) {
  struct Case {
    const char* text;
    ParseResult result;
    double value;
  };
  // Too small a number is accepted as 0, but too large a one is an overflow, distinct from text
  // that is no number. Outer spaces are allowed, inner ones are not.
  const Case cases[] = {
      {"1.5", ParseResult::ok, 1.5},       {"  7.25 ", ParseResult::ok, 7.25},
      {"-2", ParseResult::ok, -2},         {"+3", ParseResult::ok, 3},
      {".5", ParseResult::ok, 0.5},        {"5.", ParseResult::ok, 5},
      {"1e3", ParseResult::ok, 1000},      {"1E-2", ParseResult::ok, 0.01},
      {"1e-400", ParseResult::ok, 0},      {"0.00000001", ParseResult::ok, 0.00000001},
      {"1e400", ParseResult::overflow, 0}, {"-1e400", ParseResult::overflow, 0},
      {"", ParseResult::notANumber, 0},    {"   ", ParseResult::notANumber, 0},
      {".", ParseResult::notANumber, 0},   {"inf", ParseResult::notANumber, 0},
      {"nan", ParseResult::notANumber, 0}, {"0x10", ParseResult::notANumber, 0},
      {"1,5", ParseResult::notANumber, 0}, {"--5", ParseResult::notANumber, 0},
      {"1e", ParseResult::notANumber, 0},  {"1.2.3", ParseResult::notANumber, 0},
      {"1 2", ParseResult::notANumber, 0}, {"2 X 4", ParseResult::notANumber, 0},
  };
  for (const Case& c : cases) {
    // Starting at -99, a value no case expects, exposes a parse that reports ok but leaves v
    // unset. The 0 in the failing rows is not compared.
    double v = -99;
    EXPECT_EQ(ParseDecimal(c.text, v), c.result) << c.text;
    if (c.result == ParseResult::ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  std::string manyDigits(1000000, '7');
  double v = 0;
  EXPECT_EQ(ParseDecimal(manyDigits, v), ParseResult::overflow);
  EXPECT_EQ(ParseDecimal("0." + manyDigits, v), ParseResult::ok);
  EXPECT_NEAR(v, 0.7777777, 1e-6);
}

TEST(NumberText, DecimalParsingRoundsCorrectly) {
  // Short texts take an exact shortcut, long ones the full conversion: both
  // must give the correctly rounded double.
  for (const char* text : {"0.1", "7.25", "2.4999999", "123456789012345", "1234567890123456",
                           "0.1234567890123456789", "9007199254740993", "1e22", "1e23",
                           "4.9e-324", "1.7976931348623157e308", "0.000000000000000000000001",
                           "12345678901234567890123456789", "3.14159265358979323846",
                           "99999999999999.9", "9999999999999999", "000000000000000.5"}) {
    // Several texts sit at the limits of a double: 9007199254740993 is 2^53 + 1, halfway between
    // two doubles, and 4.9e-324 gives the smallest positive one.
    double v = 0;
    ASSERT_EQ(ParseDecimal(text, v), ParseResult::ok) << text;
    EXPECT_EQ(v, std::strtod(text, nullptr)) << text;
  }
}

TEST(NumberText, IntegerParsing) {
  EXPECT_EQ(ParseInteger("8"), 8);
  EXPECT_EQ(ParseInteger("-3"), -3);
  EXPECT_EQ(ParseInteger("+15"), 15);
  EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
  // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
  // would not give an int.
  EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
  // Stricter than ParseDecimal: surrounding spaces and exponents are refused, and so is
  // 2147483648, one past the largest int.
  for (const char* bad : {"", "2.5", " 3", "3 ", "0x10", "2147483648", "99999999999999999999", "-", "1e2"})
    EXPECT_FALSE(ParseInteger(bad).has_value()) << bad;
}

TEST(NumberText, DateText) {
  EXPECT_EQ(FormatDateText(2026, 12, 22), "Tuesday,  December 22, 2026");
  EXPECT_EQ(FormatDateText(2001, 9, 7), "Friday,  September 7, 2001");
}
