#pragma once
// The main window's design files and the panel's history: File > New
// Design, Open Design..., the recent designs, Save Design, Save Design
// As..., a design file named at start, the unsaved-changes question, undo
// and redo of the panel, the last design kept at close and restored at
// start, and the window title naming the file.  What it remembers between
// runs goes to the platform's settings (DesignFileMemory).
//
// A history step holds the panel as a snapshot: its 28 boxes, its units,
// its wood, the ticked preset and the status text.  A user's edits of one box in a
// row merge into one step; a command is one step of its own (Step).
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "commands/design_file_commands.h"
#include "commands/design_file_memory.h"
#include "design/design_state.h"
#include "design/presets.h"
#include "windows/main/design_step.h"

class QUndoStack;

namespace tavolux {

class DesignPanel;
class MainMenu;
class Platform;

// What the controller asks of the window it serves.
struct DesignFileWindow {
  QWidget& widget;           // titled with the file's name
  const DesignState& state;  // the product title and date of the title
  std::function<std::string()> statusText;
  std::function<void(const std::string&)> setStatusText;
  std::function<void()> showDesignPanel;  // as New Design leaves the window
  // Draws a design just opened: a preset's texts as that preset, any other
  // (nullptr) as the Design button draws the panel.
  std::function<void(const PresetDesign*)> drawOpened;
};

class DesignFileController : public QObject {
 public:
  // Listens to the panel's edits and the Design button; restores the last
  // design when the settings say so.
  DesignFileController(DesignFileWindow window, DesignPanel& panel, MainMenu& menu,
                       Platform& platform);

  // What a command changes on the panel, from the step's making to its end,
  // becomes one step of the history; steps within a step add nothing.
  class Step {
   public:
    Step(DesignFileController& files, QString text);
    ~Step();
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

   private:
    DesignFileController& files_;
    QString text_;
  };

  void NewDesign();
  void OpenDesign();
  // A file named at start (tavolux FILE.tavolux) is opened and drawn; its
  // refusal is shown in an error box.
  void OpenDesignAtStart(const QString& path);
  // Fills the Recent Designs menu as it opens.
  void FillRecentDesigns();
  bool SaveDesign();
  bool SaveDesignAs();
  void SetRestoresLastDesign(bool restore);
  // The unsaved-changes question; true when the design in hand may go.
  [[nodiscard]] bool ConfirmDesignClosed();
  // Keeps the design in hand as the last design, for the next start.
  void KeepLastDesign();

  // The design file in hand; empty while the design has none.
  const QString& DesignPath() const { return designPath_; }
  // The panel's history: every step undoable, clean while nothing is unsaved.
  QUndoStack& History() { return *history_; }

 private:
  [[nodiscard]] PanelSnapshot Snapshot() const;
  [[nodiscard]] PanelSnapshot SnapshotOf(const DesignFileContent& design) const;
  void ApplySnapshot(const PanelSnapshot& snapshot);
  void RecordEdit(const QString& control);
  void RecordStep(const QString& text, const QString& merging);
  [[nodiscard]] DesignFileContent CurrentDesign() const;
  [[nodiscard]] bool HasUnsavedChanges() const;
  void OpenDesignFile(const QString& path);
  void ShowOpenedDesign(const OpenedDesign& opened);
  bool SavedAs(const std::optional<QString>& path);
  // The file name the save dialog proposes for a design not yet saved.
  [[nodiscard]] QString SuggestedName() const;
  // The window title: the program's own, after the file's name when one is open.
  void ShowDesignPath();

  DesignFileWindow window_;
  DesignPanel& panel_;
  MainMenu& menu_;
  Platform& platform_;
  DesignFileMemory memory_;
  QUndoStack* history_ = nullptr;
  PanelSnapshot startSnapshot_;  // the panel as the window starts, for New Design
  PanelSnapshot recorded_;       // the panel as the history last saw it
  bool applyingSnapshot_ = false;
  int stepDepth_ = 0;
  QString designPath_;
  std::string designNote_;
};

}  // namespace tavolux
