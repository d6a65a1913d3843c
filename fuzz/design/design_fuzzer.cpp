// Feeds random panel texts to the design computation and its check: every
// input must end in a record or in one of the named failure messages, never in
// a crash, a hang or undefined behaviour.
#include <cstdlib>
#include <string>
#include <string_view>

#include "design/compute_design.h"
#include "design/design_check.h"
#include "design/design_error.h"
#include "design/design_record.h"
#include "design/presets.h"
#include "measures/convert.h"

using namespace tavolux;

namespace {

bool IsNamedMessage(std::string_view m) {
  return m == kDivisionByZeroMessage || m == kOverflowMessage || m == kInvalidOperationMessage ||
         (m.size() > 2 && m.front() == '\'' &&
          (m.ends_with("' is not a valid floating point value") ||
           m.ends_with("' is not a valid integer value")));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  // The input is up to 23 texts separated by newlines, laid over the defaults
  // in capture order; the first byte picks the starting panel.
  std::string_view input(reinterpret_cast<const char*>(data), size);
  PanelTexts panel;
  unsigned char pick = size > 0 ? data[0] : 0;
  if (size > 0) input.remove_prefix(1);
  if (pick % 9 == 8)
    ApplyTexts(panel, DefaultPanelTexts());
  else
    ApplyTexts(panel, PresetPanelTexts(kPresetDesigns[pick % 9]));
  for (std::string_view control : kCapturedControls) {
    if (input.empty()) break;
    size_t nl = input.find('\n');
    std::string_view text = input.substr(0, nl);
    // A text box never holds a NUL character.
    panel.SetText(control, std::string(text.substr(0, text.find('\0'))));
    input.remove_prefix(nl == std::string_view::npos ? input.size() : nl + 1);
  }
  DesignState state;
  state.imperialUnits = (pick & 0x80) == 0;
  try {
    ComputeDesign(state, panel, 1000, 700);
    // A computed design passes the check or is refused with a row's message.
    if (const auto problem = DesignProblem(state.design); problem && problem->empty()) std::abort();
  } catch (const DesignError& e) {
    if (!IsNamedMessage(e.what())) std::abort();
  }
  const TableDesign& d = state.design;
  for (double v : {d.legLength, d.totalArea, d.tableSupportLength, d.legSetBack, d.centreHole}) {
    if (FormatLength(static_cast<float>(v), state.imperialUnits).empty()) std::abort();
    if (FormatInches(static_cast<float>(v), state.imperialUnits).empty()) std::abort();
  }
  if (DesignRecordText(state).empty()) std::abort();
  return 0;
}
