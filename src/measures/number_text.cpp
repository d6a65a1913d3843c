#include "measures/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tavolux {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Exponent form: mantissa with precision-1 decimals, "E", sign, at least
// `digits` (0..4) exponent digits.
std::string ExponentText(bool negative, const std::string& sig, int pointPos, int precision,
                         int digits) {
  std::string out = negative ? "-" : "";
  out += sig[0];
  if (precision > 1) {
    out += '.';
    for (int i = 1; i < precision; ++i) out += i < static_cast<int>(sig.size()) ? sig[i] : '0';
  }
  int exponent = pointPos - 1;
  out += exponent < 0 ? "E-" : "E+";
  std::string e = std::to_string(std::abs(exponent));
  int minDigits = std::clamp(digits, 0, 4);
  while (static_cast<int>(e.size()) < minDigits) e.insert(e.begin(), '0');
  return out + e;
}

}  // namespace

std::string FormatFixed(double v, int precision, int digits) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v > 0 ? "INF" : "-INF";
  precision = std::clamp(precision, 1, 18);
  digits = std::clamp(digits, 0, 18);
  bool negative = std::signbit(v);
  // 18 significant decimal digits of the value.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17e", std::fabs(v));
  std::string sig;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (IsDigit(*p)) sig += *p;
  int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  int pointPos = exponent + 1;  // digits before the decimal point
  if (v == 0.0) {
    sig.assign(1, '0');
    pointPos = 1;
  }
  // Align so that sig[0..pointPos) is the integer part.
  int leadingZeros = 0;
  if (pointPos < 1) {
    leadingZeros = 1 - pointPos;
    sig.insert(0, static_cast<size_t>(leadingZeros), '0');
    pointPos = 1;
  }
  int keep = std::min(leadingZeros + precision, pointPos + digits);
  if (keep < 0) keep = 0;
  if (keep < static_cast<int>(sig.size())) {
    bool roundUp = sig[keep] >= '5';
    sig.resize(keep);
    if (roundUp) {
      int i = keep - 1;
      for (; i >= 0; --i) {
        if (sig[i] == '9') {
          sig[i] = '0';
        } else {
          ++sig[i];
          break;
        }
      }
      if (i < 0) {
        sig.insert(sig.begin(), '1');
        ++pointPos;
      }
    }
  }
  // Integer part and fraction.
  std::string intPart, frac;
  for (int i = 0; i < pointPos; ++i) intPart += i < static_cast<int>(sig.size()) ? sig[i] : '0';
  for (int i = 0; i < digits; ++i) {
    int idx = pointPos + i;
    frac += idx < static_cast<int>(sig.size()) ? sig[idx] : '0';
  }
  size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
  bool isZero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
  if (!isZero && intPart != "0" && static_cast<int>(intPart.size()) > precision) {
    std::string s = intPart + frac;
    return ExponentText(negative, s, static_cast<int>(intPart.size()), precision, digits);
  }
  std::string out = (negative && !isZero) ? "-" : "";
  out += intPart;
  if (digits > 0) out += "." + frac;
  return out;
}

std::string WithThousands(long long v) {
  unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                       : static_cast<unsigned long long>(v);
  std::string digits = std::to_string(magnitude);
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

namespace number_text_detail {

ParseResult ParseAnyDecimal(std::string_view text, double& value) {
  std::string_view s = TrimBlanks(text);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  const size_t numberStart = i;
  // One pass over the digits: the significant digits (up to 19 kept exactly),
  // where the point falls, and the decimal exponent of the leading digit.
  unsigned long long mantissa = 0;
  int significant = 0;      // significant digits seen
  long long scale = 0;      // value = mantissa * 10^scale, while exact
  long long leading = 0;    // digits before the point, from the first non-zero
  bool anyDigit = false, afterPoint = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '.') {
      if (afterPoint) return ParseResult::notANumber;
      afterPoint = true;
      continue;
    }
    if (!IsDigit(c)) break;
    anyDigit = true;
    if (significant == 0 && c == '0') {
      if (afterPoint) --leading, --scale;
      continue;
    }
    if (!afterPoint) ++leading;
    if (significant < 19) {
      mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
      if (afterPoint) --scale;
    } else if (!afterPoint) {
      ++scale;
    }
    ++significant;
  }
  if (!anyDigit) return ParseResult::notANumber;
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    size_t expStart = i;
    for (; i < s.size() && IsDigit(s[i]); ++i)
      if (exponent < 1000000000LL) exponent = exponent * 10 + (s[i] - '0');
    if (i == expStart) return ParseResult::notANumber;
    if (expNegative) exponent = -exponent;
  }
  if (i != s.size()) return ParseResult::notANumber;
  if (significant == 0) {
    value = negative ? -0.0 : 0.0;
    return ParseResult::ok;
  }
  scale += exponent;
  // Short texts: exact mantissa and power of ten, one correctly rounded step.
  if (significant <= kExactDigits && scale >= -22 && scale <= 22) {
    double m = static_cast<double>(mantissa);
    double v = scale < 0 ? m / kPowers[-scale] : m * kPowers[scale];
    value = negative ? -v : v;
    return ParseResult::ok;
  }
  if (leading + exponent > 310) return ParseResult::overflow;
  if (leading + exponent < -330) {
    value = negative ? -0.0 : 0.0;
    return ParseResult::ok;
  }
  std::string_view number = s.substr(numberStart);
  double parsed = 0.0;
  auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (leading + exponent > 0) return ParseResult::overflow;
    parsed = 0.0;
  } else if (ec != std::errc() || end != number.data() + number.size()) {
    return ParseResult::notANumber;
  }
  if (std::isinf(parsed)) return ParseResult::overflow;
  value = negative ? -parsed : parsed;
  return ParseResult::ok;
}

std::optional<int> ParseAnyInteger(std::string_view s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return std::nullopt;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigit(s[i])) return std::nullopt;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return std::nullopt;
  }
  if (negative) v = -v;
  if (v > INT_MAX || v < INT_MIN) return std::nullopt;
  return static_cast<int>(v);
}

}  // namespace number_text_detail

}  // namespace tavolux
