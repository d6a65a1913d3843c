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
ParseResult ParseDecimal(std::string_view text, double& value);
// A decimal integer in the range of a 32-bit int: optional sign and digits.
std::optional<int> ParseInteger(std::string_view text);

}  // namespace tavolux
