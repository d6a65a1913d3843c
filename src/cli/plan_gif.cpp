#include "cli/plan_gif.h"

#include <iostream>

#include "export/convert_bitmap_file.h"

namespace tavolux {

int ConvertBitmapToGifFile(const std::string& bitmapPath, const std::string& gifPath) {
  const GifWriteResult result =
      ConvertBitmapFile(QString::fromStdString(bitmapPath), QString::fromStdString(gifPath));
  if (result.Written()) return 0;
  QString message = result.message;
  if (!message.endsWith(QLatin1Char('.'))) message += QLatin1Char('.');
  std::cerr << message.toStdString() << "\n";
  return 1;
}

}  // namespace tavolux
