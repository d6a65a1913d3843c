#include "windows/plans/plans_window.h"

#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "design/compute_design.h"
#include "plans/sheet_bitmap.h"
#include "plans/plan_style.h"
#include "windows/plans/plans_window_style.h"
#include "platform/handler_guard.h"
#include "platform/platform.h"

namespace tavolux {
namespace {

// Image1: shows the retained sheet image; never draws on its own.
class SheetView : public QWidget {
 public:
  SheetView(const QImage& sheet, QWidget* parent) : QWidget(parent), sheet_(sheet) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), sheet_, event->rect());
  }

 private:
  const QImage& sheet_;
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QRect& place,
                        QStyle::StandardPixmap picture) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(place);
  button->setCursor(Qt::PointingHandCursor);
  button->setIcon(button->style()->standardIcon(picture));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TForm5::TForm5(DesignState& state, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window),
      state_(state),
      platform_(platform),
      sheet_(NewSheetImage()) {
  using namespace plans;
  setObjectName("Form5");
  setAttribute(Qt::WA_QuitOnClose, false);  // closing it does not end the program
  setWindowTitle(kPlansCaption);
  setGeometry(kPlansWindowPlace);
  setFont(QFont(kPlansFontName, kPlansFontPoints));
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  scroller_ = new QScrollArea(this);
  scroller_->setFrameShape(QFrame::NoFrame);
  scroller_->setWidgetResizable(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroller_);

  content_ = new QWidget;
  content_->setAutoFillBackground(true);
  content_->setPalette(white);
  content_->setMinimumSize(std::max(kSheetWidth, kGoBackButtonPlace.right() + 1), kScrollHeight);
  content_->installEventFilter(this);
  scroller_->setWidget(content_);

  Panel1 = new QFrame(content_);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(kButtonBarBevel);
  Panel1->setGeometry(0, 0, content_->minimumWidth(), kButtonBarHeight);

  BitBtn1 = MakeButton(Panel1, "BitBtn1", "Save", kSaveButtonPlace, QStyle::SP_DialogSaveButton);
  BitBtn3 = MakeButton(Panel1, "BitBtn3", "Print", kPrintButtonPlace, QStyle::SP_FileDialogDetailedView);
  BitBtn2 = MakeButton(Panel1, "BitBtn2", "Go Back", kGoBackButtonPlace, QStyle::SP_ArrowBack);
  connect(BitBtn1, &QPushButton::clicked, this, Guarded(platform_, this, &TForm5::BitBtn1Click));
  connect(BitBtn3, &QPushButton::clicked, this, Guarded(platform_, this, &TForm5::BitBtn3Click));
  connect(BitBtn2, &QPushButton::clicked, this, Guarded(platform_, this, &TForm5::BitBtn2Click));
  // Both Print and Go Back carry the cancel mark; Escape goes back.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          Guarded(platform_, this, &TForm5::BitBtn2Click));

  Image1 = new SheetView(sheet_, content_);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, kButtonBarHeight, kSheetWidth, kSheetHeight);
}

void TForm5::RunDrawPlans(const PanelTexts& panel, int clientWidth, int clientHeight,
                          std::string_view statusText) {
  ComputeDesign(state_, panel, clientWidth, clientHeight);
  DrawSheet(statusText);
  BringToFront();
}

void TForm5::RunSaveAsBitmap(std::string_view statusText) {
  DrawSheet(statusText);
  BitBtn1Click();
}

void TForm5::DrawSheet(std::string_view statusText) {
  PaintPlanSheet(state_, sheet_, statusText);
  Image1->update();
}

void TForm5::BitBtn1Click() {
  FileDialogOptions options;
  options.filter = plans::kBitmapFilter;
  options.defaultSuffix = plans::kBitmapSuffix;
  options.initialFolder = saveFolder_.isEmpty() ? platform_.DesktopFolder() : saveFolder_;
  options.suggestedName = QString::fromStdString(state_.designId);
  options.confirmOverwrite = true;
  const std::optional<QString> path = platform_.SaveFileName(options);
  if (!path) return;
  saveFolder_ = QFileInfo(*path).absolutePath();
  QString reason;
  if (!WriteSheetBitmap(sheet_, *path, reason))
    throw std::runtime_error(QString("Cannot create file \"%1\". %2").arg(*path, reason).toStdString());
}

void TForm5::BitBtn2Click() { hide(); }

void TForm5::BitBtn3Click() { emit printRequested(); }

void TForm5::BringToFront() {
  showMaximized();
  raise();
  activateWindow();
}

void TForm5::FormActivate() {
  setWindowTitle(QString::fromStdString("  " + state_.productTitle + "  " + state_.dateText));
}

bool TForm5::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
  if (watched == content_ && event->type() == QEvent::Resize)
    Panel1->resize(content_->width(), plans::kButtonBarHeight);
  return QWidget::eventFilter(watched, event);
}

}  // namespace tavolux
