#pragma once
// The texts of the design panel's boxes, keyed by control name.  The design
// needs only the 23 captured ones; presets also write the five lumber boxes.
#include <array>
#include <string>
#include <string_view>

namespace tavolux {

// The controls read by a design, in the order they are read.
inline constexpr std::array<std::string_view, 23> kCapturedControls = {
    "ComboBox1", "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",     "Edit6",    "Edit7",
    "Edit8",     "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13",    "Edit14",   "Edit15",
    "Edit16",    "Edit17", "Edit18", "Edit19", "Edit20", "ComboBox7", "ComboBox8"};

// The lumber boxes, written by presets but never read by a design.
inline constexpr std::array<std::string_view, 5> kLumberControls = {
    "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6"};

bool IsCapturedControl(std::string_view control);

// A captured control by name, checked when compiling: a name that is not among
// kCapturedControls does not build.
class CapturedControl {
 public:
  consteval CapturedControl(const char* name)  // NOLINT: written as the control's name
      : slot_(SlotOf(name)) {}
  [[nodiscard]] constexpr size_t slot() const { return slot_; }

 private:
  static consteval size_t SlotOf(std::string_view name) {
    for (size_t i = 0; i < kCapturedControls.size(); ++i)
      if (kCapturedControls[i] == name) return i;
    throw "not a captured control";
  }

  size_t slot_;
};

class PanelTexts {
 public:
  // The text of a control; empty when it was never set or is not a panel box.
  [[nodiscard]] const std::string& Text(std::string_view control) const;
  // The text of a captured control.
  [[nodiscard]] const std::string& Captured(CapturedControl control) const {
    return texts_[control.slot()];
  }
  // Sets a panel box's text; false when the name is no panel box.
  bool SetText(std::string_view control, std::string text);

 private:
  std::array<std::string, kCapturedControls.size() + kLumberControls.size()> texts_;
};

}  // namespace tavolux
