#pragma once
// A Canvas that paints through a QPainter: on a QImage, a QPrinter page or a
// QSvgGenerator.  Rectangles and ellipses are outlined with the pen and filled
// white, covering x1..x2-1 and y1..y2-1; lines and polylines leave out their
// end point; text is written on an opaque white box whose top-left corner is
// the given point.  Font sizes are points of the painter's device; a size
// below 1 point or above kLargestFontPoints is drawn at that limit.  A filled
// polygon is filled with its own colour.  A text's box is as wide as the
// painter's font measures the text.  What is measured or shaped is kept, by
// font, device resolution and text, and shared by the program's threads: the
// fonts' heights, the texts' widths and, on a raster image, the glyphs of a
// text seen more than once, which is then drawn from them exactly as
// drawText draws it.
#include <QFont>
#include <QPainter>
#include <QString>

#include "canvas/canvas.h"

namespace tavolux {

inline constexpr int kLargestFontPoints = 1000;

// The Qt font a PainterCanvas writes a canvas font's text in.
QFont PainterFont(const Font& font);

// A font's line on a device, in the device's pixels: its height (the height
// of a text's box) and its ascent (from the box's top to the baseline).
struct TextBox {
  int height = 0;
  int ascent = 0;
};

// The font's line and a text's width on the device as a PainterCanvas
// measures them, kept by the calling thread as the canvas keeps them.
TextBox MeasuredTextBox(const QFont& font, QPaintDevice* device);
int MeasuredTextWidth(const QFont& font, QPaintDevice* device, const QString& text);

class PainterCanvas : public Canvas {
 public:
  // The painter must stay active for the canvas's lifetime; its pen, brush
  // and font are set from this canvas's own state.
  explicit PainterCanvas(QPainter& painter);

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Polyline(const std::vector<Point>& points) override;
  void TextOut(int x, int y, const std::string& text) override;
  void FilledPolygon(const std::vector<Point>& corners, Rgb fill) override;

 protected:
  void PenChanged() override;
  void FontChanged() override;

 private:
  // The key of the painter's font and device for measures already taken.
  const QString& FontKey();

  QPainter& painter_;
  QPoint position_;
  bool fontKeyValid_ = false;
  QFont keyedFont_;
  const QPaintDevice* keyedDevice_ = nullptr;
  QString fontKey_;
};

}  // namespace tavolux
