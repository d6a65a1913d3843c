#pragma once
// The colour table of a GIF made from a bitmap: exactly the bitmap's distinct
// colours, each pixel replaced by its entry number.
//
// "First met" order: pixels are visited as the picture is seen, the top row
// first and each row from left to right (the GIF's own non-interlaced row
// order), and a colour takes the next entry the first time it is visited.
// Colours are compared on red, green and blue only; any alpha is ignored.
// The table is padded with black entries to the next power of two, at least 2.
#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

namespace tavolux {

// The most colours a GIF colour table holds.
inline constexpr int kGifMaxColours = 256;

struct GifPalette {
  std::vector<QRgb> colours;      // the table, padding included (opaque)
  int distinctColours = 0;        // distinct colours of the bitmap, also when > 256
  std::vector<std::uint8_t> indices;  // entry of each pixel, row by row; empty when > 256
};

// Builds the table of `image` (any format; empty images give an empty palette).
// When the image has more than kGifMaxColours colours, `indices` and `colours`
// stay empty and `distinctColours` holds the full count.
GifPalette BuildGifPalette(const QImage& image);

// The smallest power of two, at least 2, holding `colourCount` entries.
int GifTableSize(int colourCount);

}  // namespace tavolux
