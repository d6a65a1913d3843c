#include "files/json_escapes.h"

#include <algorithm>
#include <optional>

namespace tavolux {

namespace {

constexpr char16_t kFirstHighSurrogate = 0xD800;
constexpr char16_t kFirstLowSurrogate = 0xDC00;
constexpr char16_t kLastLowSurrogate = 0xDFFF;
constexpr qsizetype kUnicodeEscapeBytes = 6;  // \uXXXX

bool IsHigh(char16_t unit) { return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate; }
bool IsLow(char16_t unit) { return unit >= kFirstLowSurrogate && unit <= kLastLowSurrogate; }

// The code unit of the \uXXXX escape at `at`, if there is one.
std::optional<char16_t> UnicodeEscapeAt(const QByteArray& json, qsizetype at) {
  if (at + kUnicodeEscapeBytes > json.size() || json[at] != '\\' || json[at + 1] != 'u')
    return std::nullopt;
  bool ok = false;
  const uint unit = json.mid(at + 2, 4).toUInt(&ok, 16);
  if (!ok) return std::nullopt;
  return static_cast<char16_t>(unit);
}

}  // namespace

TextPlace PlaceOf(const QByteArray& text, qsizetype offset) {
  TextPlace place;
  const qsizetype end = std::min(offset, text.size());
  for (qsizetype i = 0; i < end; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++place.line;
      place.column = 1;
    } else if ((byte & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
      ++place.column;
    }
  }
  return place;
}

qsizetype LoneSurrogateEscape(const QByteArray& json) {
  bool inString = false;
  for (qsizetype i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (!inString) {
      inString = c == '"';
      continue;
    }
    if (c == '"') {
      inString = false;
    } else if (c == '\\') {
      const std::optional<char16_t> unit = UnicodeEscapeAt(json, i);
      if (!unit) {
        ++i;  // a one-character escape: \" \\ \/ \b \f \n \r \t
        continue;
      }
      if (IsLow(*unit)) return i;
      if (IsHigh(*unit)) {
        const std::optional<char16_t> next = UnicodeEscapeAt(json, i + kUnicodeEscapeBytes);
        if (!next || !IsLow(*next)) return i;
        i += kUnicodeEscapeBytes;  // the pair's second half
      }
      i += kUnicodeEscapeBytes - 1;
    }
  }
  return -1;
}

}  // namespace tavolux
