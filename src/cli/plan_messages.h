#pragma once
// Where one tavolux-plan run writes: its standard output and standard error,
// and the rule for what it says there.  Every message is one line; a text the
// user gave (a panel text, a path) may hold control characters, which reach
// the terminal only escaped, as measures/escaped_text.h escapes them.
#include <ostream>
#include <string>
#include <string_view>

namespace tavolux {

struct PlanMemoryFiles;

struct PlanStreams {
  std::ostream& out;
  std::ostream& err;
  // When set, the run's files are these in memory (plan_files.h): it reads
  // and writes no file.
  PlanMemoryFiles* memory = nullptr;
};

// Writes the message, escaped, and a newline to standard error.
void Say(const PlanStreams& streams, std::string_view message);

// "tavolux-plan: cannot write PATH: REASON" for a file that could not be written.
void SayCannotWrite(const PlanStreams& streams, std::string_view path, std::string_view reason);

}  // namespace tavolux
