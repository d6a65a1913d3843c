#include "measures/escaped_text.h"

#include <cstdio>

namespace tavolux {

namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kUtf8C1Lead = 0xC2;  // U+0080..U+00BF are C2 80..C2 BF
constexpr unsigned char kUtf8C1First = 0x80;
constexpr unsigned char kUtf8C1Last = 0x9F;

std::string Hex(const char* form, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, form, value);
  return text;
}

bool IsC1Continuation(std::string_view text, std::size_t i) {
  if (i >= text.size()) return false;
  const auto c = static_cast<unsigned char>(text[i]);
  return c >= kUtf8C1First && c <= kUtf8C1Last;
}

}  // namespace

std::string EscapedText(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      shown += "\\t";
    } else if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c < kFirstPrintable || c == kDelete) {
      shown += Hex("\\x%02X", c);
    } else if (c == kUtf8C1Lead && IsC1Continuation(text, i + 1)) {
      shown += Hex("\\u%04X", static_cast<unsigned char>(text[++i]));
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

}  // namespace tavolux
