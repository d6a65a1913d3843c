// The one dispatch of the menu table: what each Command does, and the menu
// items found by their object names.
#include <QAction>
#include <stdexcept>

#include "views/deck_board_detail.h"
#include "views/gusset_detail.h"
#include "views/support_detail.h"
#include "windows/main/main_window.h"
#include "windows/main/qt_text.h"

namespace tavolux {

void TForm1::Perform(std::string_view itemName) {
  const MenuRow* row = FindMenuRow(itemName);
  // An unknown name is a programming error and throws before any history step is opened.
  if (!row) throw std::logic_error("no menu item " + std::string(itemName));
  Perform(*row);
}

void TForm1::Perform(const MenuRow& row) {
  // What the command changes on the panel becomes one step of the history.
  const HistoryStep step(*this, QtText(row.caption));
  // There is no default case, so a compiler can warn about a Command that has none here.
  switch (row.command) {
    case Command::none:
      break;
    case Command::drawPlans:
      DrawPlans();
      break;
    case Command::drawPlansIfEnabled:
      DrawPlansIfEnabled();
      break;
    case Command::materials:
      ShowMaterials();
      break;
    case Command::threeDView:
      ShowThreeDView();
      break;
    case Command::saveAsBitmap:
      SaveAsBitmap();
      break;
    case Command::convertToGif:
      ConvertBitmapToGif();
      break;
    case Command::printSetup:
      PrintSetup();
      break;
    case Command::print:
      Print();
      break;
    case Command::exportBook:
      ExportPlanBook();
      break;
    case Command::exit:
      close();
      break;
    case Command::designForm:
      ShowDesignForm();
      break;
    case Command::designPanel:
      ShowDesignPanel();
      break;
    case Command::enableViews:
      EnableViews();
      break;
    case Command::preset:
      // The choice is the index given to PresetItem in the menu table: PresetItem(3) runs the
      // preset at index 3. Reordering the presets therefore changes what each row does.
      RunPreset(kPresetDesigns.at(row.choice));
      break;
    case Command::customDesign:
      StartCustomDesign();
      break;
    case Command::tableLayout:
      ShowTableLayout();
      break;
    case Command::supportDetail:
      // The four detail views differ only in the drawing function; row.command goes along so that
      // TickView can tick the matching item.
      ShowDetail(row.command, DrawSupportDetail);
      break;
    case Command::seatDetail:
      ShowDetail(row.command, DrawSeatDetail);
      break;
    case Command::tableTopDetail:
      ShowDetail(row.command, DrawTableTopDetail);
      break;
    case Command::gussetDetail:
      ShowDetail(row.command, DrawGussetDetail);
      break;
    case Command::about:
      ShowAbout();
      break;
    case Command::illustration:
      ShowIllustration();
      break;
    case Command::helpNote:
      ShowHelpNote(kHelpNotes.at(row.choice));
      break;
    case Command::newDesign:
      NewDesign();
      break;
    case Command::openDesign:
      OpenDesign();
      break;
    case Command::recentDesigns:
      FillRecentDesigns();
      break;
    case Command::saveDesign:
      // The result is dropped on purpose, as nothing after this depends on whether the design was
      // saved.
      static_cast<void>(SaveDesign());
      break;
    case Command::saveDesignAs:
      static_cast<void>(SaveDesignAs());
      break;
    case Command::undo:
      history_->undo();
      break;
    case Command::redo:
      history_->redo();
      break;
    case Command::restoreLastDesign:
      // Qt flips a checkable action before reporting that it was chosen, so isChecked() already
      // gives the new setting.
      designMemory_->SetRestoresLastDesign(MenuItem(row.name)->isChecked());
      break;
  }
  // Comes last, so a row's text replaces any the command set itself, an empty one leaves that in
  // place, and a command that throws never gets here.
  if (!row.statusText.empty()) SetStatusText(std::string(row.statusText));
}

// Ticks the view items of `view`'s command and clears the other views.
void TForm1::TickView(Command view) {
  // Design1 also runs Command::designForm but lacks kViewTick, so for that command only
  // DesignPanel2 is ticked. A command without a kViewTick row clears them all.
  for (const MenuRow& row : kMainMenu)
    if (row.Has(kViewTick)) MenuItem(row.name)->setChecked(row.command == view);
}

// Ticks the preset item of `command` (and `choice`) and clears the others.
void TForm1::TickPreset(Command command, std::size_t choice) {
  // The preset rows share Command::preset and are told apart by choice alone. The custom row keeps
  // the default choice 0, which is why MarkCustom passes 0.
  for (const MenuRow& row : kMainMenu)
    if (row.Has(kPresetTick))
      MenuItem(row.name)->setChecked(row.command == command && row.choice == choice);
}

void TForm1::EnableCommand(Command command, bool enabled) {
  // One command can sit on several rows: Command::print reaches both Print2 and Print1. Separators
  // carry Command::none, and the test of kind keeps them out.
  for (const MenuRow& row : kMainMenu)
    if (row.kind != MenuRowKind::separator && row.command == command)
      Enable(MenuItem(row.name), enabled);
}

void TForm1::SetViewItemsEnabled(bool enabled) {
  // Covers Table Layout and the four details; 3D View and the Details menu itself lack kViewItem
  // and keep their state.
  for (const MenuRow& row : kMainMenu)
    if (row.Has(kViewItem)) Enable(MenuItem(row.name), enabled);
}

}  // namespace tavolux
