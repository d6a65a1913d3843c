// The main window's design files and history: File > New Design, Open
// Design..., the recent designs, Save Design, Save Design As..., a design
// file named at start, the unsaved-changes question, undo and redo of the
// panel, the window title naming the file, and the settings that remember
// them (the recent list, the dialogs' folders, the last design).
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QUndoStack>

#include "design/design_error.h"
#include "platform/handler_guard.h"
#include "platform/platform.h"
#include "windows/main/main_window.h"
#include "windows/main/qt_text.h"

namespace tavolux {

namespace {

constexpr const char* kSettingsOrganisation = "Tavolux";
constexpr const char* kSettingsApplication = "tavolux";
constexpr const char* kRecentMenu = "RecentDesigns1";
constexpr const char* kNoRecentDesigns = "(none)";
constexpr const char* kRestoreItem = "RestoreLastDesign1";
constexpr const char* kUnitsEdit = "units";

// Every box of the panel: the 23 a design reads, then the five lumber lists.
template <typename Visit>
void ForEachBox(Visit visit) {
  for (std::string_view control : kCapturedControls) visit(control);
  for (std::string_view control : kLumberControls) visit(control);
}

}  // namespace

TForm1::HistoryStep::HistoryStep(TForm1& form, QString text) : form_(form), text_(std::move(text)) {
  if (form_.stepDepth_++ == 0) form_.RecordEdit(QString());
}

TForm1::HistoryStep::~HistoryStep() {
  if (--form_.stepDepth_ == 0) form_.RecordStep(text_, QString());
}

void TForm1::StartDesignFiles() {
  settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                          kSettingsOrganisation, kSettingsApplication);
  designMemory_ = std::make_unique<DesignFileMemory>(*settings_);
  history_ = new QUndoStack(this);
  connect(history_, &QUndoStack::canUndoChanged, this,
          [this](bool can) { Enable(MenuItem("Undo1"), can); });
  connect(history_, &QUndoStack::canRedoChanged, this,
          [this](bool can) { Enable(MenuItem("Redo1"), can); });
  connect(history_, &QUndoStack::cleanChanged, this, [this] { ShowDesignPath(); });

  // The user's own edits, after the panel's handlers have run.
  for (const RowControls& controls : rows_)
    for (QLineEdit* box : controls.boxes)
      if (box)
        connect(box, &QLineEdit::textChanged, this, [this, box] { RecordEdit(box->objectName()); });
  std::vector<QComboBox*> lists = {sideCountList_, tableDeckCountList_, seatDeckCountList_};
  for (const RowControls& controls : rows_)
    if (controls.list) lists.push_back(controls.list);
  for (QComboBox* list : lists) {
    connect(list->lineEdit(), &QLineEdit::textEdited, this,
            [this, list] { RecordEdit(list->objectName()); });
    connect(list, &QComboBox::activated, this, [this, list] { RecordEdit(list->objectName()); });
  }
  for (QRadioButton* button : {metricButton_, imperialButton_})
    connect(button, &QRadioButton::toggled, this, [this] { RecordEdit(kUnitsEdit); });
  connect(designButton_, &QPushButton::clicked, this,
          [this] { RecordStep(designButton_->text().trimmed(), QString()); });

  // A tooltip shows only after the pointer has rested on its control for
  // about 0.7 s, and a menu opens only once the event loop runs: both are
  // safely set on the loop's first turn, after the window is shown.
  QMetaObject::invokeMethod(this, &TForm1::FinishUnseenParts, Qt::QueuedConnection);
  startSnapshot_ = Snapshot();
  recorded_ = startSnapshot_;
  MenuItem(kRestoreItem)->setChecked(designMemory_->RestoresLastDesign());
  if (designMemory_->RestoresLastDesign())
    if (std::optional<DesignFileContent> last = designMemory_->LastDesign()) {
      ApplySnapshot(SnapshotOf(*last));
      designNote_ = last->note;
      recorded_ = Snapshot();
    }
}

PanelSnapshot TForm1::Snapshot() const {
  PanelSnapshot snapshot;
  ForEachBox([&](std::string_view control) {
    snapshot.panel.SetText(control, BoxText(control).toStdString());
  });
  snapshot.imperialUnits = state_.imperialUnits;
  int index = 0;
  for (const MenuRow& row : kMainMenu) {
    if (!row.Has(kPresetTick)) continue;
    if (MenuItem(row.name)->isChecked()) snapshot.tickedPreset = index;
    ++index;
  }
  snapshot.statusText = StatusText();
  return snapshot;
}

PanelSnapshot TForm1::SnapshotOf(const DesignFileContent& design) const {
  PanelSnapshot snapshot;
  snapshot.panel = design.panel;
  snapshot.imperialUnits = design.imperialUnits;
  int index = 0;
  for (const MenuRow& row : kMainMenu) {
    if (!row.Has(kPresetTick)) continue;
    const bool ticked = design.preset ? row.command == Command::preset &&
                                            &kPresetDesigns.at(row.choice) == design.preset
                                      : row.command == Command::customDesign;
    if (ticked) {
      snapshot.tickedPreset = index;
      snapshot.statusText = std::string(
          row.statusText.empty() && design.preset ? design.preset->statusText : row.statusText);
    }
    ++index;
  }
  return snapshot;
}

void TForm1::ApplySnapshot(const PanelSnapshot& snapshot) {
  const bool wasApplying = applyingSnapshot_;
  applyingSnapshot_ = true;
  ForEachBox([&](std::string_view control) {
    const QString text = QString::fromStdString(snapshot.panel.Text(control));
    if (control.starts_with("Edit")) {
      auto* box = PanelControl<QLineEdit>(control);
      const QSignalBlocker quiet(box);
      box->setText(text);
    } else {
      WritePanelText(control, text);
    }
  });
  for (const PanelRow& row : kPanelRows) {
    const RowControls& controls = ControlsOf(row);
    if (controls.list && controls.list->currentText() == QStringLiteral("custom")) {
      controls.boxes[0]->show();
      controls.list->hide();
    }
  }
  {
    const QSignalBlocker quietMetric(metricButton_);
    const QSignalBlocker quietImperial(imperialButton_);
    (snapshot.imperialUnits ? imperialButton_ : metricButton_)->setChecked(true);
  }
  state_.imperialUnits = snapshot.imperialUnits;
  if (snapshot.imperialUnits)
    SetUnitButtons(imperialButton_, metricButton_);
  else
    SetUnitButtons(metricButton_, imperialButton_);
  int index = 0;
  for (const MenuRow& row : kMainMenu) {
    if (!row.Has(kPresetTick)) continue;
    MenuItem(row.name)->setChecked(index == snapshot.tickedPreset);
    ++index;
  }
  SetStatusText(snapshot.statusText);
  // A text that is no number leaves its row without an echo; the design
  // names it when it is computed.
  for (const PanelRow& row : kPanelRows) {
    try {
      ShowEcho(row);
    } catch (const DesignError&) {
      ControlsOf(row).echo->clear();
    }
  }
  applyingSnapshot_ = wasApplying;
}

void TForm1::RecordEdit(const QString& control) {
  if (applyingSnapshot_) return;
  if (stepDepth_ > 0 && !control.isEmpty()) return;
  RecordStep(control.isEmpty() ? QString() : QStringLiteral("Edit %1").arg(control), control);
}

void TForm1::RecordStep(const QString& text, const QString& merging) {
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

DesignFileContent TForm1::CurrentDesign() const {
  DesignFileContent design;
  ForEachBox([&](std::string_view control) {
    design.panel.SetText(control, BoxText(control).toStdString());
  });
  design.imperialUnits = state_.imperialUnits;
  design.note = designNote_;
  return design;
}

bool TForm1::HasUnsavedChanges() const { return !history_->isClean(); }

bool TForm1::ConfirmDesignClosed() {
  const QString name = designPath_.isEmpty()
                           ? QString()
                           : QStringLiteral("\"%1\"").arg(QFileInfo(designPath_).fileName());
  return ConfirmUnsavedChanges(platform_, HasUnsavedChanges(), name,
                               [this] { return SaveDesign(); });
}

void TForm1::NewDesign() {
  if (!ConfirmDesignClosed()) return;
  ApplySnapshot(startSnapshot_);
  designPath_.clear();
  designNote_.clear();
  ShowDesignPanel();
  RecordStep(QStringLiteral("New Design"), QString());
  history_->setClean();
  ShowDesignPath();
}

void TForm1::OpenDesign() {
  if (!ConfirmDesignClosed()) return;
  if (std::optional<OpenedDesign> opened = OpenDesignCommand(platform_, *designMemory_))
    ShowOpenedDesign(*opened);
}

void TForm1::OpenDesignFile(const QString& path) {
  const HistoryStep step(*this, QStringLiteral("Open Design"));
  if (!ConfirmDesignClosed()) return;
  std::optional<OpenedDesign> opened = tavolux::OpenDesignFile(platform_, *designMemory_, path);
  if (!opened) {
    if (!QFileInfo::exists(path)) designMemory_->ForgetRecent(path);
    return;
  }
  ShowOpenedDesign(*opened);
}

void TForm1::OpenDesignAtStart(const QString& path) {
  RunGuarded(platform_, [this, &path] { OpenDesignFile(path); });
}

// The design opened is drawn as its own command would draw it: a preset's
// texts as that preset, any other as the Design button draws the panel.
void TForm1::ShowOpenedDesign(const OpenedDesign& opened) {
  ApplySnapshot(SnapshotOf(opened.content));
  designPath_ = opened.path;
  designNote_ = opened.content.note;
  RecordStep(QStringLiteral("Open Design"), QString());
  history_->setClean();
  ShowDesignPath();
  if (opened.content.preset)
    RunPreset(*opened.content.preset);
  else
    OnDesign();
}

void TForm1::FillRecentDesigns() {
  QMenu* menu = findChild<QMenu*>(kRecentMenu);
  menu->clear();
  const QStringList recent = designMemory_->RecentDesigns();
  if (recent.isEmpty()) menu->addAction(QString::fromLatin1(kNoRecentDesigns))->setEnabled(false);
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

bool TForm1::SaveDesign() {
  const std::optional<QString> path =
      SaveDesignCommand(platform_, *designMemory_, CurrentDesign(), designPath_,
                        SuggestedDesignName(QString::fromStdString(StatusText())));
  return SavedAs(path);
}

bool TForm1::SaveDesignAs() {
  const QString suggestion = designPath_.isEmpty()
                                 ? SuggestedDesignName(QString::fromStdString(StatusText()))
                                 : QFileInfo(designPath_).fileName();
  return SavedAs(SaveDesignAsCommand(platform_, *designMemory_, CurrentDesign(), suggestion));
}

bool TForm1::SavedAs(const std::optional<QString>& path) {
  if (!path) return false;
  designPath_ = QFileInfo(*path).absoluteFilePath();
  history_->setClean();
  ShowDesignPath();
  return true;
}

void TForm1::ShowDesignPath() {
  const QString title =
      QString::fromStdString("  " + state_.productTitle + "   " + state_.dateText);
  if (designPath_.isEmpty()) {
    setWindowTitle(title);
    return;
  }
  setWindowTitle(QFileInfo(designPath_).fileName() + QStringLiteral("[*] - ") + title);
  setWindowModified(HasUnsavedChanges());
}

}  // namespace tavolux
