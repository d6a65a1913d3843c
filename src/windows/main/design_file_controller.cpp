#include "windows/main/design_file_controller.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <QWidget>
#include <utility>

#include "design/panel_units.h"
#include "platform/handler_guard.h"
#include "platform/platform.h"
#include "windows/main/design_panel.h"
#include "windows/main/main_menu.h"
#include "windows/titles/window_titles.h"

namespace tavolux {

namespace {

constexpr const char* kNoRecentDesigns = QT_TRANSLATE_NOOP("Menu", "(none)");

}  // namespace

DesignFileController::Step::Step(DesignFileController& files, QString text)
    : files_(files), text_(std::move(text)) {
  if (files_.stepDepth_++ == 0) files_.RecordEdit(QString());
}

DesignFileController::Step::~Step() {
  if (--files_.stepDepth_ == 0) files_.RecordStep(text_, QString());
}

DesignFileController::DesignFileController(DesignFileWindow window, DesignPanel& panel,
                                           MainMenu& menu, Platform& platform)
    : QObject(&window.widget),
      window_(std::move(window)),
      panel_(panel),
      menu_(menu),
      platform_(platform),
      memory_(platform.UserSettings()) {
  history_ = new QUndoStack(this);
  connect(history_, &QUndoStack::canUndoChanged, this,
          [this](bool can) { menu_.Enable(Command::undo, can); });
  connect(history_, &QUndoStack::canRedoChanged, this,
          [this](bool can) { menu_.Enable(Command::redo, can); });
  connect(history_, &QUndoStack::cleanChanged, this, [this] { ShowDesignPath(); });

  // The user's own edits, after the panel has handled them.
  connect(&panel_, &DesignPanel::edited, this,
          [this](const QString& control) { RecordEdit(control); });
  connect(panel_.DesignButton(), &QPushButton::clicked, this,
          [this] { RecordStep(panel_.DesignButton()->text().trimmed(), QString()); });

  startSnapshot_ = Snapshot();
  recorded_ = startSnapshot_;
  menu_.Action(Command::restoreLastDesign)->setChecked(memory_.RestoresLastDesign());
  if (memory_.RestoresLastDesign())
    if (std::optional<DesignFileContent> last = memory_.LastDesign()) {
      ApplySnapshot(SnapshotOf(*last));
      designNote_ = last->note;
      recorded_ = Snapshot();
    }
}

PanelSnapshot DesignFileController::Snapshot() const {
  PanelSnapshot snapshot;
  snapshot.panel = panel_.Shown();
  snapshot.imperialUnits = panel_.Imperial();
  snapshot.textUnits = panel_.TextUnitsShown();
  snapshot.tickedPreset = menu_.TickedPreset();
  snapshot.statusText = window_.statusText();
  snapshot.species = panel_.Species();
  return snapshot;
}

// The file's texts, in their units: the panel shows them in the units the
// file names (a file in millimetres with imperial units as the same lengths
// in inches).
PanelSnapshot DesignFileController::SnapshotOf(const DesignFileContent& design) const {
  PanelSnapshot snapshot;
  snapshot.panel = design.panel;
  snapshot.textUnits = design.textUnits;
  const PresetDesign* preset = design.preset;
  snapshot.imperialUnits = design.imperialUnits;
  snapshot.species = design.species;
  int index = 0;
  for (const MenuRow& row : kMainMenu) {
    if (!row.Has(kPresetTick)) continue;
    const bool ticked =
        preset ? row.command == Command::preset && &kPresetDesigns.at(row.choice) == preset
               : row.command == Command::customDesign;
    if (ticked) {
      snapshot.tickedPreset = index;
      snapshot.statusText =
          std::string(row.statusText.empty() && preset ? preset->statusText : row.statusText);
    }
    ++index;
  }
  return snapshot;
}

void DesignFileController::ApplySnapshot(const PanelSnapshot& snapshot) {
  const bool wasApplying = applyingSnapshot_;
  applyingSnapshot_ = true;
  panel_.Show(snapshot.panel, snapshot.textUnits, snapshot.imperialUnits);
  panel_.SetSpecies(snapshot.species);
  menu_.SetTickedPreset(snapshot.tickedPreset);
  window_.setStatusText(snapshot.statusText);
  applyingSnapshot_ = wasApplying;
}

void DesignFileController::RecordEdit(const QString& control) {
  if (applyingSnapshot_) return;
  if (stepDepth_ > 0 && !control.isEmpty()) return;
  RecordStep(control.isEmpty() ? QString() : QStringLiteral("Edit %1").arg(control), control);
}

void DesignFileController::RecordStep(const QString& text, const QString& merging) {
  if (applyingSnapshot_) return;
  PanelSnapshot now = Snapshot();
  if (SameDesign(now, recorded_)) {
    recorded_ = std::move(now);
    return;
  }
  if (text.isEmpty()) {  // the panel changed outside any step: it starts one
    recorded_ = std::move(now);
    return;
  }
  history_->push(new DesignStep(text, recorded_, now, merging, [this](const PanelSnapshot& s) {
    ApplySnapshot(s);
    recorded_ = s;
  }));
  recorded_ = std::move(now);
}

DesignFileContent DesignFileController::CurrentDesign() const {
  DesignFileContent design;
  design.panel = panel_.Shown();
  design.textUnits = panel_.TextUnitsShown();
  design.imperialUnits = panel_.Imperial();
  design.note = designNote_;
  design.species = panel_.Species();
  return design;
}

bool DesignFileController::HasUnsavedChanges() const { return !history_->isClean(); }

bool DesignFileController::ConfirmDesignClosed() {
  const QString name = designPath_.isEmpty()
                           ? QString()
                           : QStringLiteral("\"%1\"").arg(QFileInfo(designPath_).fileName());
  return ConfirmUnsavedChanges(platform_, HasUnsavedChanges(), name,
                               [this] { return SaveDesign(); });
}

void DesignFileController::KeepLastDesign() { memory_.KeepLastDesign(CurrentDesign()); }

void DesignFileController::SetRestoresLastDesign(bool restore) {
  memory_.SetRestoresLastDesign(restore);
}

void DesignFileController::NewDesign() {
  if (!ConfirmDesignClosed()) return;
  ApplySnapshot(startSnapshot_);
  designPath_.clear();
  designNote_.clear();
  window_.showDesignPanel();
  RecordStep(QStringLiteral("New Design"), QString());
  history_->setClean();
  ShowDesignPath();
}

void DesignFileController::OpenDesign() {
  if (!ConfirmDesignClosed()) return;
  if (std::optional<OpenedDesign> opened = OpenDesignCommand(platform_, memory_))
    ShowOpenedDesign(*opened);
}

void DesignFileController::OpenDesignFile(const QString& path) {
  const Step step(*this, QStringLiteral("Open Design"));
  if (!ConfirmDesignClosed()) return;
  std::optional<OpenedDesign> opened = tavolux::OpenDesignFile(platform_, memory_, path);
  if (!opened) {
    if (!QFileInfo::exists(path)) memory_.ForgetRecent(path);
    return;
  }
  ShowOpenedDesign(*opened);
}

void DesignFileController::OpenDesignAtStart(const QString& path) {
  RunGuarded(platform_, [this, &path] { OpenDesignFile(path); });
}

// The design opened is drawn as its own command would draw it: a preset's
// texts as that preset, any other as the Design button draws the panel.
void DesignFileController::ShowOpenedDesign(const OpenedDesign& opened) {
  ApplySnapshot(SnapshotOf(opened.content));
  designPath_ = opened.path;
  designNote_ = opened.content.note;
  RecordStep(QStringLiteral("Open Design"), QString());
  history_->setClean();
  ShowDesignPath();
  window_.drawOpened(opened.content.preset);
}

void DesignFileController::FillRecentDesigns() {
  QMenu* menu = menu_.MenuOpening(Command::recentDesigns);
  menu->clear();
  const QStringList recent = memory_.RecentDesigns();
  if (recent.isEmpty())
    menu->addAction(QCoreApplication::translate("Menu", kNoRecentDesigns))->setEnabled(false);
  for (qsizetype i = 0; i < recent.size(); ++i) {
    const QString path = recent[i];
    QAction* item = menu->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
    item->setObjectName(QStringLiteral("RecentDesign%1").arg(i + 1));
    item->setToolTip(path);
    connect(item, &QAction::triggered, this,
            Guarded(platform_, [this, path] { OpenDesignFile(path); }));
  }
}

// A new design's file is named for the design drawn, as its exported files
// are; the status text names it only before anything is drawn (after a
// detail view it names the view: "Gusset Detail").
QString DesignFileController::SuggestedName() const {
  const std::string& title = window_.state.designTitle;
  return SuggestedDesignName(
      QString::fromStdString(title.empty() ? window_.statusText() : title).simplified());
}

bool DesignFileController::SaveDesign() {
  const std::optional<QString> path =
      SaveDesignCommand(platform_, memory_, CurrentDesign(), designPath_, SuggestedName());
  return SavedAs(path);
}

bool DesignFileController::SaveDesignAs() {
  const QString suggestion =
      designPath_.isEmpty() ? SuggestedName() : QFileInfo(designPath_).fileName();
  return SavedAs(SaveDesignAsCommand(platform_, memory_, CurrentDesign(), suggestion));
}

bool DesignFileController::SavedAs(const std::optional<QString>& path) {
  if (!path) return false;
  designPath_ = QFileInfo(*path).absoluteFilePath();
  history_->setClean();
  ShowDesignPath();
  return true;
}

void DesignFileController::ShowDesignPath() {
  const DesignState& state = window_.state;
  const QString title = QStringLiteral("  ") + ShownTitle(state, "   ");
  if (designPath_.isEmpty()) {
    window_.widget.setWindowTitle(title);
    return;
  }
  window_.widget.setWindowTitle(QFileInfo(designPath_).fileName() + QStringLiteral("[*] - ") +
                                title);
  window_.widget.setWindowModified(HasUnsavedChanges());
}

}  // namespace tavolux
