#pragma once
// Number texts as the platform formats them, with "." as the decimal point
// whatever the locale, and the strict parsing of panel texts.
#include <optional>
#include <string>
#include <string_view>

namespace tavolux {

// v rounded (half away from zero, on its 18-digit decimal value) to at most
// `precision` significant digits and at most `digits` decimals, written with
// exactly `digits` decimals; exponent form when the integer part has more than
// `precision` digits.  FormatFixed(52.8467, 4, 2) == "52.85".
std::string FormatFixed(double v, int precision, int digits);

// A whole number with "," every three digits: 30480 -> "30,480".
std::string WithThousands(long long v);

// A decimal number: blanks around it allowed, optional sign, digits with at
// most one point, optional exponent.  Nothing else ("inf", "nan", "0x10",
// "1,5").  Values beyond the range of a double are reported as overflow.
enum class ParseResult { ok, notANumber, overflow };
[[nodiscard]] inline ParseResult ParseDecimal(std::string_view text, double& value);
// A decimal integer in the range of a 32-bit int: optional sign and digits.
[[nodiscard]] inline std::optional<int> ParseInteger(std::string_view text);

namespace number_text_detail {

// Powers of ten that a double holds exactly.
inline constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// Most digits a mantissa may have to be held exactly by a double.
inline constexpr int kExactDigits = 15;

// The common panel text, digits with at most one point and nothing else (no
// blank, sign or exponent), in one short pass: an exact mantissa, divided once
// by an exact power of ten when it has decimals, so correctly rounded.  False,
// and the value untouched, for any other text.  Inline, as every panel text
// passes here.
inline bool ShortPlainDecimal(std::string_view s, double& value) {
  const size_t size = s.size();
  if (size - 1 > kExactDigits) return false;  // empty, or longer than 16
  const char* const text = s.data();
  long long mantissa = 0;  // at most 16 digits
  size_t i = 0;
  for (unsigned digit; i < size && (digit = static_cast<unsigned char>(text[i]) - '0') <= 9; ++i)
    mantissa = mantissa * 10 + digit;
  if (i == size) {  // digits alone
    if (size > kExactDigits) return false;
    value = static_cast<double>(mantissa);
    return true;
  }
  if (text[i] != '.' || size == 1) return false;  // the point is not alone
  const size_t decimals = size - 1 - i;
  for (++i; i < size; ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit > 9) return false;
    mantissa = mantissa * 10 + digit;
  }
  const double whole = static_cast<double>(mantissa);
  value = decimals == 0 ? whole : whole / kPowers[decimals];
  return true;
}

// Any decimal text: blanks, sign, any number of digits, an exponent.
ParseResult ParseAnyDecimal(std::string_view text, double& value);

// Any integer text: a sign, digits to the range of an int.
std::optional<int> ParseAnyInteger(std::string_view text);

}  // namespace number_text_detail

inline ParseResult ParseDecimal(std::string_view text, double& value) {
  if (number_text_detail::ShortPlainDecimal(text, value)) return ParseResult::ok;
  return number_text_detail::ParseAnyDecimal(text, value);
}

inline std::optional<int> ParseInteger(std::string_view text) {
  // The common panel count: one to nine digits, always in range.
  if (text.size() - 1 < 9) {
    unsigned value = 0;
    size_t i = 0;
    for (unsigned digit;
         i < text.size() && (digit = static_cast<unsigned char>(text[i]) - '0') <= 9; ++i)
      value = value * 10 + digit;
    if (i == text.size()) return static_cast<int>(value);
  }
  return number_text_detail::ParseAnyInteger(text);
}

}  // namespace tavolux
