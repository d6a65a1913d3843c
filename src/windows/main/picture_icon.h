#pragma once
// The main window's pictures as icons.
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace tavolux {

// The icon of one of the program's PNG pictures (assets/asset_paths.h), read
// as PNG alone: a reader left to find the format itself loads every image
// format plugin first to ask each whether it reads the file.
inline QIcon PngIcon(const char* path) {
  QImageReader reader(QString::fromLatin1(path), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace tavolux
