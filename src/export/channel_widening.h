#pragma once
// The full 8-bit colours of a bitmap stored with fewer bits a channel (16-bit
// bitmaps: 5-5-5, 5-6-5 or other masks).  A channel of n bits widens by bit
// replication, its bits repeated from the top down, so that zero stays 0,
// full intensity becomes 255 and the steps are even: 5-bit 31 is 255, not
// 248, and 16 is 132.
#include <QImage>
#include <cstdint>

namespace tavolux {

// The channel value `value` of `bits` bits (1 to 8) as an 8-bit value.
[[nodiscard]] int WidenChannel(int value, int bits);

// Widens the channels of a decoded 16-bit bitmap in place.  The decoder
// shifted each channel's bits to the top of its byte and left the rest zero
// (31 of 5 bits became 248); `masks` are the file's red, green, blue and
// alpha masks, and a channel of 8 bits or more, or without a mask, is left
// as it is.
void WidenSixteenBitChannels(QImage& image, const std::uint32_t (&masks)[4]);

}  // namespace tavolux
