#include "cli/plan_gif.h"

#include "cli/plan_files.h"
#include "design/design_error.h"
#include "export/convert_bitmap_file.h"
#include "files/output_target.h"

namespace tavolux {

int ConvertBitmapToGifFile(const std::string& bitmapPath, const std::string& gifPath,
                           const PlanStreams& streams) {
  if (gifPath == kStandardOutputName) {
    // The run's own standard output, so that a batch keeps each line's
    // output in order.
    QByteArray gif;
    const GifWriteResult result = ConvertBitmapFileToBytes(QString::fromStdString(bitmapPath), gif);
    if (!result.Written()) {
      Say(streams, WithFullStop(result.message.toStdString()));
      return 1;
    }
    return WriteOutputFile(gifPath, gif, streams) ? 0 : 1;
  }
  const GifWriteResult result =
      ConvertBitmapFile(QString::fromStdString(bitmapPath), QString::fromStdString(gifPath));
  if (result.Written()) return 0;
  Say(streams, WithFullStop(result.message.toStdString()));
  return 1;
}

}  // namespace tavolux
