#include "cli/design_file_options.h"

#include <QString>

#include "cli/plan_files.h"
#include "design/design_error.h"

namespace tavolux {

bool ReadStartDesign(const std::optional<std::string>& path,
                     std::optional<DesignFileContent>& start, const PlanStreams& streams) {
  if (!path) return true;
  QString message;
  start = ReadDesignFile(QString::fromStdString(*path), message);
  if (!start) Say(streams, WithFullStop(message.toStdString()));
  return start.has_value();
}

bool SaveDesign(const PlanDesign& design, const std::string& path, const PlanStreams& streams) {
  DesignFileContent content;
  content.panel = design.panel;
  content.imperialUnits = design.state.imperialUnits;
  content.note = design.note;
  const QString problem = UnwritableText(content);
  if (!problem.isEmpty()) {
    SayCannotWrite(streams, path, problem.toStdString());
    return false;
  }
  return WriteOutputFile(path, DesignFileBytes(content), streams);
}

}  // namespace tavolux
