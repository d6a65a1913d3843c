#pragma once
// How tavolux-plan writes an output file: whole or not at all, through the
// atomic writer, saying why when it cannot.
#include <map>
#include <string>

#include <QByteArray>

#include "cli/plan_messages.h"
#include "files/atomic_file.h"

namespace tavolux {

// The files of a run kept in memory, for a caller that must touch no file
// (the server): a design file the run reads is taken from `inputs` by its
// path, and every output, "-" included, goes to `outputs` under its path.
// The run also leaves there the title of the design it set up (as
// LayoutTitle), for a caller that names its outputs after it.
struct PlanMemoryFiles {
  std::map<std::string, QByteArray> inputs;
  std::map<std::string, QByteArray> outputs;
  std::string designTitle;
};

// True when written; otherwise false with "cannot write PATH: REASON" said.
// "-" is the run's standard output; with the streams' memory files, the
// output is kept there and nothing is written.  The content is made while it is
// written.
[[nodiscard]] bool WriteOutputFile(const std::string& path, const FileContent& content,
                                   const PlanStreams& streams);
[[nodiscard]] bool WriteOutputFile(const std::string& path, const QByteArray& bytes,
                                   const PlanStreams& streams);

// The file name's extension in lower case, without the dot; empty for none.
// Standard output ("-") or a stream (a device, FIFO or socket) whose name
// has none is of the kind `streamExtension` names.
[[nodiscard]] std::string OutputExtension(const std::string& path,
                                          const std::string& streamExtension);

}  // namespace tavolux
