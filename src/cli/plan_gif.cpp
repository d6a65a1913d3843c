#include "cli/plan_gif.h"

#include "design/design_error.h"
#include "export/convert_bitmap_file.h"

namespace tavolux {

int ConvertBitmapToGifFile(const std::string& bitmapPath, const std::string& gifPath,
                           const PlanStreams& streams) {
  const GifWriteResult result =
      ConvertBitmapFile(QString::fromStdString(bitmapPath), QString::fromStdString(gifPath));
  if (result.Written()) return 0;
  Say(streams, WithFullStop(result.message.toStdString()));
  return 1;
}

}  // namespace tavolux
