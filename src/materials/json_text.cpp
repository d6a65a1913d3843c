#include "materials/json_text.h"

#include <cmath>
#include <cstdio>

#include "design/design_record.h"

namespace tavolux {

namespace {

constexpr double kJsonResolution = 1e6;  // JSON numbers are rounded to a millionth

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string JsonNumber(double v) {
  if (!std::isfinite(v)) return "null";
  const double rounded = std::round(v * kJsonResolution) / kJsonResolution;
  return ShortestReal(rounded == 0 ? 0.0 : rounded);
}

}  // namespace tavolux
