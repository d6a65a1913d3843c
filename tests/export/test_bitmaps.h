#pragma once
// Small bitmaps for the conversion tests.
#include <QImage>
#include <QRgb>
#include <QString>
#include <vector>

namespace tavolux::testing {

// `count` different colours, none of them black, in a fixed shuffled order.
std::vector<QRgb> DistinctColours(int count);

// A width x height picture whose pixels, taken row by row, run through
// `colours` in order, `run` pixels each, then start again: the colours are
// first met in the order given (when the picture holds them all).
QImage CyclingPicture(int width, int height, const std::vector<QRgb>& colours, int run);

// The picture's colours row by row (alpha dropped).
std::vector<QRgb> PixelsOf(const QImage& image);

// Writes `bytes` to `path`; false on failure.
bool WriteBytes(const QString& path, const QByteArray& bytes);
QByteArray ReadBytes(const QString& path);

}  // namespace tavolux::testing
