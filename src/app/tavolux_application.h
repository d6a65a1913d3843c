#pragma once
// The application object of the tavolux program and its one top-level error
// handler: an exception that leaves any event handler (a DesignError with a
// conversion or arithmetic message, or any other std::exception) ends only
// that handler.  Its message, with a full stop appended when missing, is shown
// in an error box titled with the application title, and the program carries
// on with the next event.
#include <QApplication>

#include "platform/platform.h"

namespace tavolux {

class TavoluxApplication : public QApplication {
 public:
  // `platform` shows the error boxes; it must outlive the application.
  TavoluxApplication(int& argc, char** argv, Platform& platform);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void ShowFailure(const char* message);

  Platform& platform_;
};

}  // namespace tavolux
