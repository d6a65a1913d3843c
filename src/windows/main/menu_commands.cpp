// The menu commands that dispatch to the views, the plan sheet, the printer,
// the GIF conversion and the Help windows, and the help notes.
#include <QAction>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QPageSize>
#include <QPrinter>
#include <utility>

#include "commands/print_command.h"
#include "design/checked_design.h"
#include "platform/handler_guard.h"
#include "platform/platform.h"
#include "windows/main/help_notes.h"
#include "windows/main/image_view.h"
#include "windows/main/main_window.h"
#include "windows/materials/materials_window.h"
#include "windows/model/model_window.h"
#include "windows/plans/plans_window.h"

namespace tavolux {

void TForm1::AttachWindows(const CompanionWindows& windows) {
  windowMakers_ = {};
  AttachIllustration(windows.illustration);
  about_ = windows.about;
  AttachPlans(windows.plans);
}

void TForm1::AttachWindowMakers(CompanionWindowMakers makers) {
  AttachWindows({});
  windowMakers_ = std::move(makers);
}

void TForm1::AttachIllustration(QWidget* illustration) {
  if (illustration_) illustration_->removeEventFilter(this);
  illustration_ = illustration;
  if (illustration_) illustration_->installEventFilter(this);
}

void TForm1::AttachPlans(TForm5* plans) {
  disconnect(printRequest_);
  plans_ = plans;
  if (plans_)
    printRequest_ = connect(plans_, &TForm5::printRequested, this,
                            Guarded(platform_, this, &TForm1::PrintIfEnabled));
}

QWidget* TForm1::Illustration() {
  if (auto make = std::exchange(windowMakers_.illustration, nullptr)) AttachIllustration(make());
  return illustration_;
}

QDialog* TForm1::About() {
  if (auto make = std::exchange(windowMakers_.about, nullptr)) about_ = make();
  return about_;
}

TForm5* TForm1::Plans() {
  if (auto make = std::exchange(windowMakers_.plans, nullptr)) AttachPlans(make());
  return plans_;
}

void TForm1::PrintIfEnabled() {
  if (MenuItemEnabled(kFilePrintItem)) Print();
}

void TForm1::ShowTableLayout() {
  RefuseBadBoxes();
  TickView(Command::tableLayout);
  designPanel_->hide();
  ShowLayoutView();
}

void TForm1::ShowDetail(Command view,
                        DrawingState (*draw)(const DesignState&, const ViewMetrics&, Canvas&)) {
  TickView(view);
  designPanel_->hide();
  // Drawn again for another size from the state it was drawn from.
  const DesignState drawn = state_;
  image_->Draw([this, draw](Canvas& canvas) { draw(state_, Metrics(), canvas); },
               [this, draw, drawn](Canvas& canvas) { draw(drawn, Metrics(), canvas); });
}

void TForm1::DrawPlans() {
  TForm5* const plans = Plans();
  if (!plans) return;
  RefuseBadBoxes();
  const ViewMetrics metrics = Metrics();
  plans->RunDrawPlans(ReadPanel(), metrics.cw, metrics.ch, StatusText());
}

void TForm1::DrawPlansIfEnabled() {
  if (MenuItemEnabled(kFileDrawPlansItem)) DrawPlans();
}

void TForm1::ShowMaterials() {
  const ViewMetrics metrics = Metrics();
  ComputeCheckedDesign(state_, ReadPanel(), {metrics.cw, metrics.ch});
  auto* window = findChild<MaterialsWindow*>();
  if (!window) window = new MaterialsWindow(platform_, Printer(), this);
  window->ShowDesign(state_.design, state_.imperialUnits,
                     QString::fromStdString(state_.designTitle));
}

void TForm1::ShowThreeDView() {
  const ViewMetrics metrics = Metrics();
  ComputeCheckedDesign(state_, ReadPanel(), {metrics.cw, metrics.ch});
  auto* window = findChild<ModelWindow*>();
  if (!window) window = new ModelWindow(this);
  window->ShowDesign(state_.design, QString::fromStdString(state_.designTitle));
}

void TForm1::SaveAsBitmap() {
  if (TForm5* const plans = Plans()) plans->RunSaveAsBitmap(StatusText());
}

void TForm1::ConvertBitmapToGif() { ConvertBitmapToGifCommand(platform_, convertMemory_); }

void TForm1::PrintSetup() { RunPrintSetup(platform_, Printer()); }

void TForm1::Print() {
  RefuseBadBoxes();
  const ViewMetrics metrics = Metrics();
  RunPrintCommand(state_, ReadPanel(), metrics.cw, metrics.ch, StatusText(), platform_, Printer());
}

void TForm1::ExportPlanBook() {
  RefuseBadBoxes();
  const ViewMetrics metrics = Metrics();
  const bool a4 = Printer().pageLayout().pageSize().id() == QPageSize::A4;
  (void)RunExportBookCommand(state_, ReadPanel(), metrics.cw, metrics.ch, StatusText(),
                             a4 ? BookPaper::a4 : BookPaper::letter, platform_, bookExportMemory_);
}

void TForm1::ShowAbout() {
  platform_.Beep();
  if (QDialog* const about = About()) about->exec();
}

void TForm1::ShowIllustration() {
  platform_.Beep();
  designPanel_->hide();
  if (QWidget* const illustration = Illustration()) {
    illustration->setWindowTitle(
        QString::fromStdString(state_.productTitle + "  " + state_.dateText));
    illustration->show();
    illustration->raise();
    illustration->activateWindow();
  }
  designPanel_->show();
  SetViewItemsEnabled(false);
}

void TForm1::ShowHelpNote(const HelpNote& note) {
  if (note.setsStatusText) SetStatusText(std::string(note.caption));
  platform_.ShowNote(QString::fromStdString(HelpNoteText(note, state_.imperialUnits)));
}

}  // namespace tavolux
