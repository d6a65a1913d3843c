#pragma once
// Label3 of the About box: the maker's web address.  Its text turns blue
// while the mouse moves over it and red when a button is pressed on it; the
// box turns it navy again when the mouse moves over the bare panel.  A click
// asks the desktop to open the address.
#include <QLabel>

namespace tavolux {

class Platform;

class WebAddressLabel : public QLabel {
  Q_OBJECT

 public:
  WebAddressLabel(Platform& platform, const QString& url, QWidget* parent);

  // The text colour last set.
  QColor TextColour() const;
  void SetTextColour(const QColor& colour);

  // Label3Click: the address opened with the desktop's default handler.
  void Label3Click();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Platform& platform_;
  QString url_;
  bool pressed_ = false;
};

// The address as the label shows it: without its scheme.
QString ShownWebAddress(const QString& url);

}  // namespace tavolux
