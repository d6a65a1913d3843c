/*
 * Builds pictures with a known number and order of colours and moves bytes to and from files, so
 * tests can compare results exactly.
 */
#include "test_bitmaps.h"

#include <QFile>
#include <algorithm>
#include <random>

namespace tavolux::testing {

std::vector<QRgb> DistinctColours(int count) {
  std::vector<QRgb> colours;
  // Red tells apart the 256 colours of a block and green the blocks: 0 and 256 share red 255 but
  // have green 3 and 43.
  for (int i = 0; i < count; ++i)
    colours.push_back(qRgb(255 - (i % 256), (i / 256) * 40 + 3, (i * 37) % 256));
  std::mt19937 shuffle(4711);
  std::shuffle(colours.begin(), colours.end(), shuffle);
  return colours;
}

QImage CyclingPicture(int width, int height, const std::vector<QRgb>& colours, int run) {
  QImage image(width, height, QImage::Format_RGB32);
  long i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, ++i)
      image.setPixel(x, y, colours[(i / run) % colours.size()]);
  return image;
}

std::vector<QRgb> PixelsOf(const QImage& image) {
  std::vector<QRgb> pixels;
  // Alpha is forced to 255 so the values compare equal to those of qRgb.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y) | 0xff000000u);
  return pixels;
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace tavolux::testing
