#pragma once
// The figures the strength report writes: a number with a fixed count of
// decimals, rounded half away from zero, "." as the decimal point, without
// the formatting library's cost (the report writes a few hundred).
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "measures/number_text.h"

namespace tavolux {

[[nodiscard]] inline std::string FigureText(double value, int decimals) {
  static constexpr long long kScales[] = {1, 10, 100, 1000};
  if (decimals < 0 || decimals > 3 || !(std::abs(value) < 1e12))
    return FormatFixed(value, 15, decimals);
  const long long scale = kScales[decimals];
  const long long scaled = std::llround(value * static_cast<double>(scale));
  const long long whole = std::llabs(scaled) / scale;
  std::string text = (scaled < 0 ? "-" : "") + std::to_string(whole);
  if (decimals > 0) {
    std::string fraction = std::to_string(std::llabs(scaled) % scale);
    text += "." + std::string(decimals - fraction.size(), '0') + fraction;
  }
  return text;
}

// The parts one after another, in one allocation.
[[nodiscard]] inline std::string Joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text;
  text.reserve(size);
  for (std::string_view part : parts) text.append(part);
  return text;
}

}  // namespace tavolux
