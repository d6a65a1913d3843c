#pragma once
// tavolux-plan --gif: a bitmap file converted into a GIF file, as the
// program's Convert Bitmap to GIF command does, without dialogs.
#include <string>

#include "cli/plan_messages.h"

namespace tavolux {

// 0 when the GIF was written; otherwise 1, with the reason said.
[[nodiscard]] int ConvertBitmapToGifFile(const std::string& bitmapPath, const std::string& gifPath,
                                         const PlanStreams& streams);

}  // namespace tavolux
