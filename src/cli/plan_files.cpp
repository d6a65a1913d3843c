#include "cli/plan_files.h"

#include <QString>
#include <cerrno>

#include "files/atomic_file.h"
#include "files/output_target.h"

namespace tavolux {

bool WriteOutputFile(const std::string& path, const QByteArray& bytes, const PlanStreams& streams) {
  QString error;
  if (path == kStandardOutputName) {
    // The run's own standard output, so that a batch keeps each line's
    // output in order.
    errno = 0;
    streams.out.write(bytes.constData(), bytes.size());
    streams.out.flush();
    if (streams.out) return true;
    SayCannotWrite(streams, path,
                   errno ? qt_error_string(errno).toStdString() : "standard output failed");
    return false;
  }
  if (WriteFileAtomically(QString::fromStdString(path), bytes, error)) return true;
  SayCannotWrite(streams, path, error.toStdString());
  return false;
}

std::string OutputExtension(const std::string& path, const std::string& streamExtension) {
  return OutputSuffix(QString::fromStdString(path), QString::fromStdString(streamExtension))
      .toStdString();
}

}  // namespace tavolux
