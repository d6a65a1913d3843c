#include "windows/info/web_address_label.h"

#include <QMouseEvent>

#include "windows/info/info_style.h"
#include "platform/platform.h"

namespace tavolux {

QString ShownWebAddress(const QString& url) {
  const int scheme = url.indexOf(QStringLiteral("://"));
  return scheme < 0 ? url : url.mid(scheme + 3);
}

WebAddressLabel::WebAddressLabel(Platform& platform, const QString& url, QWidget* parent)
    : QLabel(ShownWebAddress(url), parent), platform_(platform), url_(url) {
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  setToolTip(text());
  SetTextColour(info_style::kNavy);
}

QColor WebAddressLabel::TextColour() const { return palette().color(QPalette::WindowText); }

void WebAddressLabel::SetTextColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

void WebAddressLabel::Label3Click() { platform_.OpenUrl(url_); }

void WebAddressLabel::mouseMoveEvent(QMouseEvent* event) {
  SetTextColour(info_style::kLinkHover);
  event->accept();
}

void WebAddressLabel::mousePressEvent(QMouseEvent* event) {
  SetTextColour(info_style::kLinkPressed);
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void WebAddressLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) Label3Click();
}

}  // namespace tavolux
