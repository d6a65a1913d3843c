/*
 * Restores full intensity to channels that the decoder left in the upper bits of each byte.
 * WidenSixteenBitChannels builds one 256-entry table a channel from the masks, through TableFor
 * and WidenChannel, then passes each pixel through the four tables. The bit arithmetic is thus
 * done per byte value, not per pixel.
 */
#include "export/channel_widening.h"

#include <array>
#include <bit>

namespace tavolux {

namespace {

constexpr int kByteBits = 8;
constexpr int kByteValues = 256;

using ChannelTable = std::array<std::uint8_t, kByteValues>;

bool NeedsWidening(std::uint32_t mask) {
  const int bits = std::popcount(mask);
  return bits > 0 && bits < kByteBits;
}

// For each byte as the decoder left it, the byte the channel of `mask`
// should have: widened, or unchanged for a channel that needs no widening.
ChannelTable TableFor(std::uint32_t mask) {
  const int bits = std::popcount(mask);
  ChannelTable table{};
  for (int stored = 0; stored < kByteValues; ++stored) {
    // The shift brings the channel's bits back down: 248 in a 5-bit channel becomes 31, which
    // widens to 255.
    const int value =
        NeedsWidening(mask) ? WidenChannel(stored >> (kByteBits - bits), bits) : stored;
    table[static_cast<size_t>(stored)] = static_cast<std::uint8_t>(value);
  }
  return table;
}

}  // namespace

int WidenChannel(int value, int bits) {
  const int top = value << (kByteBits - bits);
  int wide = 0;
  // For 16 of 5 bits, top is 128 and 128 | (128 >> 5) is 132. With `bits` at 0 the loop would
  // never end.
  for (int filled = 0; filled < kByteBits; filled += bits) wide |= top >> filled;
  return wide & 0xFF;
}

void WidenSixteenBitChannels(QImage& image, const std::uint32_t (&masks)[4]) {
  bool any = false;
  for (const std::uint32_t mask : masks) any = any || NeedsWidening(mask);
  if (!any || image.isNull()) return;
  const bool alpha = image.hasAlphaChannel() && masks[3] != 0;
  image.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);

  const ChannelTable red = TableFor(masks[0]);
  const ChannelTable green = TableFor(masks[1]);
  const ChannelTable blue = TableFor(masks[2]);
  // A mask of 0 gives a table that returns its input, so opacity passes through unchanged.
  const ChannelTable opacity = TableFor(alpha ? masks[3] : 0);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = row[x];
      row[x] = qRgba(red[static_cast<size_t>(qRed(p))], green[static_cast<size_t>(qGreen(p))],
                     blue[static_cast<size_t>(qBlue(p))], opacity[static_cast<size_t>(qAlpha(p))]);
    }
  }
}

}  // namespace tavolux
