#pragma once
// TForm5, the Plans window: the 681 x 941 plan sheet image below a 41-pixel
// button bar (Save, Print, Go Back) in a maximised window; the sheet scrolls
// below the bar, which stays in place.  It is
// created hidden after the main window and lives for the run; it reads the
// main window's DesignState and draws only into its own retained sheet image.
//
// The main window's commands call:
//   File > Draw Plans      RunDrawPlans(panel, CW, CH, statusText)
//                          ComputeDesign, the four sheet parts, show the window.
//   File > Save As Bitmap  RunSaveAsBitmap(statusText)
//                          the four sheet parts from the design as last
//                          computed, then Save; the window is not shown.
// statusText is the text of the main window's first status bar panel.
// The Print button emits printRequested(); the program connects it to the
// main window's File > Print item, which acts only while enabled.
//
// Failures are raised (DesignError from the computation, std::runtime_error
// when the bitmap file cannot be written) for the caller; the buttons are
// connected through the handler guard, which shows them.  A failed Save
// leaves the sheet image as it was.
#include <QImage>
#include <QString>
#include <QWidget>
#include <string_view>

#include "design/design_state.h"
#include "design/panel_texts.h"

class QFrame;
class QPushButton;
class QScrollArea;

namespace tavolux {

class Platform;

class TForm5 : public QWidget {
  Q_OBJECT

 public:
  TForm5(DesignState& state, Platform& platform, QWidget* parent = nullptr);

  void RunDrawPlans(const PanelTexts& panel, int clientWidth, int clientHeight,
                    std::string_view statusText);
  void RunSaveAsBitmap(std::string_view statusText);

  // Draws the whole sheet of the design as last computed into the image.
  void DrawSheet(std::string_view statusText);

  // Save: the save dialog with designId as the suggested name; the image
  // written as a BMP file to the chosen path, replacing it atomically.
  void Save();
  // Go Back: hides the window; the sheet stays.
  void GoBack();
  // Print: asks the main window to print.
  void RequestPrint();

  const QImage& SheetImage() const { return sheet_; }

 signals:
  void printRequested();

 protected:
  bool event(QEvent* event) override;

 private:
  void ShowDesignTitle();
  void BringToFront();

  DesignState& state_;
  Platform& platform_;
  QImage sheet_;
  QString saveFolder_;  // the save dialog's folder, kept between uses

  QScrollArea* scroller_ = nullptr;
  QWidget* content_ = nullptr;
  QFrame* buttonBar_ = nullptr;
  QPushButton* saveButton_ = nullptr;
  QPushButton* goBackButton_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QWidget* sheetView_ = nullptr;
};

}  // namespace tavolux
