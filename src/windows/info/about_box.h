#pragma once
// TAboutBox: the product's title, version and description, the maker's web
// address, an owner's notice and the safety warning.  Shown modally with
// exec(), which returns when OK (or Enter, or the title bar) has closed it.
#include <QCoreApplication>
#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace tavolux {

class Platform;
class WebAddressLabel;

// The six lines of the About box's memo, in the window's language.
QStringList AboutMemoLines();

inline constexpr const char* kVersionText =
    QT_TRANSLATE_NOOP("AboutBox", "Version 4.2 - Revised Sep 27, 2001");
// The version line in the window's language.
QString AboutVersionText();

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(Platform& platform, QWidget* parent = nullptr);

  // Activation: the version text is set.
  void FormActivate();
  void OKButtonClick();

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Version = nullptr;
  QLabel* StaticText1 = nullptr;
  WebAddressLabel* Label3 = nullptr;
  QTextEdit* Memo1 = nullptr;
  QLabel* Comments = nullptr;
  QPushButton* OKButton = nullptr;

 protected:
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tavolux
