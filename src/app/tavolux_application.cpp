#include "app/tavolux_application.h"

#include <exception>

#include "platform/handler_guard.h"

namespace tavolux {

TavoluxApplication::TavoluxApplication(int& argc, char** argv, Platform& platform)
    : QApplication(argc, argv), platform_(platform) {}

bool TavoluxApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const DesignError& failure) {
    ShowDesignFailure(platform_, failure);
  } catch (const std::exception& failure) {  // every other failure
    ShowFailure(platform_, failure.what());
  }
  return false;
}

}  // namespace tavolux
