#pragma once
// The length rows of the design panel and their yellow echo labels: which
// boxes make up each row, and the row's length in feet from the box texts.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace tavolux {

enum class RowUnits {
  feetInchesSixteenths,  // E1 + E2/12 + E3/12/16
  inchesSixteenths,      // E1/12 + E2/12/16
  inches,                // E1/12
};

struct EchoRow {
  std::string_view label;
  RowUnits units;
  std::array<std::string_view, 3> boxes;  // unused places are empty
};

// The thirteen rows: the five length rows, the five member widths, the three
// thicknesses.
inline constexpr std::array<EchoRow, 13> kEchoRows = {{
    {"Label15", RowUnits::inchesSixteenths, {"Edit1", "Edit2", ""}},
    {"Label16", RowUnits::feetInchesSixteenths, {"Edit3", "Edit4", "Edit5"}},
    {"Label17", RowUnits::feetInchesSixteenths, {"Edit6", "Edit7", "Edit8"}},
    {"Label18", RowUnits::inchesSixteenths, {"Edit9", "Edit10", ""}},
    {"Label19", RowUnits::inchesSixteenths, {"Edit11", "Edit12", ""}},
    {"Label20", RowUnits::inches, {"Edit13", "", ""}},
    {"Label21", RowUnits::inches, {"Edit14", "", ""}},
    {"Label22", RowUnits::inches, {"Edit15", "", ""}},
    {"Label23", RowUnits::inches, {"Edit16", "", ""}},
    {"Label24", RowUnits::inches, {"Edit17", "", ""}},
    {"Label31", RowUnits::inches, {"Edit18", "", ""}},
    {"Label35", RowUnits::inches, {"Edit19", "", ""}},
    {"Label39", RowUnits::inches, {"Edit20", "", ""}},
}};

// The row an edit box belongs to; every Edit1..Edit20 has one.
const EchoRow& EchoRowOf(std::string_view box);

// The row's length in feet, its boxes converted first to last (PanelNumber);
// DesignError with the conversion message of the first box that is no number.
double RowFeet(const EchoRow& row, const std::function<std::string(std::string_view)>& textOf);

// The text a length box is refilled with when it is emptied.
inline constexpr const char* kEmptiedBoxText = "0.00000001";

}  // namespace tavolux
