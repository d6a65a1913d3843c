#pragma once
// Control names and captions, held as std::string_view, as Qt strings.
#include <QString>
#include <string_view>

namespace tavolux {

inline QString QtText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavolux
