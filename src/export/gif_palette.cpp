/*
 * Turns a picture into one-byte entries and a table of its exact colours, without merging similar
 * ones. BuildGifPalette ignores alpha and numbers colours in the order they first appear. If there
 * are more than kGifMaxColours, it returns no entries and no table, only the full number of
 * distinct colours from CountDistinct.
 */
#include "export/gif_palette.h"

#include <unordered_map>

namespace tavolux {

namespace {

// The pixels as 0x00RRGGBB, row by row, whatever the stored format.
QImage AsRgb32(const QImage& image) {
  if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32)
    return image;
  return image.convertToFormat(QImage::Format_ARGB32);
}

// One bit for each of the 2^24 colours: the count costs 2 MB whatever the size.
int CountDistinct(const QImage& rgb) {
  // 2^18 words of 64 bits make the 2^24 bits. The upper 18 bits of a colour pick the word and the
  // lower six the bit: 0x000041 is bit 1 of word 1.
  std::vector<std::uint64_t> seen(std::size_t(1) << 18, 0);
  int count = 0;
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb colour = row[x] & RGB_MASK;
      std::uint64_t& word = seen[colour >> 6];
      const std::uint64_t bit = std::uint64_t(1) << (colour & 63);
      count += (word & bit) == 0;
      word |= bit;
    }
  }
  return count;
}

}  // namespace

// A GIF colour table holds a power of two entries, at least 2: 1 colour gives 2, and 5 give 8.
int GifTableSize(int colourCount) {
  int size = 2;
  while (size < colourCount) size *= 2;
  return size;
}

GifPalette BuildGifPalette(const QImage& image) {
  GifPalette palette;
  if (image.isNull()) return palette;
  const QImage rgb = AsRgb32(image);
  const int width = rgb.width();
  const int height = rgb.height();

  std::unordered_map<QRgb, std::uint8_t> entryOf;
  std::vector<QRgb> found;
  palette.indices.resize(static_cast<size_t>(width) * height);
  std::uint8_t* out = palette.indices.data();
  // Neighbouring pixels mostly share a colour: remember the last one looked up.
  QRgb lastColour = 0;
  std::uint8_t lastEntry = 0;
  // Black equals the starting value of lastColour. Without this flag a first black pixel would
  // count as already known and never enter the table.
  bool haveLast = false;
  for (int y = 0; y < height; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb colour = row[x] & RGB_MASK;
      if (!haveLast || colour != lastColour) {
        auto it = entryOf.find(colour);
        if (it == entryOf.end()) {
          // Tested before inserting, so an exactly full table is still accepted and only one
          // colour more ends the search.
          if (static_cast<int>(found.size()) == kGifMaxColours) {
            palette.indices.clear();
            palette.distinctColours = CountDistinct(rgb);
            return palette;
          }
          it = entryOf.emplace(colour, static_cast<std::uint8_t>(found.size())).first;
          found.push_back(colour);
        }
        lastColour = colour;
        lastEntry = it->second;
        haveLast = true;
      }
      *out++ = lastEntry;
    }
  }

  palette.distinctColours = static_cast<int>(found.size());
  palette.colours.assign(GifTableSize(palette.distinctColours), qRgb(0, 0, 0));
  // The colours were stored with alpha cleared; this makes them opaque again, like the black
  // padding.
  for (size_t i = 0; i < found.size(); ++i) palette.colours[i] = found[i] | ~RGB_MASK;
  return palette;
}

}  // namespace tavolux
