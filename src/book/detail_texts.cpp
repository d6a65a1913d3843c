#include "book/detail_texts.h"

#include <cctype>

namespace tavolux {

std::string DetailText(const OutputTexts& texts, const char* source,
                       const std::vector<std::string>& args) {
  return FilledDetail(texts.Translated("BookDetails", source), args);
}

std::string FilledDetail(const std::string& text, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto digit = [&](size_t at) {
      return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
    };
    if (text[i] != '%' || !digit(i + 1)) {
      out += text[i];
      continue;
    }
    size_t end = i + 1;
    int number = 0;
    while (end < text.size() && end < i + 3 && digit(end))
      number = number * 10 + (text[end++] - '0');
    if (number >= 1 && static_cast<size_t>(number) <= args.size()) {
      out += args[number - 1];
      i = end - 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace tavolux
