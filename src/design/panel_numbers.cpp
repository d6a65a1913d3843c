#include "design/panel_numbers.h"

#include "design/design_error.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

// Out of line, so that reading a number that converts stays short.
[[noreturn, gnu::noinline]] void RaiseNotANumber(const std::string& text, ParseResult result) {
  if (result == ParseResult::overflow) RaiseOverflow();
  throw DesignError(NotAFloatMessage(text));
}

[[noreturn, gnu::noinline]] void RaiseNotAnInteger(const std::string& text) {
  throw DesignError(NotAnIntegerMessage(text));
}

}  // namespace

double PanelNumber(const std::string& text) {
  double value = 0;
  const ParseResult result = ParseDecimal(text, value);
  if (result != ParseResult::ok) [[unlikely]]
    RaiseNotANumber(text, result);
  return value;
}

int PanelCount(const std::string& text) {
  const std::optional<int> value = ParseInteger(text);
  if (!value) [[unlikely]]
    RaiseNotAnInteger(text);
  return *value;
}

}  // namespace tavolux
