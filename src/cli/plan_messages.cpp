#include "cli/plan_messages.h"

#include <cstdio>

namespace tavolux {

namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kUtf8C1Lead = 0xC2;  // U+0080..U+00BF are C2 80..C2 BF
constexpr unsigned char kUtf8C1First = 0x80;
constexpr unsigned char kUtf8C1Last = 0x9F;

std::string Hex(const char* form, unsigned value) {
  char text[8];
  std::snprintf(text, sizeof text, form, value);
  return text;
}

}  // namespace

std::string Escaped(std::string_view text) {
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
    } else if (c < 0x20 || c == kDelete) {
      shown += Hex("\\x%02X", c);
    } else if (c == kUtf8C1Lead && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= kUtf8C1First &&
               static_cast<unsigned char>(text[i + 1]) <= kUtf8C1Last) {
      shown += Hex("\\u%04X", static_cast<unsigned char>(text[++i]));
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

void Say(const PlanStreams& streams, std::string_view message) {
  streams.err << Escaped(message) << "\n";
}

void SayCannotWrite(const PlanStreams& streams, std::string_view path, std::string_view reason) {
  Say(streams, "tavolux-plan: cannot write " + std::string(path) + ": " + std::string(reason));
}

}  // namespace tavolux
