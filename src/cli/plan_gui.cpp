#include "cli/plan_gui.h"

#include "cli/plan_fonts.h"

namespace tavolux {

namespace {

// Chooses the fonts before Qt's font database is first asked for them.
std::unique_ptr<QGuiApplication> StartGui(int& argc, char** argv) {
  UsePlanFonts();
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

PlanGui::PlanGui() : application_(StartGui(argc_, argv_)) {}

PlanGui::~PlanGui() = default;

}  // namespace tavolux
