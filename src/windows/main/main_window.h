#pragma once
// TForm1, the main window: the drawing surface Image1, the status bar, the
// green design panel Panel2 with its live echoes, and the menu bar with every
// command.  The panel is built from its table of rows (panel_rows.h) and the
// menu bar from the menu table (menu_table.h), whose items all go through
// one dispatch, Perform.  The window owns the one DesignState of the run;
// every design command reads the panel's 23 captured texts and the window
// metrics when it runs.  Handlers let their failures (DesignError and the like) propagate;
// every connection to a handler goes through the handler guard
// (platform/handler_guard.h), which shows the failure's error box.
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "commands/convert_command.h"
#include "commands/design_file_commands.h"
#include "commands/export_book_command.h"
#include "design/design_state.h"
#include "design/panel_texts.h"
#include "design/presets.h"
#include "drawing/conventions.h"
#include "views/table_layout.h"
#include "windows/main/design_history.h"
#include "windows/main/menu_table.h"
#include "windows/main/panel_rows.h"
#include "windows/plans/plans_window.h"

class QAction;
class QComboBox;
class QCompleter;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSettings;
class QStatusBar;
class QUndoStack;

namespace tavolux {

class ImageView;
class Platform;

// The windows the menu opens, created after the main window.
struct CompanionWindows {
  QWidget* illustration = nullptr;  // TForm2, shown modeless
  QDialog* about = nullptr;         // TAboutBox, shown modally
  TForm5* plans = nullptr;
};

// The makers of those windows: each makes its window (which it keeps) when
// the window is first needed, so that the main window shows without them.
struct CompanionWindowMakers {
  std::function<QWidget*()> illustration;
  std::function<QDialog*()> about;
  std::function<TForm5*()> plans;
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(Platform& platform, QWidget* parent = nullptr);
  ~TForm1() override;

  // The Help windows and the Plans window; closing the illustration window
  // empties the status text, the Plans window's Print button prints.  A
  // command whose window is not attached shows no window.
  void AttachWindows(const CompanionWindows& windows);
  // As AttachWindows, each window made by its maker when a command first
  // needs it; a window without a maker is never shown.
  void AttachWindowMakers(CompanionWindowMakers makers);

  DesignState& State() { return state_; }
  // The 23 captured panel texts, as they stand now.
  PanelTexts ReadPanel() const;
  // CW, CH and SB as they stand now.
  ViewMetrics Metrics() const;
  // The printer of the run, at its own resolution: a page is laid out in
  // printer pixels.
  QPrinter& Printer();
  ImageView& Image() { return *image_; }

  // The enabled state a menu item was last given (a hidden item keeps it).
  bool MenuItemEnabled(std::string_view itemName) const;

  // The text of the status bar's first panel.
  std::string StatusText() const;
  void SetStatusText(const std::string& text);
  // Enables or disables the menu item with that object name.
  void SetMenuItemEnabled(std::string_view itemName, bool enabled);

  // Performs the menu item (or, for a menu, what its opening does) with that
  // object name, as if chosen; its failure propagates to the caller.
  void Perform(std::string_view itemName);
  // The one dispatch of the menu table: the row's command, then its status text.
  void Perform(const MenuRow& row);

  // The design panel's buttons.
  void OnDesign();
  void OnClose();
  // The echo labels of every row, from the boxes as they stand.
  void RefreshInputEchoes();
  void RunPreset(const PresetDesign& preset);

  // Design files (design_file_menu.cpp).  A file named at start (tavolux
  // FILE.tavolux) is opened and drawn; its refusal is shown in an error box.
  void OpenDesignAtStart(const QString& path);
  // The design file in hand; empty while the design has none.
  const QString& DesignPath() const { return designPath_; }
  // The panel's history: every step undoable, clean while nothing is unsaved.
  QUndoStack& History() { return *history_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the main window ends the program: the windows it opened close
  // with it.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The controls of one panel row (panel_rows.h), at the row's index.
  struct RowControls {
    std::array<QLineEdit*, 3> boxes{};
    QComboBox* list = nullptr;
    QLabel* echo = nullptr;
  };

  void FormCreate();
  void BuildDesignPanel();
  // `placeholder`: the completer each list's line edit starts with (design_panel.cpp).
  void BuildPanelRow(const PanelRow& row, RowControls& controls, QCompleter& placeholder);
  void BuildUnitButtons();
  void BuildMainMenu();
  void ConnectPanelHandlers();
  void ConnectDesignKeys();

  // Panel handlers.
  void OnBoxChanged(const PanelRow& row, QLineEdit* box);
  void OnLumberPicked(const PanelRow& row);
  void ShowWidthBoxIfCustom(const PanelRow& row);
  void MarkCustom();
  void OnMetric();
  void OnImperial();

  // The program sets a box's text; when it changes, the box's change
  // handler runs here, so that its failure ends the caller.
  void SetBoxText(QLineEdit* box, const QString& text);
  // The row's echo; a row with a box that is no number keeps its echo.
  void ShowEcho(const PanelRow& row);
  // The conversion message of a box whose text is no number; nothing for a number.
  std::optional<std::string> BoxProblem(const QLineEdit* box) const;
  // Frames every box that is no number in red and names the first one's row
  // in the status bar.
  void MarkBadBoxes();
  // DesignError naming the row of the first box that is no number, after
  // selecting that box; nothing when every box holds a number.
  void RefuseBadBoxes();
  // The program sets a panel control's text, as SetBoxText for a box.
  void SetPanelText(std::string_view control, const std::string& text);
  // Writes a control's text; before the handlers are connected, none runs.
  void WritePanelText(std::string_view control, const QString& value);
  void SetUnitButtons(QRadioButton* chosen, QRadioButton* other);
  RowControls& ControlsOf(const PanelRow& row);

  // The companion windows; each is made and attached here when first needed.
  void AttachIllustration(QWidget* illustration);
  void AttachPlans(TForm5* plans);
  QWidget* Illustration();
  QDialog* About();
  TForm5* Plans();

  // Menu commands.
  void DrawPlans();
  void DrawPlansIfEnabled();
  void ShowMaterials();
  void ShowThreeDView();
  void SaveAsBitmap();
  void ConvertBitmapToGif();
  void PrintSetup();
  void Print();
  void ExportPlanBook();
  // File > Print as another control performs it: only while it is enabled.
  void PrintIfEnabled();
  void ShowDesignForm();
  void ShowDesignPanel();
  void EnableViews();
  void StartCustomDesign();
  void ShowTableLayout();
  void ShowDetail(Command view,
                  DrawingState (*draw)(const DesignState&, const ViewMetrics&, Canvas&));
  void ShowAbout();
  void ShowIllustration();
  void ShowHelpNote(const HelpNote& note);

  void TickView(Command view);
  void TickPreset(Command command, std::size_t choice);
  void EnableCommand(Command command, bool enabled);
  void SetViewItemsEnabled(bool enabled);
  void Enable(QAction* item, bool enabled);
  void ClearImage();
  // Computes the design and draws the layout; a preset's command keeps its title.
  void ShowLayoutView(bool keepTitle = false);

  QString BoxText(std::string_view control) const;
  QAction* MenuItem(std::string_view itemName) const;
  // The panel's control of that object name (a box, list, caption, echo or
  // button), from the names noted once the panel is built.
  template <typename Control>
  Control* PanelControl(std::string_view name) const {
    const auto found = panelControls_.find(name);
    if (found == panelControls_.end())  // not a control of the panel as built
      return findChild<Control*>(
          QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return qobject_cast<Control*>(found->second);
  }
  void NotePanelControls();
  // What the first paint does not show, set on the event loop's first turn
  // after the window is shown: the tooltips and the pictures inside the menus.
  void FinishUnseenParts();

  // Design files and the history (design_file_menu.cpp).
  // What a command changes on the panel, from its making to its end, becomes
  // one step of the history; steps within a step add nothing of their own.
  class HistoryStep {
   public:
    HistoryStep(TForm1& form, QString text);
    ~HistoryStep();
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;

   private:
    TForm1& form_;
    QString text_;
  };
  void StartDesignFiles();
  // Every panel row's and menu item's tooltip (tool_tips.h).
  void ApplyToolTips();
  [[nodiscard]] PanelSnapshot Snapshot() const;
  [[nodiscard]] PanelSnapshot SnapshotOf(const DesignFileContent& design) const;
  void ApplySnapshot(const PanelSnapshot& snapshot);
  void RecordEdit(const QString& control);
  void RecordStep(const QString& text, const QString& merging);
  [[nodiscard]] DesignFileContent CurrentDesign() const;
  [[nodiscard]] bool HasUnsavedChanges() const;
  // The unsaved-changes question; true when the design in hand may go.
  [[nodiscard]] bool ConfirmDesignClosed();
  void NewDesign();
  void OpenDesign();
  void OpenDesignFile(const QString& path);
  void ShowOpenedDesign(const OpenedDesign& opened);
  void FillRecentDesigns();
  bool SaveDesign();
  bool SaveDesignAs();
  bool SavedAs(const std::optional<QString>& path);
  // The window title: the Parts' own, after the file's name when one is open.
  void ShowDesignPath();

  Platform& platform_;
  DesignState state_;
  QPointer<QWidget> illustration_;
  QPointer<QDialog> about_;
  QPointer<TForm5> plans_;
  CompanionWindowMakers windowMakers_;    // of the windows not yet made
  QMetaObject::Connection printRequest_;  // the Plans window's Print to File > Print
  std::unique_ptr<QPrinter> printer_;
  ConvertCommandMemory convertMemory_;
  BookExportMemory bookExportMemory_;

  // Client area.
  ImageView* image_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
  std::array<QLabel*, 2> statusPanels_{};

  // The menu bar's items and menus, at their rows' places in the menu table.
  std::array<QAction*, kMainMenu.size()> menuItems_{};
  // The panel's named controls by object name.
  std::map<std::string, QWidget*, std::less<>> panelControls_;

  // Design panel.
  QFrame* designPanel_ = nullptr;
  QGroupBox* echoFrame_ = nullptr;
  QGroupBox* lengthFrame_ = nullptr;
  QPushButton* designButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QRadioButton* metricButton_ = nullptr;
  QRadioButton* imperialButton_ = nullptr;
  QComboBox* sideCountList_ = nullptr;
  QComboBox* tableDeckCountList_ = nullptr;
  QComboBox* seatDeckCountList_ = nullptr;
  std::array<RowControls, kPanelRows.size()> rows_{};
  QString badBoxMessage_;        // the status bar's message naming a bad box, while shown
  bool listTookReturn_ = false;  // Return picked from an open list: it presses no button

  // Design files and the history.
  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<DesignFileMemory> designMemory_;
  QUndoStack* history_ = nullptr;
  PanelSnapshot startSnapshot_;  // the panel as the window starts, for New Design
  PanelSnapshot recorded_;       // the panel as the history last saw it
  bool applyingSnapshot_ = false;
  int stepDepth_ = 0;
  QString designPath_;
  std::string designNote_;
};

}  // namespace tavolux
