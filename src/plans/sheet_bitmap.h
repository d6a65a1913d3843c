#pragma once
// The plan sheet as a picture: the 681 x 941 sheet image, the whole screen
// sheet painted on it, and its Windows bitmap file (24 bits a pixel, so every
// colour of the sheet is kept exactly).  A file is written whole or not at
// all: a failed write leaves an existing file as it was and says why.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <string_view>

#include "canvas/canvas.h"
#include "design/design_state.h"
#include "files/atomic_file.h"

namespace tavolux {

// Whether a new sheet image and its bitmap ask the system for all their
// memory pages at once (the default), in place of a page fault for each.  A
// program that keeps freed memory for its next drawing turns it off: its
// buffers are then mostly in memory already.
void SetProvidePagesAtOnce(bool atOnce);

// A blank white sheet image of the Plans window's size.
QImage NewSheetImage();

// Paints the four parts of the screen sheet on the image, at W x H = the
// image's size, through a SheetImageCanvas; with a trace, every setting and
// operation goes to it too.
void PaintPlanSheet(const DesignState& state, QImage& image, std::string_view statusText,
                    Canvas* trace = nullptr);

// The image as a file of the format Qt's image writers name ("PNG", "BMP"),
// as Qt writes it; empty when it cannot.
QByteArray QtImageFileBytes(const QImage& image, const char* format);

// The image as a PNG file.
QByteArray PngBytes(const QImage& image);

// Any image encoded as a Windows bitmap (BMP) file, byte for byte as Qt's
// own writer makes it: images of 32 bits a pixel as 24 bits a pixel, others
// at their own depth.  Handed to the sink a piece at a time: 0, or the
// errno of the sink's failure (EINVAL when the image cannot be encoded).
[[nodiscard]] int EncodeBitmap(const QImage& image, const ByteSink& sink);

// The same bitmap whole; empty when the image cannot be encoded.
QByteArray BitmapBytes(const QImage& image);

// The image as the content of a Windows bitmap (BMP) file, 24 bits a
// pixel, encoded while it is written (the content keeps its own copy of
// the image).
FileContent SheetBitmapContent(const QImage& image);

// Writes the image as a Windows bitmap file, whatever the file's extension.
// True on success; otherwise false with the platform's reason in `error`.
bool WriteSheetBitmap(const QImage& image, const QString& path, QString& error);

}  // namespace tavolux
