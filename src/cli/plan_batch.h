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
#include "cli/plan_options.h"

namespace tavolux {

// True when every drawing the options make is a screen picture (the plan
// sheet or a view, as a bitmap or PNG).  Such drawings come out the same
// whatever screen pictures the thread drew before, so they may share its
// font engines and glyph caches.  Printed pages, PDFs, SVG and the 3D
// pictures do not: a printed page drawn after another printed page differs
// in a few pixels from one drawn first, so a run with one of those goes on a
// thread of its own, as cold as a process of its own.
[[nodiscard]] bool DrawsScreenBitmapsOnly(const PlanOptions& options);

// `jobs` 0 runs one thread per core the process may use.  Returns 0 when every line succeeded, 1
// when any failed or the file cannot be read.
[[nodiscard]] int RunPlanBatch(const std::string& path, int jobs, bool showProgress,
                               const PlanStreams& streams);

}  // namespace tavolux
