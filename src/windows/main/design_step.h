#pragma once
// Undo and redo of the design panel: a step holds what the panel was before
// and after, as a snapshot of everything a design file keeps and the preset
// tick beside it.  A user's edits of one box in a row merge into one step; a
// command (a preset, New Design, a file opened) is one step of its own.
#include <QString>
#include <QUndoCommand>
#include <functional>
#include <string>

#include "design/panel_texts.h"
#include "design/panel_units.h"

namespace tavolux {

struct PanelSnapshot {
  PanelTexts panel;  // all 28 boxes
  bool imperialUnits = true;
  TextUnits textUnits = TextUnits::inches;  // the units of the panel's texts
  int tickedPreset = -1;                    // the ticked row among the preset group, -1 for none
  std::string statusText;  // carried along; not part of what makes two snapshots differ
  std::string species;     // the wood chosen, as the species table names it
};

// True when the two would give different design files or preset ticks.
[[nodiscard]] bool SameDesign(const PanelSnapshot& a, const PanelSnapshot& b);

class DesignStep : public QUndoCommand {
 public:
  using Apply = std::function<void(const PanelSnapshot&)>;
  // `merging` names the box whose consecutive edits merge; empty for none.
  DesignStep(const QString& text, PanelSnapshot before, PanelSnapshot after, QString merging,
             Apply apply);

  void undo() override;
  // The first redo is the push: the panel already shows `after`.
  void redo() override;
  [[nodiscard]] int id() const override;
  bool mergeWith(const QUndoCommand* other) override;

 private:
  PanelSnapshot before_;
  PanelSnapshot after_;
  QString merging_;
  Apply apply_;
  bool pushed_ = false;
};

}  // namespace tavolux
