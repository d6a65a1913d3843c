#pragma once
// The 3D window: the table of the design last shown, every piece of its cut
// list in place, to turn round with the mouse (see ModelView).  Below the
// picture: "Exploded" pulls the pieces apart along their assembly
// directions, "Labels" writes the cut-list names on them, and Close.  The
// window keeps its camera while it lives, across designs and toggles.
//
// A top-level window owned by the window that opens it.
#include <QString>
#include <QWidget>
#include <optional>

#include "design/table_design.h"
#include "model/model_scene.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tavolux {

class ModelView;

class ModelWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ModelWindow(QWidget* parent = nullptr);

  // Builds the model of a computed design and shows the window in front.
  // Throws ModelError when a piece cannot be made into a solid.
  void ShowDesign(const TableDesign& design, const QString& title);

  ModelView* View() const { return view_; }

 private:
  void ShowPlacement();

  std::optional<ModelScene> assembled_;
  std::optional<ModelScene> exploded_;

  ModelView* view_ = nullptr;
  QCheckBox* explodedBox_ = nullptr;
  QCheckBox* labelsBox_ = nullptr;
  QLabel* hint_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace tavolux
