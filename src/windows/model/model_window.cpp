/*
 * Holds the assembled and the exploded scene of one design side by side and lets the view draw one
 * of them. ShowDesign builds both at once, so the Exploded box only switches a pointer and needs
 * no new model. The camera lives in the view's settings, which neither a new design nor a toggle
 * resets.
 */
#include "windows/model/model_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "materials/cut_list.h"
#include "model/exploded_model.h"
#include "windows/model/model_view.h"

namespace tavolux {

namespace {

constexpr int kStartWidth = 900;
constexpr int kStartHeight = 700;

}  // namespace

ModelWindow::ModelWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("ModelWindow"));
  setWindowTitle(tr("3D View"));
  view_ = new ModelView(this);
  explodedBox_ = new QCheckBox(tr("Exploded"), this);
  explodedBox_->setObjectName(QStringLiteral("Exploded"));
  labelsBox_ = new QCheckBox(tr("Labels"), this);
  labelsBox_->setObjectName(QStringLiteral("Labels"));
  hint_ = new QLabel(tr("Drag to turn, wheel to zoom, double-click to start again"), this);
  closeButton_ = new QPushButton(tr("Close"), this);
  closeButton_->setObjectName(QStringLiteral("Close"));

  auto* controls = new QHBoxLayout;
  controls->addWidget(explodedBox_);
  controls->addWidget(labelsBox_);
  controls->addStretch();
  controls->addWidget(hint_);
  controls->addStretch();
  controls->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addLayout(controls);
  resize(kStartWidth, kStartHeight);

  connect(explodedBox_, &QCheckBox::toggled, this, [this] { ShowPlacement(); });
  // Starts from the view's present settings, so that changing the labels keeps the camera.
  connect(labelsBox_, &QCheckBox::toggled, this, [this](bool on) {
    ThreeDViewSettings settings = view_->Settings();
    settings.labels = on;
    view_->SetSettings(settings);
  });
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
}

void ModelWindow::ShowDesign(const TableDesign& design, const QString& title) {
  TableModel model = BuildTableModel(design, MakeCutList(design));
  // The exploded scene must be made first, since the next line moves the model away. Both models
  // are built before either stored scene is replaced, so an exception from building them leaves
  // the earlier design in place.
  exploded_.emplace(ExplodedModel(model));
  assembled_.emplace(std::move(model));
  setWindowTitle(title.isEmpty() ? tr("3D View") : tr("3D View") + QStringLiteral(" - ") + title);
  // The view points into one of the two optionals, so it must be handed the new scene and redrawn
  // after they are refilled.
  ShowPlacement();
  show();
  raise();
  activateWindow();
}

void ModelWindow::ShowPlacement() {
  const std::optional<ModelScene>& scene = explodedBox_->isChecked() ? exploded_ : assembled_;
  // Before the first design both optionals are empty and the view stays blank.
  view_->SetScene(scene ? &*scene : nullptr);
}

}  // namespace tavolux
