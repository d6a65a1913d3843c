#pragma once
// TForm2, the illustration window: three pages of pictures ("Photos",
// "Angles", "Table Tipping") and a Close button over the tab row.  It lives
// hidden for the whole run; each opening sets its caption and brings it to
// the front, and the page last chosen stays chosen between openings.
// Closing it (Close button or title bar) sends the ordinary QEvent::Close,
// which the main window watches.
#include <QWidget>

class QLabel;
class QPushButton;
class QTabWidget;

namespace tavolux {

class TForm2 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  // Sets the caption, shows the window without blocking and brings it to
  // the front (also when it is open already).
  void ShowWithCaption(const QString& caption);

  // Decodes the pictures that are not decoded yet; showing the window does
  // it, so the program starts without decoding pictures nobody has asked for.
  void LoadPictures();

  QTabWidget* PageControl1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // A page named `title` whose tab shows `caption` (context "IllustrationWindow")
  // in the window's language.
  QWidget* AddPicturePage(const QString& title, const char* caption);
};

}  // namespace tavolux
