// The design panel's live behaviour: the echo of every length row, the lumber
// picks, marking the design custom on the user's own edits, the unit buttons,
// and the Return key pressing the Design button.
//
// A box whose text is no number shows no error while the user types: it gets
// a red frame, the status bar names its row, and its row's echo keeps the
// last length; the commands that compute from the panel refuse it, naming
// the row, with the box selected.
//
// Event rules: an edit box's change handler runs on every text change, also
// when the program sets the text (then called by SetBoxText, not by the box's
// signal, so that its failure ends the command that set the text); a combo
// box marks the design custom only for the user's typing (textEdited) or
// picking (activated), never when the program sets its text; any key pressed
// down in the fifteen length and thickness boxes marks it custom too.  Every
// handler is connected through the handler guard.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <vector>

#include <QStatusBar>
#include <optional>
#include <utility>

#include "design/checked_real.h"
#include "design/design_error.h"
#include "design/panel_numbers.h"
#include "measures/convert.h"
#include "measures/lumber.h"
#include "measures/number_text.h"
#include "platform/handler_guard.h"
#include "windows/main/main_window.h"
#include "windows/main/panel_rows.h"
#include "windows/main/qt_text.h"
#include "windows/main/widget_colours.h"
#include "windows/main/window_style.h"

namespace tavolux {

void TForm1::ConnectPanelHandlers() {
  for (const PanelRow& row : kPanelRows) {
    const RowControls& controls = ControlsOf(row);
    for (QLineEdit* box : controls.boxes) {
      if (!box) continue;
      connect(box, &QLineEdit::textChanged, this,
              Guarded(platform_, [this, &row, box] { OnBoxChanged(row, box); }));
      if (KeysMarkCustom(row)) box->installEventFilter(this);
    }
  }

  const auto lumberRowOf = [this](const QComboBox* list) -> const PanelRow* {
    for (const PanelRow& row : kPanelRows)
      if (ControlsOf(row).list == list) return &row;
    return nullptr;
  };
  std::vector<QComboBox*> lists = {sideCountList_, tableDeckCountList_, seatDeckCountList_};
  for (const RowControls& controls : rows_)
    if (controls.list) lists.push_back(controls.list);
  for (QComboBox* combo : lists) {
    combo->view()->installEventFilter(this);
    // Qt counts a typed text that names a list item as picked once the
    // editing ends, unless that item is already the current one: keep the
    // current item in step with the typing, so that only real picks pick.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            Guarded(platform_, [this, combo](const QString& text) {
              const int index = combo->findText(text);
              if (index >= 0 && index != combo->currentIndex()) combo->setCurrentIndex(index);
              MarkCustom();
            }));
    const PanelRow* lumberRow = lumberRowOf(combo);
    connect(combo, &QComboBox::activated, this, Guarded(platform_, [this, lumberRow] {
              if (lumberRow) OnLumberPicked(*lumberRow);
              MarkCustom();
            }));
  }

  connect(metricButton_, &QRadioButton::toggled, this, Guarded(platform_, [this](bool on) {
            if (on) OnMetric();
          }));
  connect(imperialButton_, &QRadioButton::toggled, this, Guarded(platform_, [this](bool on) {
            if (on) OnImperial();
          }));
  connect(designButton_, &QPushButton::clicked, this, Guarded(platform_, this, &TForm1::OnDesign));
  connect(closeButton_, &QPushButton::clicked, this, Guarded(platform_, this, &TForm1::OnClose));
  ConnectDesignKeys();
}

// The Design button is the window's default button: Return presses it
// unless another button has the focus, which it then presses, or the menu
// bar is being worked with the keys, which then takes it.
void TForm1::ConnectDesignKeys() {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, [this, key, shortcut] {
      if (std::exchange(listTookReturn_, false)) return;  // it picked from an open list
      if (menuBar()->hasFocus()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        shortcut->setEnabled(false);  // the key goes to the menu bar, not here again
        QApplication::sendEvent(menuBar(), &press);
        shortcut->setEnabled(true);
        return;
      }
      if (!designPanel_->isVisible()) return;
      auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
      (focused ? focused : designButton_)->click();
    });
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // An open list takes Return and Enter before the window's shortcut sees
  // them: it closes on the key and picks, and the shortcut must not press.
  if (event->type() == QEvent::ShortcutOverride && qobject_cast<QAbstractItemView*>(watched)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        static_cast<QWidget*>(watched)->isVisible()) {
      listTookReturn_ = true;
      QTimer::singleShot(0, this, [this] { listTookReturn_ = false; });
    }
    return QMainWindow::eventFilter(watched, event);
  }
  if (watched == illustration_) {
    if (event->type() == QEvent::Close) SetStatusText("");
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Tab and Backtab move the focus; they never reach the box as key presses.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) MarkCustom();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::SetBoxText(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;  // an unchanged text is no change
  {
    const QSignalBlocker quiet(box);
    box->setText(text);
  }
  OnBoxChanged(*RowOfBox(box->objectName().toStdString()), box);
}

void TForm1::OnBoxChanged(const PanelRow& row, QLineEdit* box) {
  if (box->text().isEmpty()) {
    SetBoxText(box, QString::fromLatin1(kEmptiedBoxText));  // echoes the row
    box->selectAll();  // what is typed next replaces the refill
    return;
  }
  MarkBadBoxes();
  ShowEcho(row);
}

std::optional<std::string> TForm1::BoxProblem(const QLineEdit* box) const {
  try {
    static_cast<void>(PanelNumber(box->text().toStdString()));
    return std::nullopt;
  } catch (const DesignError& problem) {
    return problem.what();
  }
}

void TForm1::MarkBadBoxes() {
  QString firstProblem;
  for (const PanelRow& row : kPanelRows)
    for (QLineEdit* box : ControlsOf(row).boxes) {
      if (!box) continue;
      const std::optional<std::string> problem = BoxProblem(box);
      SetBoxFrame(box, problem ? std::optional<QColor>(kBadBoxRed) : std::nullopt);
      if (problem && firstProblem.isEmpty())
        firstProblem = QtText(row.title) + ": " + QString::fromStdString(*problem);
    }
  if (!firstProblem.isEmpty()) {
    statusBar_->showMessage(firstProblem);
  } else if (!statusBar_->currentMessage().isEmpty() &&
             statusBar_->currentMessage() == badBoxMessage_) {
    statusBar_->clearMessage();
  }
  badBoxMessage_ = firstProblem;
}

void TForm1::RefuseBadBoxes() {
  for (const PanelRow& row : kPanelRows)
    for (QLineEdit* box : ControlsOf(row).boxes) {
      if (!box) continue;
      if (const std::optional<std::string> problem = BoxProblem(box)) {
        box->setFocus();
        box->selectAll();
        throw DesignError(std::string(row.title) + ": " + *problem);
      }
    }
}

void TForm1::ShowEcho(const PanelRow& row) {
  for (const QLineEdit* box : ControlsOf(row).boxes)
    if (box && BoxProblem(box)) return;  // marked; the echo keeps the last length
  const double feet =
      RowFeet(row, [this](std::string_view control) { return BoxText(control).toStdString(); });
  QLabel* label = ControlsOf(row).echo;
  label->setText(QString::fromStdString(FormatLength(s(feet), state_.imperialUnits)));
  if (label->parentWidget() != echoFrame_) label->adjustSize();
}

void TForm1::OnLumberPicked(const PanelRow& row) {
  const RowControls& controls = ControlsOf(row);
  const std::string size = controls.list->currentText().toStdString();
  const double widthInches = double(NominalToActualWidth(size)) * 12;
  SetBoxText(controls.boxes[0], QString::fromStdString(FormatFixed(widthInches, 8, 2)));
  ShowWidthBoxIfCustom(row);
}

// The custom-width box shows beside its list while the list reads "custom";
// the list stays, so that a nominal size can be picked again.
void TForm1::ShowWidthBoxIfCustom(const PanelRow& row) {
  const RowControls& controls = ControlsOf(row);
  controls.boxes[0]->setVisible(controls.list->currentText() == QtText(kCustomSize));
}

void TForm1::MarkCustom() {
  TickPreset(Command::customDesign, 0);
  SetStatusText(std::string(kCustomDesignStatus));
}

void TForm1::OnMetric() {
  state_.imperialUnits = false;
  SetUnitButtons(metricButton_, imperialButton_);
  RefreshInputEchoes();
}

void TForm1::OnImperial() {
  state_.imperialUnits = true;
  SetUnitButtons(imperialButton_, metricButton_);
  RefreshInputEchoes();
}

// The chosen unit button is black and the one the Tab key stops at; the
// other takes the panel's green and is passed over.
void TForm1::SetUnitButtons(QRadioButton* chosen, QRadioButton* other) {
  SetBackground(other, kPanelGreen);
  SetBackground(chosen, kChosenUnitBlack);
  chosen->setFocusPolicy(Qt::StrongFocus);
  other->setFocusPolicy(Qt::ClickFocus);
}

void TForm1::RefreshInputEchoes() {
  for (const PanelRow& row : kPanelRows) ShowEcho(row);
}

}  // namespace tavolux
