// tavolux-plan: the design core and drawings without a window, for batch work
// and scripted checks.
#include "cli/plan_run.h"

int main(int argc, char** argv) { return tavolux::RunTavoluxPlan(argc, argv); }
