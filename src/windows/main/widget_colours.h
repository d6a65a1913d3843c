#pragma once
// Colours of single controls through their palettes.
#include <QColor>
#include <QPalette>
#include <QWidget>
#include <optional>

namespace tavolux {

// The text colour of a label, edit box, combo box, button or radio button.
inline void SetTextColour(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  widget->setPalette(palette);
}

// A filled background of the given colour.
inline void SetBackground(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

// A frame of the given colour around an edit box, or the box's own frame.
inline void SetBoxFrame(QWidget* box, const std::optional<QColor>& colour) {
  const QString sheet =
      colour ? QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(colour->name())
             : QString();
  if (box->styleSheet() != sheet) box->setStyleSheet(sheet);
}

}  // namespace tavolux
