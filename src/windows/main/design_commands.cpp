// The commands that compute a design or bring the design panel back: the
// Design button, the eight presets, Custom Design Table, the Pre-Settings
// menu's opening, Design Form, Design Panel and Close.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QMenu>

#include "design/compute_design.h"
#include "design/design_error.h"
#include "windows/main/image_view.h"
#include "windows/main/main_window.h"
#include "measures/number_text.h"
#include "platform/platform.h"
#include "views/side_section.h"
#include "views/table_layout.h"

namespace tavolux {

namespace {

constexpr int kFewestSides = 3;

}  // namespace

void TForm1::BitBtn4Click() {
  Enable(DrawPlans3, true);
  if (PresetItem(kOctagonAdultPreset)->isChecked()) {
    N8SideOctagonAdultTable1Click();
    return;
  }
  auto sideCountText = [this] { return combos_[1]->currentText().toStdString(); };
  auto sideCount = [](const std::string& text) {
    if (auto count = ParseInteger(text)) return *count;
    throw DesignError(NotAnIntegerMessage(text));
  };
  if (const std::string text = sideCountText(); sideCount(text) > kMaxPolygonSides) {
    platform_.ShowInformation(QString::fromStdString(
        "Sorry! You selected " + text + " sides but this program has a maximum 15 side limit."));
    state_.design.sideCount = kMaxPolygonSides;
    SetPanelText("ComboBox1", std::to_string(kMaxPolygonSides));
  }
  if (const std::string text = sideCountText(); sideCount(text) < kFewestSides) {
    platform_.ShowInformation(QString::fromStdString(
        "Sorry! You selected " + text + " sides but this program has a minimum 3 side limit."));
    state_.design.sideCount = kFewestSides;
    SetPanelText("ComboBox1", std::to_string(kFewestSides));
  }
  Enable(Print2, true);
  Enable(Print1, true);
  Panel2->hide();
  DrawLayoutView();
}

void TForm1::BitBtn1Click() { close(); }

void TForm1::DrawLayoutView() {
  const ViewMetrics metrics = Metrics();
  ComputeDesign(state_, ReadPanel(), metrics.cw, metrics.ch);
  Image1->Draw([this](Canvas& canvas) {
    DrawTableLayout(state_, Metrics(), canvas, *this);
    DrawSideSection(state_, Metrics(), canvas);
  });
}

QAction* TForm1::PresetItem(const PresetDesign& preset) const {
  return presetItems_[static_cast<std::size_t>(&preset - kPresetDesigns.data())];
}

void TForm1::TickPreset(QAction* item) {
  for (QAction* preset : presetItems_) preset->setChecked(preset == item);
  CustomDesignTable1->setChecked(item == CustomDesignTable1);
}

void TForm1::RunPreset(const PresetDesign& preset) {
  TickPreset(PresetItem(preset));
  SetStatusText(std::string(preset.statusText));
  Enable(Print2, true);
  Enable(Print1, true);
  state_.designTitle = preset.title;
  state_.presetRunning = true;
  // An echo of a row whose other box still holds a text that is no number
  // fails while the boxes are filled; the flag must not outlive the command.
  try {
    for (const ControlText& box : PresetPanelTexts(preset))
      SetPanelText(box.first, std::string(box.second));
    Panel2->hide();
    DrawLayoutView();
  } catch (...) {
    state_.presetRunning = false;
    throw;
  }
  state_.presetRunning = false;
}

void TForm1::N5SidePentagonAdultTable1Click() { RunPreset(kPresetDesigns[0]); }
void TForm1::N6SideHexagonAdultTable1Click() { RunPreset(kPresetDesigns[1]); }
void TForm1::N7SideHeptagonAdultTable1Click() { RunPreset(kPresetDesigns[2]); }
void TForm1::N8SideOctagonAdultTable1Click() { RunPreset(kPresetDesigns[3]); }
void TForm1::N1Click() { RunPreset(kPresetDesigns[4]); }
void TForm1::N6SideHexagonChildrensTable1Click() { RunPreset(kPresetDesigns[5]); }
void TForm1::N7SideHeptagonChildrensTable1Click() { RunPreset(kPresetDesigns[6]); }
void TForm1::N8SideOctagonChildrensTable1Click() { RunPreset(kPresetDesigns[7]); }

void TForm1::CustomDesignTable1Click() {
  TickPreset(CustomDesignTable1);
  ClearImage();
  Panel2->show();
  SetStatusText(std::string(kCustomDesignStatus));
}

void TForm1::PreSettings1Click() {
  Enable(Details1->menuAction(), true);
  SetViewItemsEnabled(true);
}

void TForm1::SetViewItemsEnabled(bool enabled) {
  for (QAction* item : {TableLayout1, SupportDetail1, SeatDetail1, TableTopDetail1, GussetDetail1})
    Enable(item, enabled);
}

void TForm1::TickView(QAction* item) {
  for (QAction* view :
       {DesignPanel2, TableLayout1, SupportDetail1, SeatDetail1, TableTopDetail1, GussetDetail1})
    view->setChecked(view == item);
}

void TForm1::ClearImage() {
  const QRect outer = frameGeometry();
  Image1->Draw([&outer](Canvas& canvas) { tavolux::ClearImage(canvas, outer.width(), outer.height()); });
}

void TForm1::DesignPanel2Click() {
  TickView(DesignPanel2);
  DesignPanel1Click();
  SetStatusText("Design Panel");
}

void TForm1::DesignPanel1Click() {
  ClearImage();
  Panel2->show();
  SetViewItemsEnabled(false);
}

}  // namespace tavolux
