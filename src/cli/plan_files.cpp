#include "cli/plan_files.h"

#include <QFileInfo>
#include <QString>

#include "files/atomic_file.h"

namespace tavolux {

bool WriteOutputFile(const std::string& path, const QByteArray& bytes, const PlanStreams& streams) {
  QString error;
  if (WriteFileAtomically(QString::fromStdString(path), bytes, error)) return true;
  SayCannotWrite(streams, path, error.toStdString());
  return false;
}

std::string LowerExtension(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).suffix().toLower().toStdString();
}

}  // namespace tavolux
