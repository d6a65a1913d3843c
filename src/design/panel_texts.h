#pragma once
// The texts of the design panel's boxes, keyed by control name.  The design
// needs only the 23 captured ones; presets also write the five lumber boxes.
#include <array>
#include <string>
#include <string_view>

namespace tavolux {

// What a design reads from the panel, in the order it reads them: the rows'
// feet, inches and sixteenths, the member sizes and the board counts.
enum class PanelInput : size_t {
  sideCount,
  centreHoleInches,
  centreHoleSixteenths,
  tableHeightFeet,
  tableHeightInches,
  tableHeightSixteenths,
  seatHeightFeet,
  seatHeightInches,
  seatHeightSixteenths,
  seatToTableInches,
  seatToTableSixteenths,
  deckGapInches,
  deckGapSixteenths,
  tableSupportWidth,
  seatSupportWidth,
  legWidth,
  tableDeckBoardWidth,
  seatDeckBoardWidth,
  tableDeckThickness,
  seatDeckThickness,
  supportThickness,
  tableDeckCount,
  seatDeckCount,
};

// The panel control that holds each input, in PanelInput order: the names the
// window's boxes, --set and design files use.
inline constexpr std::array<std::string_view, 23> kCapturedControls = {
    "ComboBox1", "Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",     "Edit6",    "Edit7",
    "Edit8",     "Edit9",  "Edit10", "Edit11", "Edit12", "Edit13",    "Edit14",   "Edit15",
    "Edit16",    "Edit17", "Edit18", "Edit19", "Edit20", "ComboBox7", "ComboBox8"};

// The control of an input.
[[nodiscard]] constexpr std::string_view ControlOf(PanelInput input) {
  return kCapturedControls[static_cast<size_t>(input)];
}

// The lumber boxes, written by presets but never read by a design.
inline constexpr std::array<std::string_view, 5> kLumberControls = {
    "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6"};

bool IsCapturedControl(std::string_view control);

class PanelTexts {
 public:
  // The text of a control; empty when it was never set or is not a panel box.
  [[nodiscard]] const std::string& Text(std::string_view control) const;
  // The text of one input of the design.
  [[nodiscard]] const std::string& Input(PanelInput input) const {
    return texts_[static_cast<size_t>(input)];
  }
  // Sets a panel box's text; false when the name is no panel box.
  bool SetText(std::string_view control, std::string text);

 private:
  std::array<std::string, kCapturedControls.size() + kLumberControls.size()> texts_;
};

}  // namespace tavolux
