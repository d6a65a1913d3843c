#pragma once
// The look of the notes written on the drawings: a blue italic hand.
#include <QFont>
#include <QPainter>
#include <QString>

namespace tavolux::assets {

inline QFont NoteFont(int pixels) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setItalic(true);
  font.setPixelSize(pixels);
  return font;
}

inline const QColor kNoteInk(28, 52, 150);

// Writes `text` in the note hand, wrapped inside `box`.
inline void WriteNote(QPainter& p, const QRectF& box, const QString& text, int pixels = 14) {
  p.save();
  p.setFont(NoteFont(pixels));
  p.setPen(kNoteInk);
  p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  p.restore();
}

// A thin arrow in the note ink from `from` to `to`.
void NoteArrow(QPainter& p, QPointF from, QPointF to);

}  // namespace tavolux::assets
