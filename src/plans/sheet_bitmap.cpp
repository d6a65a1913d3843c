#include "plans/sheet_bitmap.h"

#include <QBuffer>
#include <QPainter>

#include "canvas/tee_canvas.h"
#include "files/atomic_file.h"
#include "plans/plan_sheet_drawings.h"
#include "plans/plan_style.h"
#include "plans/sheet_image_canvas.h"

namespace tavolux {

QImage NewSheetImage() {
  QImage image(plans::kSheetWidth, plans::kSheetHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void PaintPlanSheet(DesignState& state, QImage& image, std::string_view statusText,
                    Canvas* trace) {
  QPainter painter(&image);
  SheetImageCanvas painted(painter);
  DrawTraced(painted, trace, [&](Canvas& canvas) {
    DrawPlans(state, canvas, image.width(), image.height(), statusText);
  });
}

QByteArray SheetBitmapBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Qt writes images of 32 bits a pixel as 24-bit bitmaps.
  image.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP");
  return bytes;
}

bool WriteSheetBitmap(const QImage& image, const QString& path, QString& error) {
  const QByteArray bytes = SheetBitmapBytes(image);
  if (bytes.isEmpty()) {
    error = QStringLiteral("The sheet could not be encoded as a bitmap.");
    return false;
  }
  return WriteFileAtomically(path, bytes, error);
}

}  // namespace tavolux
