#pragma once
// tavolux-plan --batch FILE: every line of FILE (- for standard input) is the
// argument list of one tavolux-plan run, split as a shell splits it (see
// plan_words.h); blank lines and # comments are skipped.  The lines run in
// one process after one Qt start-up, on `jobs` threads at once, each on its
// own design, trace and streams, so each line writes what it would write run
// alone.  Their standard output and standard error are written in line order;
// every line of a line's standard error is headed "line N: ".  A line that
// fails (a usage error too) says so and the others go on.  On a terminal a
// progress line counts the lines done.
#include <string>

#include "cli/plan_messages.h"

namespace tavolux {

// `jobs` 0 runs one thread per core the process may use.  Returns 0 when every line succeeded, 1
// when any failed or the file cannot be read.
[[nodiscard]] int RunPlanBatch(const std::string& path, int jobs, bool showProgress,
                               const PlanStreams& streams);

}  // namespace tavolux
