// The commands that compute a design or bring the design panel back: the
// Design button, the eight presets, Custom Design Table, the Pre-Settings
// menu's opening, Design Form, Design Panel and Close.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QMenu>

#include <memory>

#include "design/checked_design.h"
#include "design/design_error.h"
#include "drawing/conventions.h"
#include "measures/number_text.h"
#include "platform/platform.h"
#include "views/table_layout.h"
#include "windows/main/image_view.h"
#include "windows/main/main_window.h"

namespace tavolux {

void TForm1::OnDesign() {
  EnableCommand(Command::drawPlansIfEnabled, true);
  EnableCommand(Command::materials, true);
  if (MenuItem(kOctagonAdultPreset.menuItem)->isChecked()) {
    RunPreset(kOctagonAdultPreset);
    return;
  }
  auto sideCountText = [this] { return sideCountList_->currentText().toStdString(); };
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
  if (const std::string text = sideCountText(); sideCount(text) < kFewestPolygonSides) {
    platform_.ShowInformation(QString::fromStdString(
        "Sorry! You selected " + text + " sides but this program has a minimum 3 side limit."));
    state_.design.sideCount = kFewestPolygonSides;
    SetPanelText("ComboBox1", std::to_string(kFewestPolygonSides));
  }
  RefuseBadBoxes();
  EnableCommand(Command::print, true);
  designPanel_->hide();
  ShowLayoutView();
}

void TForm1::OnClose() { close(); }

// The layout of the panel's design.  Before it draws, the command decides
// what the drawing shows: the design's identity from the status text in
// force, its title unless a preset's is kept, and the commands a drawn
// design enables; afterwards the plan's rings as drawn are the radius a
// later sheet of this computation scales from.  Drawn again for another
// size, it is computed again from the same texts, for that size, on a copy
// of the state as the command left it, so that only the picture changes.
void TForm1::ShowLayoutView(bool keepTitle) {
  const ViewMetrics metrics = Metrics();
  const PanelTexts panel = ReadPanel();
  ComputeCheckedDesign(state_, panel, {metrics.cw, metrics.ch});
  state_.designId = LayoutDesignId(
      StatusText(), [this] { return platform_.RandomBelow(static_cast<int>(kDesignNumberBound)); });
  if (!keepTitle) state_.designTitle = LayoutDesignTitle(state_.design.sideCount);
  for (std::string_view item : kLayoutEnabledItems) SetMenuItemEnabled(item, true);
  const DesignState drawn = state_;
  state_.design.layoutCornerRadius = LayoutRingRadius(drawn, metrics);
  image_->Draw(
      [drawn, metrics](Canvas& canvas) { tavolux::DrawLayoutView(drawn, metrics, canvas); },
      [this, drawn, panel](Canvas& canvas) {
        DesignState again = drawn;
        const ViewMetrics now = Metrics();
        ComputeCheckedDesign(again, panel, {now.cw, now.ch});
        tavolux::DrawLayoutView(again, now, canvas);
      });
}

void TForm1::RunPreset(const PresetDesign& preset) {
  TickPreset(Command::preset, static_cast<std::size_t>(&preset - kPresetDesigns.data()));
  SetStatusText(std::string(preset.statusText));
  EnableCommand(Command::print, true);
  state_.designTitle = preset.title;
  for (const ControlText& box : PresetPanelTexts(preset))
    SetPanelText(box.first, std::string(box.second));
  designPanel_->hide();
  ShowLayoutView(true);
}

void TForm1::StartCustomDesign() {
  TickPreset(Command::customDesign, 0);
  ClearImage();
  designPanel_->show();
}

void TForm1::EnableViews() {
  Enable(MenuItem(kDetailsMenu), true);
  SetViewItemsEnabled(true);
}

void TForm1::ClearImage() {
  const auto clear = [this](Canvas& canvas) {
    const QRect outer = frameGeometry();
    tavolux::ClearImage(canvas, outer.width(), outer.height());
  };
  image_->Draw(clear, clear);
}

void TForm1::ShowDesignForm() {
  TickView(Command::designForm);
  ShowDesignPanel();
}

void TForm1::ShowDesignPanel() {
  ClearImage();
  designPanel_->show();
  SetViewItemsEnabled(false);
}

}  // namespace tavolux
