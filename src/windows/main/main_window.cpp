#include "windows/main/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QUndoStack>

#include "assets/asset_paths.h"
#include "measures/date_text.h"
#include "platform/handler_guard.h"
#include "platform/platform.h"
#include "windows/main/image_view.h"
#include "windows/main/picture_icon.h"
#include "windows/main/qt_text.h"
#include "windows/main/window_style.h"

namespace tavolux {

namespace {

constexpr const char* kStartStatusText = "Tavolux Patio Table Designs";
constexpr const char* kVersionLine =
    " Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001";
constexpr const char* kEnabledProperty = "menuItemEnabled";

}  // namespace

TForm1::TForm1(Platform& platform, QWidget* parent) : QMainWindow(parent), platform_(platform) {
  InstallControlFontStandIn();
  setObjectName("Form1");
  setGeometry(kDesignedLeft, kDesignedTop, kDesignedWidth, kDesignedHeight);
  setFont(ControlFont(kWindowFontPixels, false));
  setWindowIcon(PngIcon(assets::kProgramIcon));

  image_ = new ImageView(this);
  image_->setObjectName("Image1");
  setCentralWidget(image_);

  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName("StatusBar1");
  statusBar_->setFixedHeight(kStatusBarHeight);
  for (QLabel*& panel : statusPanels_) {
    panel = new QLabel(statusBar_);
    panel->setAlignment(Qt::AlignCenter);
    panel->setTextFormat(Qt::PlainText);
  }
  // The fixed line is cut at the window's edge rather than widening it.
  statusPanels_[1]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar_->addWidget(statusPanels_[0]);
  statusBar_->addWidget(statusPanels_[1], 1);
  setStatusBar(statusBar_);

  BuildDesignPanel();
  BuildMainMenu();
  ConnectPanelHandlers();
  FormCreate();
  StartDesignFiles();
}

// The controls outlive this part of the window while it is destroyed: no
// handler may run from their last signals or events.
TForm1::~TForm1() {
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
  if (plans_) plans_->disconnect(this);
  if (illustration_) illustration_->removeEventFilter(this);
}

void TForm1::FormCreate() {
  state_.imperialUnits = true;
  RefreshInputEchoes();
  statusPanels_[0]->setFixedWidth(static_cast<int>(width() / 1.5));
  SetStatusText(kStartStatusText);
  statusPanels_[1]->setText(QString::fromUtf8(kVersionLine));
  const QDate today = platform_.Today();
  state_.date = {today.year(), today.month(), today.day()};
  state_.dateText = FormatDateText(state_.date);
  state_.productTitle = kProductTitle;
  setWindowTitle(QString::fromStdString("  " + state_.productTitle + "   " + state_.dateText));
}

void TForm1::closeEvent(QCloseEvent* event) {
  bool closing = false;
  RunGuarded(platform_, [this, &closing] { closing = ConfirmDesignClosed(); });
  if (!closing) {
    event->ignore();
    return;
  }
  designMemory_->KeepLastDesign(CurrentDesign());
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  for (QWidget* window : {static_cast<QWidget*>(illustration_), static_cast<QWidget*>(plans_)})
    if (window) window->close();
}

QString TForm1::BoxText(std::string_view control) const {
  if (control.starts_with("Edit")) return PanelControl<QLineEdit>(control)->text();
  return PanelControl<QComboBox>(control)->currentText();
}

PanelTexts TForm1::ReadPanel() const {
  PanelTexts panel;
  for (std::string_view control : kCapturedControls)
    panel.SetText(control, BoxText(control).toStdString());
  return panel;
}

ViewMetrics TForm1::Metrics() const {
  const int sb = statusBar_->height();
  return {image_->width(), image_->height() + sb, sb};
}

QPrinter& TForm1::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

QAction* TForm1::MenuItem(std::string_view itemName) const {
  if (const MenuRow* row = FindMenuRow(itemName))
    if (QAction* item = menuItems_[static_cast<std::size_t>(row - kMainMenu.data())]) return item;
  return findChild<QAction*>(QtText(itemName));
}

void TForm1::NotePanelControls() {
  for (QWidget* control : designPanel_->findChildren<QWidget*>()) {
    const QString name = control->objectName();
    if (!name.isEmpty()) panelControls_.emplace(name.toStdString(), control);
  }
}

bool TForm1::MenuItemEnabled(std::string_view itemName) const {
  const QAction* item = MenuItem(itemName);
  const QVariant enabled = item->property(kEnabledProperty);
  return enabled.isValid() ? enabled.toBool() : item->isEnabled();
}

std::string TForm1::StatusText() const { return statusPanels_[0]->text().toStdString(); }

void TForm1::SetStatusText(const std::string& text) {
  statusPanels_[0]->setText(QString::fromStdString(text));
}

void TForm1::SetMenuItemEnabled(std::string_view itemName, bool enabled) {
  Enable(MenuItem(itemName), enabled);
}

void TForm1::Enable(QAction* item, bool enabled) {
  item->setProperty(kEnabledProperty, enabled);
  item->setEnabled(enabled);
}

}  // namespace tavolux
