#pragma once
// The menu bar's look: a top-level item with a picture shows the picture and
// its caption side by side (Qt alone would show the picture only).
#include <QFont>
#include <QProxyStyle>
#include <QSize>
#include <QString>
#include <vector>

namespace tavolux {

class MenuBarStyle : public QProxyStyle {
 public:
  // The style belongs to `owner`, the menu bar it is set on.
  explicit MenuBarStyle(QObject* owner);

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;

 private:
  // The size of an item's caption in the menu bar's font, measured once per
  // caption, font and screen resolution: the bar asks for it again at every
  // layout and paint.
  QSize CaptionSize(const QString& caption, const QFontMetrics& metrics,
                    const QWidget* widget) const;

  struct MeasuredCaption {
    QString caption;
    QFont font;
    int dotsPerInch;
    QSize size;
  };
  mutable std::vector<MeasuredCaption> measured_;
};

}  // namespace tavolux
