#include "windows/main/design_step.h"

namespace tavolux {

namespace {

// The id of the steps that merge; QUndoStack merges only equal ids.
constexpr int kEditStepId = 1;

}  // namespace

bool SameDesign(const PanelSnapshot& a, const PanelSnapshot& b) {
  if (a.imperialUnits != b.imperialUnits || a.textUnits != b.textUnits ||
      a.tickedPreset != b.tickedPreset || a.species != b.species)
    return false;
  for (std::string_view control : kCapturedControls)
    if (a.panel.Text(control) != b.panel.Text(control)) return false;
  for (std::string_view control : kLumberControls)
    if (a.panel.Text(control) != b.panel.Text(control)) return false;
  return true;
}

DesignStep::DesignStep(const QString& text, PanelSnapshot before, PanelSnapshot after,
                       QString merging, Apply apply)
    : QUndoCommand(text),
      before_(std::move(before)),
      after_(std::move(after)),
      merging_(std::move(merging)),
      apply_(std::move(apply)) {}

void DesignStep::undo() { apply_(before_); }

void DesignStep::redo() {
  if (pushed_) apply_(after_);
  pushed_ = true;
}

int DesignStep::id() const { return merging_.isEmpty() ? -1 : kEditStepId; }

bool DesignStep::mergeWith(const QUndoCommand* other) {
  const auto* next = static_cast<const DesignStep*>(other);
  if (next->merging_ != merging_) return false;
  after_ = next->after_;
  return true;
}

}  // namespace tavolux
