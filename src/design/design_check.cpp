#include "design/design_check.h"

#include <cmath>

#include "design/design_error.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

constexpr const char* kContext = "DesignCheck";

std::string Tr(const OutputTexts& texts, std::string_view source) {
  return texts.Translated(kContext, source.data());  // every source is a literal
}

// A value as the messages write it: at most four decimals, no trailing zeros.
std::string NumberText(double value, const OutputTexts& texts) {
  if (!std::isfinite(value))
    return Tr(texts, value > 0 ? QT_TRANSLATE_NOOP("DesignCheck", "beyond any size")
                               : QT_TRANSLATE_NOOP("DesignCheck", "not a number"));
  std::string text = FormatFixed(value, 15, 4);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return texts.Number(text);
}

bool IsCount(const DesignLimit& limit) {
  return limit.unit == "sides" || limit.unit == "boards per side";
}

bool InMillimetres(const DesignLimit& limit, TextUnits units) {
  return units == TextUnits::millimetres && limit.unit == "in";
}

// A value of the limit as the messages write it, a length in the units the
// panel's lengths are typed in.
std::string ValueText(double value, const DesignLimit& limit, TextUnits units,
                      const OutputTexts& texts) {
  constexpr double kMillimetresPerInch = 25.4;
  return NumberText(InMillimetres(limit, units) ? value * kMillimetresPerInch : value, texts);
}

std::string WithUnit(const std::string& number, const DesignLimit& limit, TextUnits units,
                     const OutputTexts& texts) {
  if (IsCount(limit)) return number;
  return number + " " + (InMillimetres(limit, units) ? std::string("mm") : Tr(texts, limit.unit));
}

bool Within(const DesignLimit& limit, double value) {
  const bool aboveLeast = limit.leastExcluded ? value > limit.least : value >= limit.least;
  return aboveLeast && value <= limit.most;
}

std::string RangeProblem(const DesignLimit& limit, double value, TextUnits units,
                         const OutputTexts& texts) {
  const std::string row = Tr(texts, limit.row);
  const std::string number = ValueText(value, limit, units, texts);
  const std::string range = LimitRangeText(limit, texts, units);
  if (limit.unit == "boards per side")
    return texts.Filled(kContext,
                        QT_TRANSLATE_NOOP("DesignCheck", "%1: %2 boards per side; a ring holds %3"),
                        {row, number, range});
  if (limit.unit == "sides")
    return texts.Filled(kContext,
                        QT_TRANSLATE_NOOP("DesignCheck", "%1: %2 sides; a table has %3 sides"),
                        {row, number, range});
  return texts.Filled(
      kContext, QT_TRANSLATE_NOOP("DesignCheck", "%1: the %2 would be %3; it must be %4"),
      {row, Tr(texts, limit.quantity), WithUnit(number, limit, units, texts), range});
}

}  // namespace

std::string LimitRangeText(const DesignLimit& limit, const OutputTexts& texts, TextUnits units) {
  const std::string least =
      WithUnit(ValueText(limit.least, limit, units, texts), limit, units, texts);
  if (std::isinf(limit.most))
    return texts.Filled(kContext,
                        limit.leastExcluded ? QT_TRANSLATE_NOOP("DesignCheck", "more than %1")
                                            : QT_TRANSLATE_NOOP("DesignCheck", "at least %1"),
                        {least});
  const std::string most =
      WithUnit(ValueText(limit.most, limit, units, texts), limit, units, texts);
  if (limit.leastExcluded)
    return texts.Filled(kContext, QT_TRANSLATE_NOOP("DesignCheck", "more than %1 and at most %2"),
                        {least, most});
  return texts.Filled(kContext, QT_TRANSLATE_NOOP("DesignCheck", "%1 to %2"),
                      {ValueText(limit.least, limit, units, texts), most});
}

std::string DesignLimitsText(const OutputTexts& texts) {
  std::string text;
  for (const DesignLimit& limit : DesignLimits())
    text += "  " +
            texts.Filled(kContext, QT_TRANSLATE_NOOP("DesignCheck", "%1: %2, %3 (%4)"),
                         {Tr(texts, limit.row), Tr(texts, limit.quantity),
                          LimitRangeText(limit, texts), Tr(texts, limit.reason)}) +
            "\n";
  return text;
}

std::optional<std::string> DesignProblem(const TableDesign& d, const OutputTexts& texts,
                                         TextUnits units) {
  for (const DesignLimit& limit : DesignLimits()) {
    const double value = limit.value(d);
    if (IsCount(limit) && !Within(limit, value)) return RangeProblem(limit, value, units, texts);
    if (!limit.zeroMessage.empty() && !(value > 0))
      return texts.Filled(kContext, QT_TRANSLATE_NOOP("DesignCheck", "%1: %2"),
                          {Tr(texts, limit.row), Tr(texts, limit.zeroMessage)});
  }
  for (const DesignLimit& limit : DesignLimits())
    if (const double value = limit.value(d); !Within(limit, value))
      return RangeProblem(limit, value, units, texts);
  return std::nullopt;
}

void CheckDesign(const TableDesign& design, TextUnits units) {
  if (DesignProblem(design, EnglishTexts(), units))
    throw DesignError([design, units](const OutputTexts& texts) {
      return DesignProblem(design, texts, units).value_or(std::string());
    });
}

}  // namespace tavolux
