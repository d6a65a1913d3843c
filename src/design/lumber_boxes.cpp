#include "design/lumber_boxes.h"

#include <algorithm>
#include <optional>

#include "measures/lumber.h"
#include "measures/number_text.h"

namespace tavolux {

namespace {

// The nominal sizes a lumber list offers, widest last.
constexpr std::array<std::string_view, 8> kNominalSizes = {"2 X 2", "2 X 3", "2 X 4",  "2 X 5",
                                                           "2 X 6", "2 X 8", "2 X 10", "2 X 12"};

bool IsNominalSize(std::string_view text) {
  return std::find(kNominalSizes.begin(), kNominalSizes.end(), text) != kNominalSizes.end();
}

double WidthInches(std::string_view size) { return double(NominalToActualWidth(size)) * 12; }

}  // namespace

bool IsLumberControl(std::string_view control) {
  return std::any_of(kLumberBoxes.begin(), kLumberBoxes.end(),
                     [control](const LumberBox& b) { return b.box == control; });
}

std::string PickedWidthText(std::string_view size) {
  if (!IsNominalSize(size)) return {};
  return FormatFixed(WidthInches(size), 8, 2);
}

std::string LumberOfWidth(std::string_view widthText) {
  // Compared as the texts a pick writes read back: the sizes' widths are
  // kept in single-precision feet, which no inch text equals exactly.
  double inches = 0, sizeInches = 0;
  if (ParseDecimal(widthText, inches) == ParseResult::ok)
    for (std::string_view size : kNominalSizes)
      if (ParseDecimal(PickedWidthText(size), sizeInches) == ParseResult::ok &&
          sizeInches == inches)
        return std::string(size);
  return std::string(kCustomLumber);
}

std::vector<LumberChange> ReconcileLumberBoxes(PanelTexts& panel) {
  std::vector<LumberChange> changes;
  for (const LumberBox& b : kLumberBoxes) {
    const std::string was = panel.Text(b.box);
    if (!IsNominalSize(was)) continue;
    const std::string now = LumberOfWidth(panel.Text(b.width));
    if (now == was) continue;
    panel.SetText(b.box, now);
    changes.push_back({b.box, was, now});
  }
  return changes;
}

}  // namespace tavolux
