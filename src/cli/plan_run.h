#pragma once
// tavolux-plan: the design core and drawings without a window, for batch work
// and scripted checks.

namespace tavolux {

// Runs tavolux-plan with the program's arguments, on standard output and
// standard error; returns its exit status (0 done, 1 a design, drawing or
// file failure, 2 a usage error).  Without arguments it prints the short
// usage; a usage error is one line and a pointer to --help.
[[nodiscard]] int RunTavoluxPlan(int argc, char** argv);

}  // namespace tavolux
