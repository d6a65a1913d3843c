#include "design/design_check.h"

#include <cmath>

#include "design/design_error.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

// A value as the messages write it: at most four decimals, no trailing zeros.
std::string NumberText(double value) {
  if (!std::isfinite(value)) return value > 0 ? "beyond any size" : "not a number";
  std::string text = FormatFixed(value, 15, 4);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

bool IsCount(const DesignLimit& limit) {
  return limit.unit == "sides" || limit.unit == "boards per side";
}

std::string WithUnit(const std::string& number, const DesignLimit& limit) {
  return IsCount(limit) ? number : number + " " + std::string(limit.unit);
}

bool Within(const DesignLimit& limit, double value) {
  const bool aboveLeast = limit.leastExcluded ? value > limit.least : value >= limit.least;
  return aboveLeast && value <= limit.most;
}

std::string RangeProblem(const DesignLimit& limit, double value) {
  const std::string row(limit.row);
  if (limit.unit == "boards per side")
    return row + ": " + NumberText(value) + " boards per side; a ring holds " +
           LimitRangeText(limit);
  if (limit.unit == "sides")
    return row + ": " + NumberText(value) + " sides; a table has " + LimitRangeText(limit) +
           " sides";
  return row + ": the " + std::string(limit.quantity) + " would be " +
         WithUnit(NumberText(value), limit) + "; it must be " + LimitRangeText(limit);
}

}  // namespace

std::string LimitRangeText(const DesignLimit& limit) {
  const std::string least = NumberText(limit.least);
  if (std::isinf(limit.most))
    return (limit.leastExcluded ? "more than " : "at least ") + WithUnit(least, limit);
  if (limit.leastExcluded)
    return "more than " + WithUnit(least, limit) + " and at most " +
           WithUnit(NumberText(limit.most), limit);
  return least + " to " + WithUnit(NumberText(limit.most), limit);
}

std::string DesignLimitsText() {
  std::string text;
  for (const DesignLimit& limit : DesignLimits())
    text += "  " + std::string(limit.row) + ": " + std::string(limit.quantity) + ", " +
            LimitRangeText(limit) + " (" + std::string(limit.reason) + ")\n";
  return text;
}

std::optional<std::string> DesignProblem(const TableDesign& d) {
  for (const DesignLimit& limit : DesignLimits()) {
    const double value = limit.value(d);
    if (IsCount(limit) && !Within(limit, value)) return RangeProblem(limit, value);
    if (!limit.zeroMessage.empty() && !(value > 0))
      return std::string(limit.row) + ": " + std::string(limit.zeroMessage);
  }
  for (const DesignLimit& limit : DesignLimits())
    if (const double value = limit.value(d); !Within(limit, value))
      return RangeProblem(limit, value);
  return std::nullopt;
}

void CheckDesign(const TableDesign& design) {
  if (auto problem = DesignProblem(design)) throw DesignError(*problem);
}

}  // namespace tavolux
