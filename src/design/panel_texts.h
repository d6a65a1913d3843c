#pragma once
// The texts of the design panel's boxes, keyed by control name.  The design
// needs only the 23 captured ones; presets also write the five lumber boxes.
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace tavolux {

// The controls read by a design, in the order they are read.
inline constexpr std::array<std::string_view, 23> kCapturedControls = {
    "ComboBox1", "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",     "Edit6",    "Edit7",
    "Edit8",     "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13",    "Edit14",   "Edit15",
    "Edit16",    "Edit17", "Edit18", "Edit19", "Edit20", "ComboBox7", "ComboBox8"};

bool IsCapturedControl(std::string_view control);

class PanelTexts {
 public:
  // The text of a control; empty when it was never set.
  const std::string& Text(std::string_view control) const;
  void SetText(std::string_view control, std::string text);

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace tavolux
