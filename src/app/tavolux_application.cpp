#include "app/tavolux_application.h"

#include <exception>
#include <string>

#include "design/design_error.h"  // WithFullStop

namespace tavolux {

TavoluxApplication::TavoluxApplication(int& argc, char** argv, Platform& platform)
    : QApplication(argc, argv), platform_(platform) {}

bool TavoluxApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {  // DesignError and every other failure
    ShowFailure(error.what());
  }
  return false;
}

void TavoluxApplication::ShowFailure(const char* message) {
  platform_.ShowError(QString::fromStdString(WithFullStop(message)));
}

}  // namespace tavolux
