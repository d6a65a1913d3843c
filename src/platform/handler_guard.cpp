#include "platform/handler_guard.h"

#include <QString>

#include "design/design_error.h"  // WithFullStop
#include "platform/platform.h"

namespace tavolux {

void ShowFailure(Platform& platform, const char* message) {
  platform.ShowError(QString::fromStdString(WithFullStop(message)));
}

void ShowDesignFailure(Platform& platform, const DesignError& failure) {
  ShowFailure(platform, failure.Text(platform.Texts()).c_str());
}

}  // namespace tavolux
