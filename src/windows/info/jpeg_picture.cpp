#include "windows/info/jpeg_picture.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace tavolux {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the decoder's recovery point.
struct ErrorManager {
  jpeg_error_mgr library;
  std::jmp_buf recovery;
};

[[noreturn]] void JumpToRecovery(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->recovery, 1);
}

void IgnoreMessage(j_common_ptr) {}

}  // namespace

QImage DecodeJpeg(const QByteArray& jpeg) {
  if (jpeg.isEmpty()) return {};
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.library);
  errors.library.error_exit = JumpToRecovery;
  errors.library.output_message = IgnoreMessage;
  // A jump back to a recovery point must skip no constructed C++ object:
  // each stage sets its own point after the objects it uses exist.
  if (setjmp(errors.recovery)) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()),
               static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);

  QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
               QImage::Format_RGB888);
  if (image.isNull() || info.output_components != 3) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  if (setjmp(errors.recovery)) {
    jpeg_destroy_decompress(&info);
    return {};
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

QImage JpegResource(const char* resourcePath) {
  QFile file(QString::fromLatin1(resourcePath));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeJpeg(file.readAll());
}

}  // namespace tavolux
