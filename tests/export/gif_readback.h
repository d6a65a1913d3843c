#pragma once
// A GIF file read back with giflib's decoder (DGifSlurp), for checking what
// the encoder wrote.
#include <QByteArray>
#include <QRgb>
#include <QString>
#include <vector>

namespace tavolux::testing {

struct DecodedGif {
  bool ok = false;
  QString error;
  QByteArray signature;       // "GIF89a" or "GIF87a"
  int screenWidth = 0, screenHeight = 0;
  int imageCount = 0;
  int width = 0, height = 0;  // of the first image
  bool interlaced = false;
  std::vector<QRgb> table;    // the global colour table
  bool hasLocalTable = false;
  int transparentEntry = -1;  // from a graphic control extension; -1 when none
  std::vector<QRgb> pixels;   // the first image's colours, row by row
};

DecodedGif DecodeGif(const QByteArray& bytes);
DecodedGif DecodeGifFile(const QString& path);

}  // namespace tavolux::testing
