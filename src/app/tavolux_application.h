#pragma once
// The application object of the tavolux program and the backstop of its
// failure handling.  Every handler that can fail is connected through the
// handler guard (platform/handler_guard.h), which shows its failure before
// it can reach Qt.  A failure that still leaves an event handler unguarded
// ends only that event: it is shown in the same error box by the same
// ShowFailure, and the program carries on with the next event.
#include <QApplication>

#include "platform/platform.h"

namespace tavolux {

class TavoluxApplication : public QApplication {
 public:
  // `platform` shows the error boxes; it must outlive the application.
  TavoluxApplication(int& argc, char** argv, Platform& platform);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  Platform& platform_;
};

}  // namespace tavolux
