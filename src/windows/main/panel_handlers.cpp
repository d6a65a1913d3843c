// The design panel's live behaviour: the echo of every length row, the lumber
// picks, marking the design custom on the user's own edits, the unit buttons,
// and the Return key pressing the Design button.
//
// Event rules: an edit box's change handler runs on every text change, also
// when the program sets the text (then called by SetBoxText, not by the box's
// signal, so that its failure ends the command that set the text); a combo
// box marks the design custom only for the user's typing (textEdited) or
// picking (activated), never when the program sets its text; any key pressed
// down in the fifteen length and thickness boxes marks it custom too.  Every
// handler is connected through the handler guard.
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

#include "design/checked_real.h"
#include "windows/main/echo_rows.h"
#include "windows/main/main_window.h"
#include "windows/main/widget_colours.h"
#include "windows/main/window_style.h"
#include "measures/convert.h"
#include "measures/lumber.h"
#include "measures/number_text.h"
#include "platform/handler_guard.h"

namespace tavolux {

namespace {

// The boxes whose key presses mark the design custom.
constexpr int kKeyMarkedEdits[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 20};

}  // namespace

void TForm1::ConnectPanelHandlers() {
  void (TForm1::*const editChanges[])() = {
      nullptr,              &TForm1::Edit1Change,  &TForm1::Edit2Change,  &TForm1::Edit3Change,
      &TForm1::Edit4Change, &TForm1::Edit5Change,  &TForm1::Edit6Change,  &TForm1::Edit7Change,
      &TForm1::Edit8Change, &TForm1::Edit9Change,  &TForm1::Edit10Change, &TForm1::Edit11Change,
      &TForm1::Edit12Change, &TForm1::Edit13Change, &TForm1::Edit14Change, &TForm1::Edit15Change,
      &TForm1::Edit16Change, &TForm1::Edit17Change, &TForm1::Edit18Change, &TForm1::Edit19Change,
      &TForm1::Edit20Change};
  for (int n = 1; n <= 20; ++n)
    connect(edits_[n], &QLineEdit::textChanged, this, Guarded(platform_, this, editChanges[n]));
  for (int n : kKeyMarkedEdits) edits_[n]->installEventFilter(this);

  void (TForm1::*const lumberPicks[])() = {&TForm1::ComboBox2Click, &TForm1::ComboBox3Click,
                                           &TForm1::ComboBox4Click, &TForm1::ComboBox5Click,
                                           &TForm1::ComboBox6Click};
  for (int n = 1; n <= 8; ++n) {
    QComboBox* combo = combos_[n];
    // Qt counts a typed text that names a list item as picked once the
    // editing ends, unless that item is already the current one: keep the
    // current item in step with the typing, so that only real picks pick.
    connect(combo->lineEdit(), &QLineEdit::textEdited, this,
            Guarded(platform_, [this, combo](const QString& text) {
              const int index = combo->findText(text);
              if (index >= 0 && index != combo->currentIndex()) combo->setCurrentIndex(index);
              ComboBox1Change();
            }));
    const bool lumber = n >= 2 && n <= 6;
    void (TForm1::*const pick)() = lumber ? lumberPicks[n - 2] : nullptr;
    connect(combo, &QComboBox::activated, this, Guarded(platform_, [this, pick] {
              if (pick) (this->*pick)();
              ComboBox1Change();
            }));
  }

  connect(RadioButton1, &QRadioButton::toggled, this, Guarded(platform_, [this](bool on) {
            if (on) RadioButton1Click();
          }));
  connect(RadioButton2, &QRadioButton::toggled, this, Guarded(platform_, [this](bool on) {
            if (on) RadioButton2Click();
          }));
  connect(BitBtn4, &QPushButton::clicked, this, Guarded(platform_, this, &TForm1::BitBtn4Click));
  connect(BitBtn1, &QPushButton::clicked, this, Guarded(platform_, this, &TForm1::BitBtn1Click));

  // The Design button is the window's default button: Return presses it
  // unless another button has the focus, which it then presses, or the menu
  // bar is being worked with the keys, which then takes it.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, [this, key, shortcut] {
      if (menuBar()->hasFocus()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        shortcut->setEnabled(false);  // the key goes to the menu bar, not here again
        QApplication::sendEvent(menuBar(), &press);
        shortcut->setEnabled(true);
        return;
      }
      if (!Panel2->isVisible()) return;
      auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
      (focused ? focused : BitBtn4)->click();
    });
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == illustration_) {
    if (event->type() == QEvent::Close) SetStatusText("");
    return QMainWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Tab and Backtab move the focus; they never reach the box as key presses.
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab) Edit3KeyDown();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::SetBoxText(QLineEdit* box, const QString& text) {
  if (box->text() == text) return;  // an unchanged text is no change
  {
    const QSignalBlocker quiet(box);
    box->setText(text);
  }
  RowEcho(box);
}

void TForm1::RowEcho(QLineEdit* box) {
  if (box->text().isEmpty()) SetBoxText(box, QString::fromLatin1(kEmptiedBoxText));
  const EchoRow& row = EchoRowOf(box->objectName().toStdString());
  const double feet = RowFeet(row, [this](std::string_view control) {
    return BoxText(control).toStdString();
  });
  ShowEcho(row.label, feet);
}

void TForm1::ShowEcho(std::string_view labelName, double feet) {
  QLabel* label = LabelNamed(labelName);
  label->setText(QString::fromStdString(FormatLength(s(feet), state_.imperialUnits)));
  if (label->parentWidget() != GroupBox1) label->adjustSize();
}

void TForm1::Edit1Change() { RowEcho(edits_[1]); }
void TForm1::Edit2Change() { RowEcho(edits_[2]); }
void TForm1::Edit3Change() { RowEcho(edits_[3]); }
void TForm1::Edit4Change() { RowEcho(edits_[4]); }
void TForm1::Edit5Change() { RowEcho(edits_[5]); }
void TForm1::Edit6Change() { RowEcho(edits_[6]); }
void TForm1::Edit7Change() { RowEcho(edits_[7]); }
void TForm1::Edit8Change() { RowEcho(edits_[8]); }
void TForm1::Edit9Change() { RowEcho(edits_[9]); }
void TForm1::Edit10Change() { RowEcho(edits_[10]); }
void TForm1::Edit11Change() { RowEcho(edits_[11]); }
void TForm1::Edit12Change() { RowEcho(edits_[12]); }
void TForm1::Edit13Change() { RowEcho(edits_[13]); }
void TForm1::Edit14Change() { RowEcho(edits_[14]); }
void TForm1::Edit15Change() { RowEcho(edits_[15]); }
void TForm1::Edit16Change() { RowEcho(edits_[16]); }
void TForm1::Edit17Change() { RowEcho(edits_[17]); }
void TForm1::Edit18Change() { RowEcho(edits_[18]); }
void TForm1::Edit19Change() { RowEcho(edits_[19]); }
void TForm1::Edit20Change() { RowEcho(edits_[20]); }

void TForm1::LumberPick(QComboBox* combo, QLineEdit* widthBox) {
  const std::string size = combo->currentText().toStdString();
  const double widthInches = double(NominalToActualWidth(size)) * 12;
  SetBoxText(widthBox, QString::fromStdString(FormatFixed(widthInches, 8, 2)));
  if (size == "custom") {
    widthBox->show();
    combo->hide();
  }
}

void TForm1::ComboBox2Click() { LumberPick(combos_[2], edits_[13]); }
void TForm1::ComboBox3Click() { LumberPick(combos_[3], edits_[14]); }
void TForm1::ComboBox4Click() { LumberPick(combos_[4], edits_[15]); }
void TForm1::ComboBox5Click() { LumberPick(combos_[5], edits_[16]); }
void TForm1::ComboBox6Click() { LumberPick(combos_[6], edits_[17]); }

void TForm1::ComboBox1Change() {
  for (QAction* item : presetItems_) item->setChecked(false);
  CustomDesignTable1->setChecked(true);
  SetStatusText(std::string(kCustomDesignStatus));
}

void TForm1::Edit3KeyDown() { ComboBox1Change(); }

void TForm1::RadioButton1Click() {
  state_.imperialUnits = false;
  SetUnitButtons(RadioButton1, RadioButton2);
}

void TForm1::RadioButton2Click() {
  state_.imperialUnits = true;
  SetUnitButtons(RadioButton2, RadioButton1);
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
  auto textOf = [this](std::string_view control) { return BoxText(control).toStdString(); };
  for (const char* labelName : {"Label15", "Label16", "Label17", "Label18", "Label19", "Label31",
                                "Label35", "Label39"})
    for (const EchoRow& row : kEchoRows)
      if (row.label == labelName) ShowEcho(row.label, RowFeet(row, textOf));
  for (int i = 0; i < 5; ++i)
    ShowEcho(kEchoRows[5 + i].label,
         NominalToActualWidth(combos_[2 + i]->currentText().toStdString()));
}

}  // namespace tavolux
