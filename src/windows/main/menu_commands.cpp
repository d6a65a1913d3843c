// The menu commands that dispatch to the views, the plan sheet, the printer,
// the GIF conversion and the Help windows, and the help notes.
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>

#include "windows/main/help_notes.h"
#include "windows/main/image_view.h"
#include "windows/main/main_window.h"
#include "windows/plans/plans_window.h"
#include "commands/print_command.h"
#include "platform/handler_guard.h"
#include "platform/platform.h"
#include "views/deck_board_detail.h"
#include "views/gusset_detail.h"
#include "views/support_detail.h"

namespace tavolux {

void TForm1::AttachWindows(const CompanionWindows& windows) {
  illustration_ = windows.illustration;
  about_ = windows.about;
  plans_ = windows.plans;
  disconnect(printRequest_);
  if (plans_)
    printRequest_ = connect(plans_, &TForm5::printRequested, this,
                            Guarded(platform_, this, &TForm1::PerformPrint2));
  if (illustration_) illustration_->installEventFilter(this);
}

void TForm1::PerformPrint2() {
  if (MenuItemEnabled("Print2")) Print2Click();
}

void TForm1::TableLayout1Click() {
  TickView(TableLayout1);
  Panel2->hide();
  DrawLayoutView();
  SetStatusText("Table Layout");
}

void TForm1::SupportDetail1Click() {
  TickView(SupportDetail1);
  Panel2->hide();
  Image1->Draw([this](Canvas& canvas) { DrawSupportDetail(state_, Metrics(), canvas); });
  SetStatusText("Support Detail");
}

void TForm1::SeatDetail1Click() {
  TickView(SeatDetail1);
  Panel2->hide();
  Image1->Draw([this](Canvas& canvas) { DrawSeatDetail(state_, Metrics(), canvas); });
  SetStatusText("Seat Detail");
}

void TForm1::TableTopDetail1Click() {
  TickView(TableTopDetail1);
  Panel2->hide();
  Image1->Draw([this](Canvas& canvas) { DrawTableTopDetail(state_, Metrics(), canvas); });
  SetStatusText("Table Top Detail");
}

void TForm1::GussetDetail1Click() {
  TickView(GussetDetail1);
  Panel2->hide();
  Image1->Draw([this](Canvas& canvas) { DrawGussetDetail(state_, Metrics(), canvas); });
  SetStatusText("Gusset Detail");
}

void TForm1::DrawPlans1Click() {
  if (!plans_) return;
  const ViewMetrics metrics = Metrics();
  plans_->RunDrawPlans(ReadPanel(), metrics.cw, metrics.ch, StatusText());
}

void TForm1::DrawPlans3Click() {
  if (MenuItemEnabled("DrawPlans1")) DrawPlans1Click();
}

void TForm1::SaveAsBitmap1Click() {
  if (plans_) plans_->RunSaveAsBitmap(StatusText());
}

void TForm1::ConvertBitmaptoGIF1Click() { ConvertBitmapToGifCommand(platform_, convertMemory_); }

void TForm1::PrintSetup1Click() { RunPrintSetup(platform_, Printer()); }

void TForm1::Print2Click() {
  const ViewMetrics metrics = Metrics();
  RunPrintCommand(state_, ReadPanel(), metrics.cw, metrics.ch, StatusText(), platform_, Printer());
}

void TForm1::Exit1Click() { close(); }

void TForm1::About1Click() { SetStatusText("Help"); }

void TForm1::About2Click() {
  platform_.Beep();
  if (about_) about_->exec();
  SetStatusText("About");
}

void TForm1::Illustration1Click() {
  platform_.Beep();
  Panel2->hide();
  if (QWidget* illustration = illustration_) {
    illustration->setWindowTitle(
        QString::fromStdString(state_.productTitle + "  " + state_.dateText));
    illustration->show();
    illustration->raise();
    illustration->activateWindow();
  }
  Panel2->show();
  SetStatusText("Illustration");
  SetViewItemsEnabled(false);
}

void TForm1::ShowHelpNote(std::string_view menuItem) {
  const HelpNote& note = FindHelpNote(menuItem);
  if (note.setsStatusText) SetStatusText(std::string(note.caption));
  platform_.ShowNote(QString::fromStdString(HelpNoteText(note, state_.imperialUnits)));
}

}  // namespace tavolux
