#include "design/panel_numbers.h"

#include "design/design_error.h"

namespace tavolux {

void RaiseNotANumber(const std::string& text, ParseResult result) {
  if (result == ParseResult::overflow) RaiseOverflow();
  throw WordedDesignError(kNotAFloatTemplate, EscapedText(text));
}

void RaiseNotAnInteger(const std::string& text) {
  throw WordedDesignError(kNotAnIntegerTemplate, EscapedText(text));
}

}  // namespace tavolux
