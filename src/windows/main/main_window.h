#pragma once
// TForm1, the main window: the drawing surface Image1, the status bar, the
// green design panel Panel2 with its live echoes, and the menu bar with every
// command.  The window owns the one DesignState of the run; every design
// command reads the panel's 23 captured texts and the window metrics when it
// runs.  Handlers let their failures (DesignError and the like) propagate;
// every connection to a handler goes through the handler guard
// (platform/handler_guard.h), which shows the failure's error box.
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <string>

#include "design/design_state.h"
#include "design/panel_texts.h"
#include "design/presets.h"
#include "commands/convert_command.h"
#include "windows/plans/plans_window.h"
#include "drawing/conventions.h"
#include "views/view_host.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QRadioButton;
class QStatusBar;

namespace tavolux {

class ImageView;
class Platform;

// The windows the menu opens, created after the main window.
struct CompanionWindows {
  QWidget* illustration = nullptr;  // TForm2, shown modeless
  QDialog* about = nullptr;         // TAboutBox, shown modally
  TForm5* plans = nullptr;
};

class TForm1 : public QMainWindow, public ViewHost {
  Q_OBJECT

 public:
  explicit TForm1(Platform& platform, QWidget* parent = nullptr);
  ~TForm1() override;

  // The Help windows and the Plans window; closing the illustration window
  // empties the status text, the Plans window's Print button prints.  A
  // command whose window is not attached shows no window.
  void AttachWindows(const CompanionWindows& windows);

  DesignState& State() { return state_; }
  // The 23 captured panel texts, as they stand now.
  PanelTexts ReadPanel() const;
  // CW, CH and SB as they stand now.
  ViewMetrics Metrics() const;
  // The printer of the run, at its own resolution: a page is laid out in
  // printer pixels.
  QPrinter& Printer();
  ImageView& Image() { return *Image1; }

  // The enabled state a menu item was last given (a hidden item keeps it).
  bool MenuItemEnabled(std::string_view itemName) const;

  // ViewHost.
  std::string StatusText() const override;
  void SetStatusText(const std::string& text) override;
  void SetMenuItemEnabled(std::string_view itemName, bool enabled) override;
  long long FreshRandomBelow(long long bound) override;

  // The design panel.
  void BitBtn4Click();
  void BitBtn1Click();
  void RefreshInputEchoes();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Edit11Change();
  void Edit12Change();
  void Edit13Change();
  void Edit14Change();
  void Edit15Change();
  void Edit16Change();
  void Edit17Change();
  void Edit18Change();
  void Edit19Change();
  void Edit20Change();
  void ComboBox2Click();
  void ComboBox3Click();
  void ComboBox4Click();
  void ComboBox5Click();
  void ComboBox6Click();
  void ComboBox1Change();
  void Edit3KeyDown();
  void RadioButton1Click();
  void RadioButton2Click();

  // Presets and the panel commands.
  void RunPreset(const PresetDesign& preset);
  void N5SidePentagonAdultTable1Click();
  void N6SideHexagonAdultTable1Click();
  void N7SideHeptagonAdultTable1Click();
  void N8SideOctagonAdultTable1Click();
  void N1Click();
  void N6SideHexagonChildrensTable1Click();
  void N7SideHeptagonChildrensTable1Click();
  void N8SideOctagonChildrensTable1Click();
  void CustomDesignTable1Click();
  void PreSettings1Click();
  void DesignPanel2Click();
  void DesignPanel1Click();

  // The views.
  void TableLayout1Click();
  void SupportDetail1Click();
  void SeatDetail1Click();
  void TableTopDetail1Click();
  void GussetDetail1Click();

  // File and Help.
  void DrawPlans1Click();
  void DrawPlans3Click();
  void SaveAsBitmap1Click();
  void ConvertBitmaptoGIF1Click();
  void PrintSetup1Click();
  void Print2Click();
  // File > Print as another control performs it: only while it is enabled.
  void PerformPrint2();
  void Exit1Click();
  void About1Click();
  void About2Click();
  void Illustration1Click();
  void ShowHelpNote(std::string_view menuItem);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing the main window ends the program: the windows it opened close
  // with it.
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void BuildDesignPanel();
  void BuildLengthFrame();
  void BuildMainMenu();
  void ConnectPanelHandlers();

  // The program sets a box's text; when it changes, the box's change
  // handler runs here, so that its failure ends the caller.
  void SetBoxText(QLineEdit* box, const QString& text);
  void RowEcho(QLineEdit* box);
  void ShowEcho(std::string_view labelName, double feet);
  void LumberPick(QComboBox* combo, QLineEdit* widthBox);
  // The program sets a panel control's text, as SetBoxText for a box.
  void SetPanelText(std::string_view control, const std::string& text);
  // Writes a control's text; before the handlers are connected, none runs.
  void WritePanelText(std::string_view control, const QString& value);
  void SetUnitButtons(QRadioButton* chosen, QRadioButton* other);
  void TickView(QAction* item);
  // The menu item of a preset of kPresetDesigns.
  QAction* PresetItem(const PresetDesign& preset) const;
  void TickPreset(QAction* item);
  void Enable(QAction* item, bool enabled);
  void SetViewItemsEnabled(bool enabled);
  void ClearImage();
  void ShowDesignPanel();
  void DrawLayoutView();

  QString BoxText(std::string_view control) const;
  QAction* MenuItem(std::string_view itemName) const;
  QLabel* LabelNamed(std::string_view name) const;

  Platform& platform_;
  DesignState state_;
  QPointer<QWidget> illustration_;
  QPointer<QDialog> about_;
  QPointer<TForm5> plans_;
  QMetaObject::Connection printRequest_;  // the Plans window's Print to File > Print
  std::unique_ptr<QPrinter> printer_;
  ConvertCommandMemory convertMemory_;

  // Client area.
  ImageView* Image1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  std::array<QLabel*, 2> statusPanels_{};

  // Design panel.
  QFrame* Panel2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  std::array<QLineEdit*, 21> edits_{};     // Edit1..Edit20 at their numbers
  std::array<QComboBox*, 9> combos_{};     // ComboBox1..ComboBox8 at their numbers
  std::array<QLabel*, 40> labels_{};       // Label1..Label39 at their numbers

  // Menu.
  QMenu* File1 = nullptr;
  QAction* DrawPlans1 = nullptr;
  QAction* N5 = nullptr;
  QAction* SaveAsBitmap1 = nullptr;
  QAction* ConvertBitmaptoGIF1 = nullptr;
  QAction* PrintSetup1 = nullptr;
  QAction* Print2 = nullptr;
  QAction* Exit1 = nullptr;
  QAction* Design1 = nullptr;
  QAction* DrawPlans3 = nullptr;
  QMenu* PreSettings1 = nullptr;
  std::array<QAction*, 8> presetItems_{};  // in the order of kPresetDesigns
  QAction* CustomDesignTable1 = nullptr;
  QAction* DesignPanel1 = nullptr;
  QMenu* Details1 = nullptr;
  QAction* DesignPanel2 = nullptr;
  QAction* TableLayout1 = nullptr;
  QAction* SupportDetail1 = nullptr;
  QAction* SeatDetail1 = nullptr;
  QAction* TableTopDetail1 = nullptr;
  QAction* GussetDetail1 = nullptr;
  QAction* DrawPlans2 = nullptr;
  QAction* Print1 = nullptr;
  QMenu* About1 = nullptr;
  QAction* About2 = nullptr;
  QAction* Illustration1 = nullptr;
};

}  // namespace tavolux
