#pragma once
// The encoder flags of every bitmap-to-GIF conversion the program makes; no
// setting or input changes them.
//
// Not interlaced: the pictures converted are plan sheets, read at full size
// once they have arrived; interlacing only helps a picture appear gradually
// over a slow link, and it makes the file slightly larger.
// Not transparent: a plan's bottom-left pixel is the white paper, and marking
// that colour transparent would show the sheet over whatever background the
// viewer has (often dark grey or black, where black lines disappear).
namespace tavolux {

inline constexpr bool kConversionInterlaced = false;
inline constexpr bool kConversionTransparent = false;

}  // namespace tavolux
