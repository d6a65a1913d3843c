#pragma once
// The headers of a Windows bitmap (BMP) file, read far enough to judge the
// file before it is decoded: its size in pixels, depth, compression, the
// channel masks of a 16-bit bitmap, and how long the file says it is.
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace tavolux {

struct BitmapHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // rows, whichever way they run
  int bitCount = 0;         // bits a pixel
  std::uint32_t compression = 0;
  std::int64_t pixelOffset = 0;  // where the pixel data starts
  std::uint32_t imageSize = 0;   // bytes of pixel data, as the header says
  // The red, green, blue and alpha masks of a 16-bit bitmap (the 5-5-5
  // masks when the header names none); zero for other depths.
  std::uint32_t masks[4] = {0, 0, 0, 0};
};

// The headers of BMP file contents; nothing when they are too short or not
// those of a bitmap.
[[nodiscard]] std::optional<BitmapHeader> ReadBitmapHeader(const QByteArray& bytes);

// The number of bytes the headers say the file holds, up to the end of its
// pixel data; 0 for a kind of file not checked here (the reader then judges
// the file alone).
[[nodiscard]] std::int64_t DeclaredLength(const BitmapHeader& header);

}  // namespace tavolux
