#include "design/presets.h"

namespace tavolux {

namespace {

constexpr std::string_view kSideTexts[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};

// Every box except the side count, in writing order: control, adult text,
// children's text.
struct PresetBox {
  std::string_view control, adult, children;
};

constexpr PresetBox kPresetBoxes[] = {
    {"Edit1", "1", "1"},          {"Edit2", "8", "0"},          {"Edit3", "2", "1"},
    {"Edit4", "5", "10"},         {"Edit5", "8", "0"},          {"Edit6", "1", "1"},
    {"Edit7", "5", "1"},          {"Edit8", "8", "0"},          {"Edit9", "4", "3"},
    {"Edit10", "12", "8"},        {"Edit11", "0", "0"},         {"Edit12", "8", "8"},
    {"Edit13", "2.5", "2.5"},     {"ComboBox2", "2 X 3", "2 X 3"},
    {"Edit14", "3.5", "2.5"},     {"ComboBox3", "2 X 4", "2 X 3"},
    {"Edit15", "3.5", "2.5"},     {"ComboBox4", "2 X 4", "2 X 3"},
    {"Edit16", "7.25", "5.5"},    {"ComboBox5", "2 X 8", "2 X 6"},
    {"Edit17", "7.25", "5.5"},    {"ComboBox6", "2 X 8", "2 X 6"},
    {"Edit18", "1.5", "1.5"},     {"Edit19", "1.5", "1.5"},     {"Edit20", "1.5", "1.5"},
    {"ComboBox7", "3", "3"},      {"ComboBox8", "1", "1"},
};

}  // namespace

std::vector<ControlText> PresetPanelTexts(const PresetDesign& preset) {
  std::vector<ControlText> texts;
  texts.emplace_back("ComboBox1", kSideTexts[preset.sides]);
  for (const PresetBox& box : kPresetBoxes)
    texts.emplace_back(box.control, preset.adult ? box.adult : box.children);
  return texts;
}

std::vector<ControlText> DefaultPanelTexts() {
  std::vector<ControlText> texts = PresetPanelTexts(kOctagonAdultPreset);
  for (ControlText& t : texts) {
    if (t.first == "Edit17") t.second = "9.25";
    if (t.first == "ComboBox6") t.second = "2 X 10";
  }
  return texts;
}

const PresetDesign* FindPreset(std::string_view titleOrStatus) {
  for (const PresetDesign& p : kPresetDesigns)
    if (p.title == titleOrStatus || p.statusText == titleOrStatus) return &p;
  return nullptr;
}

void ApplyTexts(PanelTexts& panel, const std::vector<ControlText>& texts) {
  for (const ControlText& t : texts) panel.SetText(t.first, std::string(t.second));
}

}  // namespace tavolux
