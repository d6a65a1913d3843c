/*
 * Lays out and paints menu bar items that carry an icon, placing the caption to the icon's right;
 * other elements go to the base style unchanged. sizeFromContents and drawControl each build the
 * width from PictureSize, kPictureGap and CaptionSize, so the room reserved in layout matches what
 * is painted. A change to the arrangement has to be made in both.
 */
#include "windows/main/menu_bar_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QWidget>

namespace tavolux {

namespace {

constexpr int kPictureGap = 4;  // between the picture and the caption

int PictureSize(const QStyle& style, const QWidget* widget) {
  return style.pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
}

}  // namespace

// The QProxyStyle constructors take a base style, not a parent, so ownership is set here: the
// owner deletes the style with its other children.
MenuBarStyle::MenuBarStyle(QObject* owner) { setParent(owner); }

QSize MenuBarStyle::CaptionSize(const QString& caption, const QFontMetrics& metrics,
                                const QWidget* widget) const {
  // Without a widget there is no font or resolution to file the result under, so it is measured
  // afresh.
  if (!widget) return metrics.size(Qt::TextShowMnemonic, caption);
  const QFont& font = widget->font();
  const int dotsPerInch = widget->logicalDpiY();
  // The key holds the widget's font, not the metrics, so callers must pass metrics of that same
  // font. A changed font or resolution matches no entry and adds one; old entries stay.
  for (const MeasuredCaption& known : measured_)
    if (known.caption == caption && known.font == font && known.dotsPerInch == dotsPerInch)
      return known.size;
  const QSize size = metrics.size(Qt::TextShowMnemonic, caption);
  measured_.push_back({caption, font, dotsPerInch, size});
  return size;
}

QSize MenuBarStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& size, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  // The cast gives null for an option of another type, so item is tested before its icon is read.
  if (type != CT_MenuBarItem || !item || item->icon.isNull())
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  const int picture = PictureSize(*this, widget);
  const QSize caption = CaptionSize(item->text, item->fontMetrics, widget);
  // A 16 pixel picture and a caption of 40 by 15 give 16 + 4 + 40 = 60 wide and 16 high.
  const QSize contents(picture + kPictureGap + caption.width(),
                       std::max(picture, caption.height()));
  return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (element != CE_MenuBarItem || !item || item->icon.isNull()) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // The item's background as the style draws it, without picture or caption.
  QStyleOptionMenuItem background = *item;
  background.icon = QIcon();
  background.text.clear();
  QProxyStyle::drawControl(element, &background, painter, widget);

  const int picture = PictureSize(*this, widget);
  const QSize caption = CaptionSize(item->text, item->fontMetrics, widget);
  const int width = picture + kPictureGap + caption.width();
  const QRect& r = item->rect;
  // Centres picture and caption as one block: 60 pixels of contents in an item 80 wide start 10
  // in, and the caption 20 further right.
  const int left = r.left() + (r.width() - width) / 2;
  const bool enabled = item->state & State_Enabled;
  const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
  painter->drawPixmap(left, r.top() + (r.height() - picture) / 2,
                      item->icon.pixmap(QSize(picture, picture), mode));
  const QRect captionRect(left + picture + kPictureGap, r.top(), caption.width(), r.height());
  const bool selected = (item->state & State_Selected) && (item->state & State_Sunken);
  drawItemText(painter, captionRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic,
               item->palette, enabled, item->text,
               selected ? QPalette::HighlightedText : QPalette::ButtonText);
}

}  // namespace tavolux
