#pragma once
// The menu bar's look: a top-level item with a picture shows the picture and
// its caption side by side (Qt alone would show the picture only).
#include <QProxyStyle>

namespace tavolux {

class MenuBarStyle : public QProxyStyle {
 public:
  // The style belongs to `owner`, the menu bar it is set on.
  explicit MenuBarStyle(QObject* owner);

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace tavolux
