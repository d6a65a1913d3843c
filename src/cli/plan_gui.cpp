#include "cli/plan_gui.h"

namespace tavolux {

PlanGui::PlanGui() : application_(std::make_unique<QGuiApplication>(argc_, argv_)) {}

PlanGui::~PlanGui() = default;

}  // namespace tavolux
