#include "canvas/painter_canvas.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPolygonF>
#include <QRawFont>
#include <QTextLayout>

namespace tavolux {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// The box x1..x2-1, y1..y2-1 as the rectangle whose outline a one-pixel pen
// draws on exactly those pixels (a stroked QRectF covers its size plus one
// pixel); corners given in either order.
QRectF ExcludingFarEdges(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  return QRectF(x1, y1, double(x2) - x1 - 1, double(y2) - y1 - 1);
}

// The key of a font on a device for the measures kept: the font and the kind
// and resolution of the device.
QString MeasureKey(const QFont& font, const QPaintDevice* device) {
  // QFont::key() leaves out the hinting and the kerning.
  QString key = font.key();
  for (const int number :
       {int(font.hintingPreference()), int(font.kerning()), device ? device->devType() : 0,
        device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0})
    key.append(QChar(0x1F)).append(QString::number(number));
  return key;
}

// The key of a text in a font on a device.
QString TextKey(const QString& fontKey, const QString& text) {
  QString key;
  key.reserve(fontKey.size() + 1 + text.size());
  key.append(fontKey).append(QChar(0x1F)).append(text);
  return key;
}

// A text's glyphs as drawText places them from its baseline origin: glyph
// numbers in the font and their places, which hold nothing of a thread's
// font engines.
struct PlacedGlyphs {
  QList<quint32> indexes;
  QList<QPointF> positions;
};

// What the threads have learnt of fonts and texts, by font, device
// resolution and text: the fonts' line boxes, the texts' widths and their
// glyphs, so that a text one thread measured or shaped is neither measured
// nor shaped again by another.  A thread asks here only when it keeps
// nothing of its own for the text; the lock is held for the look alone.
class SharedTexts {
 public:
  // What is known of a text's glyphs: nothing (first sighting, now seen),
  // that it was seen before, or its glyphs.
  enum class Sighting { first, again, placed };

  std::optional<TextBox> Box(const QString& fontKey) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto known = boxes_.constFind(fontKey);
    return known == boxes_.constEnd() ? std::nullopt : std::optional<TextBox>(*known);
  }
  void KeepBox(const QString& fontKey, TextBox box) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (boxes_.size() >= kMostFonts) boxes_.clear();
    boxes_.insert(fontKey, box);
  }

  std::optional<int> Width(const QString& textKey) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto known = widths_.constFind(textKey);
    return known == widths_.constEnd() ? std::nullopt : std::optional<int>(*known);
  }
  void KeepWidth(const QString& textKey, int width) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (widths_.size() >= kMostTexts) widths_.clear();
    widths_.insert(textKey, width);
  }

  Sighting Look(const QString& textKey, PlacedGlyphs& glyphs) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto known = glyphs_.constFind(textKey);
    if (known == glyphs_.constEnd()) {
      if (glyphs_.size() >= kMostTexts) glyphs_.clear();
      glyphs_.insert(textKey, std::nullopt);
      return Sighting::first;
    }
    if (!*known) return Sighting::again;
    glyphs = **known;
    return Sighting::placed;
  }
  void KeepGlyphs(const QString& textKey, PlacedGlyphs glyphs) {
    const std::lock_guard<std::mutex> lock(mutex_);
    glyphs_.insert(textKey, std::move(glyphs));
  }

 private:
  // Fonts and texts kept before starting again: a long batch of odd texts
  // stays bounded.
  static constexpr qsizetype kMostFonts = 256;
  static constexpr qsizetype kMostTexts = 16384;
  mutable std::mutex mutex_;
  QHash<QString, TextBox> boxes_;
  QHash<QString, int> widths_;
  QHash<QString, std::optional<PlacedGlyphs>> glyphs_;
};

SharedTexts& Shared() {
  static SharedTexts shared;
  return shared;
}

// What this thread has measured or been told, by font, device resolution and
// text: the fonts' line heights and ascents and the texts' widths.  Each
// measure through QFontMetrics takes Qt's one font lock, which the threads of
// a batch would otherwise queue for at every text; a text's width also takes
// shaping the whole text, and the plan sheets of a batch repeat more than
// half of theirs.  The measures are whole numbers, so keeping them holds
// nothing of Qt's font engines.
class Measured {
 public:
  const TextBox& Box(const QFont& font, QPaintDevice* device, const QString& fontKey) {
    if (const auto known = boxes_.constFind(fontKey); known != boxes_.constEnd()) return *known;
    if (boxes_.size() >= kMostFonts) boxes_.clear();
    std::optional<TextBox> box = Shared().Box(fontKey);
    if (!box) {
      const QFontMetrics metrics(font, device);
      box = TextBox{metrics.height(), metrics.ascent()};
      Shared().KeepBox(fontKey, *box);
    }
    return *boxes_.insert(fontKey, *box);
  }

  int Width(const QFont& font, QPaintDevice* device, const QString& fontKey, const QString& text) {
    const QString key = TextKey(fontKey, text);
    if (const auto known = widths_.constFind(key); known != widths_.constEnd()) return *known;
    if (widths_.size() >= kMostWidths) widths_.clear();
    std::optional<int> width = Shared().Width(key);
    if (!width) {
      width = QFontMetrics(font, device).horizontalAdvance(text);
      Shared().KeepWidth(key, *width);
    }
    widths_.insert(key, *width);
    return *width;
  }

 private:
  static constexpr qsizetype kMostFonts = 256;
  static constexpr qsizetype kMostWidths = 16384;
  QHash<QString, TextBox> boxes_;
  QHash<QString, int> widths_;
};

thread_local Measured measured;

// True when a text is drawn from kept glyphs: printable Latin-1 only (no
// line breaks, tabs or scripts that reorder), on a raster image drawn
// without a transform.  Elsewhere (printed pages, SVG) the painter's own
// drawText keeps what those devices record of the text.
bool DrawsKeptGlyphs(const QPainter& painter, const QString& text) {
  const QPaintEngine* engine = painter.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster || !painter.deviceTransform().isIdentity())
    return false;
  constexpr char16_t kFirstPrintable = 0x20, kLastAscii = 0x7E, kFirstLatin1Printable = 0xA0,
                     kLastLatin1 = 0xFF;
  return std::all_of(text.begin(), text.end(), [&](QChar c) {
    const char16_t u = c.unicode();
    return (u >= kFirstPrintable && u <= kLastAscii) ||
           (u >= kFirstLatin1Printable && u <= kLastLatin1);
  });
}

// The glyphs texts are drawn with on this thread, by font, device
// resolution and text.  A text seen for the first time (by any thread) is
// drawn by drawText, so that a text drawn once, as most of a single sheet's
// are, costs no more than drawText; seen again, it is shaped, kept here and,
// when it is one run in the font itself, shared with the other threads,
// which draw it in their own font engines.  Kept glyphs are drawn without
// shaping and without Qt's one font lock, which drawText takes for every
// text.
class ShapedTexts {
 public:
  // The kept glyphs of the text, or nullptr when it is drawn by drawText.
  const QList<QGlyphRun>* Glyphs(const QFont& font, QPaintDevice* device, const QString& fontKey,
                                 const QString& text) {
    const QString key = TextKey(fontKey, text);
    if (const auto known = runs_.constFind(key); known != runs_.constEnd()) return &*known;
    PlacedGlyphs placed;
    QList<QGlyphRun> runs;
    switch (Shared().Look(key, placed)) {
      case SharedTexts::Sighting::first:
        return nullptr;
      case SharedTexts::Sighting::placed: {
        QGlyphRun run;
        run.setRawFont(RawFont(font, fontKey));
        run.setGlyphIndexes(placed.indexes);
        run.setPositions(placed.positions);
        runs.push_back(run);
        break;
      }
      case SharedTexts::Sighting::again:
        runs = Shaped(font, device, text);
        if (runs.size() == 1 && runs.front().flags() == QGlyphRun::GlyphRunFlags() &&
            runs.front().rawFont() == RawFont(font, fontKey))
          Shared().KeepGlyphs(key, {runs.front().glyphIndexes(), runs.front().positions()});
        break;
    }
    if (runs_.size() >= kMostTexts) runs_.clear();
    return &*runs_.insert(key, std::move(runs));
  }

 private:
  // This thread's font engine of the font, for glyphs another thread shaped.
  const QRawFont& RawFont(const QFont& font, const QString& fontKey) {
    if (const auto known = rawFonts_.constFind(fontKey); known != rawFonts_.constEnd())
      return *known;
    if (rawFonts_.size() >= kMostFonts) rawFonts_.clear();
    return *rawFonts_.insert(fontKey, QRawFont::fromFont(font));
  }

  static QList<QGlyphRun> Shaped(const QFont& font, QPaintDevice* device, const QString& text) {
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text.size()));
    layout.endLayout();
    QList<QGlyphRun> runs = line.glyphRuns();
    const QPointF baseline(line.x(), line.y() + line.ascent());
    for (QGlyphRun& run : runs) {
      QList<QPointF> positions = run.positions();
      for (QPointF& position : positions) position -= baseline;
      run.setPositions(positions);
    }
    return runs;
  }

  static constexpr qsizetype kMostFonts = 256;
  static constexpr qsizetype kMostTexts = 4096;  // kept before starting again
  QHash<QString, QList<QGlyphRun>> runs_;
  QHash<QString, QRawFont> rawFonts_;
};

thread_local ShapedTexts shapedTexts;

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBrush(QBrush(Qt::white, Qt::SolidPattern));
  painter_.setBackground(QBrush(Qt::white));
  painter_.setBackgroundMode(Qt::TransparentMode);
  PenChanged();
  FontChanged();
}

void PainterCanvas::PenChanged() {
  QPen qpen(ToQColor(pen().colour));
  qpen.setWidth(std::max(pen().width, 1));
  qpen.setStyle(pen().style == PenStyle::dot ? Qt::DotLine : Qt::SolidLine);
  qpen.setCapStyle(Qt::FlatCap);
  qpen.setJoinStyle(Qt::MiterJoin);
  painter_.setPen(qpen);
}

QFont PainterFont(const Font& font) {
  QFont qfont(QString::fromStdString(font.name));
  qfont.setPointSize(std::clamp(font.size, 1, kLargestFontPoints));
  return qfont;
}

void PainterCanvas::FontChanged() { painter_.setFont(PainterFont(font())); }

void PainterCanvas::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void PainterCanvas::LineTo(int x, int y) {
  QPoint to(x, y);
  if (to != position_) painter_.drawLine(QLineF(position_, to));
  position_ = to;
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) return;
  painter_.drawRect(ExcludingFarEdges(x1, y1, x2, y2));
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) return;
  painter_.drawEllipse(ExcludingFarEdges(x1, y1, x2, y2));
}

void PainterCanvas::Polyline(const std::vector<Point>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const Point& p : points) polygon << QPointF(p.x, p.y);
  painter_.drawPolyline(polygon);
}

TextBox MeasuredTextBox(const QFont& font, QPaintDevice* device) {
  return measured.Box(font, device, MeasureKey(font, device));
}

int MeasuredTextWidth(const QFont& font, QPaintDevice* device, const QString& text) {
  return measured.Width(font, device, MeasureKey(font, device), text);
}

const QString& PainterCanvas::FontKey() {
  if (!fontKeyValid_ || !(painter_.font() == keyedFont_) || keyedDevice_ != painter_.device()) {
    keyedFont_ = painter_.font();
    keyedDevice_ = painter_.device();
    fontKey_ = MeasureKey(keyedFont_, keyedDevice_);
    fontKeyValid_ = true;
  }
  return fontKey_;
}

void PainterCanvas::TextOut(int x, int y, const std::string& text) {
  const QString qtext = QString::fromStdString(text);
  const QString& key = FontKey();
  const TextBox box = measured.Box(painter_.font(), painter_.device(), key);
  painter_.fillRect(
      QRectF(x, y, measured.Width(painter_.font(), painter_.device(), key, qtext), box.height),
      Qt::white);
  QPen linePen = painter_.pen();
  painter_.setPen(ToQColor(font().colour));
  const QPointF origin(x, double(y) + box.ascent);
  const QList<QGlyphRun>* kept =
      DrawsKeptGlyphs(painter_, qtext)
          ? shapedTexts.Glyphs(painter_.font(), painter_.device(), key, qtext)
          : nullptr;
  if (kept) {
    for (const QGlyphRun& run : *kept) painter_.drawGlyphRun(origin, run);
  } else {
    painter_.drawText(origin, qtext);
  }
  painter_.setPen(linePen);
}

void PainterCanvas::FilledPolygon(const std::vector<Point>& corners, Rgb fill) {
  QPolygonF polygon;
  polygon.reserve(static_cast<int>(corners.size()));
  for (const Point& p : corners) polygon << QPointF(p.x, p.y);
  painter_.setBrush(QBrush(ToQColor(fill), Qt::SolidPattern));
  painter_.drawPolygon(polygon);
  painter_.setBrush(QBrush(Qt::white, Qt::SolidPattern));
}

}  // namespace tavolux
