#pragma once
// Panel2, the green design panel over the main window's drawing surface: the
// side count, the length, lumber and thickness rows of the row table
// (panel_rows.h) with their live yellow echoes, the board counts, the unit
// buttons and the Design and Close buttons.  It reads and writes its own
// texts and shows its own echoes; what its edits mean to the window it says
// by signals.
//
// With Metric chosen the panel takes millimetres: each length row is one box,
// its first (Edit3 holds the whole table height; the row's other boxes are
// hidden and empty), and the widths and thicknesses are millimetres too.  The
// design is still read in inches (Read converts with design/panel_units.h),
// and switching the units back and forth gives back the texts in inches
// exactly as they were for every row not edited meanwhile.
//
// Numbers are typed and shown with the decimal mark of the window's language
// ("3,5" in German, where "3.5" is taken too); what the panel gives and takes
// as texts (Read, Shown, SetText, Show) always has decimal points, as files
// and tavolux-plan --set have them.
//
// A box whose text is no number shows no error while the user types: it
// gets a red frame, the status bar names its row, and its row's echo keeps
// the last length; RefuseBadBoxes refuses it, naming the row, with the box
// selected.
//
// Event rules: a box's change handler runs on every text change, also when
// the program sets the text (then called by SetText, not by the box's
// signal, so that its failure ends the command that set the text); a list
// marks the design custom only for the user's typing or picking, never when
// the program sets its text; any key pressed in the fifteen length and
// thickness boxes marks it custom too.  Every handler runs through the
// handler guard.
#include <QFrame>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/panel_texts.h"
#include "design/panel_units.h"
#include "design/presets.h"
#include "windows/main/panel_rows.h"

class QComboBox;
class QCompleter;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace tavolux {

class Platform;
struct StockCatalogue;

class DesignPanel : public QFrame {
  Q_OBJECT

 public:
  // The panel over `surface`, its controls at their places with the
  // default texts, imperial; bad boxes are named in `statusBar`.
  DesignPanel(Platform& platform, QStatusBar& statusBar, QWidget* surface);

  // The 23 texts a design reads, in inches whichever units the panel shows.
  [[nodiscard]] PanelTexts Read() const;
  // All 28 boxes: those 23 and the five lumber lists, in inches.
  [[nodiscard]] PanelTexts ReadAll() const;
  // All 28 boxes as they stand, in the units shown (TextUnitsShown).
  [[nodiscard]] PanelTexts Shown() const;
  [[nodiscard]] TextUnits TextUnitsShown() const {
    return imperial_ ? TextUnits::inches : TextUnits::millimetres;
  }
  // A control's text as it stands, in the units shown, as typed.
  [[nodiscard]] QString Text(std::string_view control) const;
  // Sets a control's text, in the units shown, as the program does: a box's
  // change handler runs (and its failure ends the caller); a lumber list
  // shows its width box.
  void SetText(std::string_view control, const std::string& text);
  // As SetText for each text, the texts in inches (a preset's); with Metric
  // chosen each is shown in millimetres, and reads back exactly.
  void SetInchTexts(const std::vector<ControlText>& texts);
  // Writes all 28 boxes (their texts in `units`) and the units shown without
  // running any handler (but unitsChanged), a lumber list reading "custom"
  // giving its place to its width box; every row's echo, a row with a text
  // that is no number left without one.
  void Show(const PanelTexts& boxes, TextUnits units, bool imperial);

  [[nodiscard]] bool Imperial() const { return imperial_; }
  // The lumber lists' sizes: a region's sections (picking one writes its
  // width), or with nullptr each row's nominal sizes as the panel has them
  // by default.  The texts shown stay, so the design does not change.
  void ShowLumberSizes(const StockCatalogue* catalogue);
  // The echo labels of every row, from the boxes as they stand.
  void RefreshEchoes();
  // DesignError naming the row of the first box that is no number, after
  // selecting that box; nothing when every box holds a number.
  void RefuseBadBoxes();

  // The wood the table is built of, as the species table names it, chosen in
  // the panel's wood list (design_panel_wood.cpp).
  [[nodiscard]] std::string Species() const;
  // Chooses a wood by its name or former name in any case; an empty or
  // unknown name chooses the default.  A change emits edited and woodChanged.
  void SetSpecies(const std::string& name);
  QComboBox* WoodList() const { return woodList_; }

  QPushButton* DesignButton() const { return designButton_; }
  QPushButton* CloseButton() const { return closeButton_; }
  // Return and Enter press the Design button (the window's default button)
  // unless another button has the focus, which they then press, or the menu
  // bar is being worked with the keys, which then takes them.
  void ConnectReturnKey(QMainWindow& window);
  // Every row's tooltip (tool_tips.h), in the units shown
  // (metric_tool_tips.h); from then on the tips follow the units
  // (design_panel_tips.cpp).
  void ApplyToolTips();

 signals:
  // The user's own edit of a box, a list or the units: the design is custom.
  void customised();
  // Any change of a box's text, a list typed in or picked from, or the units
  // switched, after the panel has handled it; names the control ("units").
  void edited(const QString& control);
  void unitsChanged(bool imperial);
  // Another wood chosen, by the user or the program.
  void woodChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls of one panel row, at the row's index.
  struct RowControls {
    std::array<QLineEdit*, 3> boxes{};
    QComboBox* list = nullptr;
    QLabel* echo = nullptr;
  };

  // Building (design_panel.cpp).
  void Build();
  void BuildUnitButtons();
  // `placeholder`: the completer each list's line edit starts with.
  void BuildRow(const PanelRow& row, RowControls& controls, QCompleter& placeholder);
  void NoteControls();
  // The wood list under the lumber rows, after the board counts in the Tab
  // order (design_panel_wood.cpp).
  void BuildWoodChoice();
  // The panel's control of that object name (a box, list, caption, echo or
  // button), from the names noted once the panel is built.
  template <typename Control>
  Control* ControlNamed(std::string_view name) const {
    const auto found = controls_.find(name);
    if (found == controls_.end())  // not a control of the panel as built
      return findChild<Control*>(
          QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return qobject_cast<Control*>(found->second);
  }
  // Writes a control's text (a box's with decimal points); no handler runs.
  void Write(std::string_view control, const QString& value);
  // A box's text with decimal points, from the panel's marks; and back.
  [[nodiscard]] std::string MachineText(std::string_view control) const;
  [[nodiscard]] std::string WithDecimalPoints(const QString& typed) const;
  [[nodiscard]] QString WithPanelMarks(std::string_view text) const;
  RowControls& ControlsOf(const PanelRow& row);
  const RowControls& ControlsOf(const PanelRow& row) const;

  // Behaviour (design_panel_behaviour.cpp).
  void ConnectHandlers();
  void SetBoxText(QLineEdit* box, const QString& text);
  void OnBoxChanged(const PanelRow& row, QLineEdit* box);
  void OnLumberPicked(const PanelRow& row);
  void ShowWidthBoxIfCustom(const PanelRow& row);
  void OnUnits(bool imperial);
  // Writes the texts of every box without running any handler.
  void WriteQuietly(const PanelTexts& boxes);
  // The boxes and captions of the units shown: in millimetres a length row's
  // first box spans the row and the others are hidden; the headings name
  // the units (design_panel.cpp).
  void ArrangeUnits();
  // The boxes of the row that hold its texts in the units shown.
  [[nodiscard]] std::span<QLineEdit* const> UsedBoxes(const PanelRow& row) const;
  // The chosen unit button is black and the one the Tab key stops at.
  void SetUnitButtons(QRadioButton* chosen, QRadioButton* other);
  // The row's echo; a row with a box that is no number keeps its echo.
  void ShowEcho(const PanelRow& row);
  // The conversion message of a box whose text is no number.
  [[nodiscard]] std::optional<std::string> BoxProblem(const QLineEdit* box) const;
  void MarkBadBoxes();

  Platform& platform_;
  QStatusBar& statusBar_;
  bool imperial_ = true;
  bool decimalComma_ = false;                    // the window's language writes 3,5
  const StockCatalogue* lumberSizes_ = nullptr;  // the region whose sections the lists offer
  // The panel in inches when Metric was last chosen (or shown from inches),
  // and the millimetres it was shown as: a row or size whose millimetres are
  // still these reads back as those inches exactly.
  PanelTexts inchesAtSwitch_;
  PanelTexts millimetresAtSwitch_;
  QGroupBox* echoFrame_ = nullptr;
  QGroupBox* lengthFrame_ = nullptr;
  QPushButton* designButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QRadioButton* metricButton_ = nullptr;
  QRadioButton* imperialButton_ = nullptr;
  QComboBox* sideCountList_ = nullptr;
  QComboBox* tableDeckCountList_ = nullptr;
  QComboBox* seatDeckCountList_ = nullptr;
  QComboBox* woodList_ = nullptr;
  std::array<RowControls, kPanelRows.size()> rows_{};
  // The named controls by object name, noted once built.
  std::map<std::string, QWidget*, std::less<>> controls_;
  QString badBoxMessage_;        // the status bar's message naming a bad box, while shown
  bool tipsApplied_ = false;     // the tips are set, and follow the units
  bool listTookReturn_ = false;  // Return picked from an open list: it presses no button
};

}  // namespace tavolux
