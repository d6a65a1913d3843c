// tavolux-plan: the design core and drawings without a window, for batch work
// and scripted checks.
#include <QHashFunctions>

#include "cli/plan_run.h"

int main(int argc, char** argv) {
  // Qt's hash tables are walked in an order that follows their seed, and its
  // PDF writer embeds a document's fonts in that order: with a fixed seed the
  // same input gives the same PDF in every run.
  QHashSeed::setDeterministicGlobalSeed();
  return tavolux::RunTavoluxPlan(argc, argv);
}
