#include "measures/output_texts.h"

#include <cstddef>

namespace tavolux {

namespace {

class English final : public OutputTexts {
 public:
  std::string Translated(const char*, const char* source) const override { return source; }
  bool DecimalComma() const override { return false; }
  bool IsEnglish() const override { return true; }
  std::string LongDate(int, int, int, const std::string& english) const override { return english; }
};

}  // namespace

std::string OutputTexts::Filled(const char* context, const char* source,
                                std::initializer_list<std::string_view> arguments) const {
  return FilledText(Translated(context, source), arguments);
}

std::string OutputTexts::Number(std::string number) const {
  if (!DecimalComma()) return number;
  const std::string group = GroupMark();
  std::string marked;
  for (char c : number) {
    if (c == '.')
      marked += ',';
    else if (c == ',')
      marked += group;
    else
      marked += c;
  }
  return marked;
}

const OutputTexts& EnglishTexts() {
  static const English english;
  return english;
}

std::string FilledText(std::string_view text, std::span<const std::string_view> arguments) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
    if (text[i] == '%' && n >= 1 && n <= arguments.size() && n <= 9) {
      filled += arguments[n - 1];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace tavolux
