// tavolux: the desktop program.  Sets the application title, creates the
// main window and then the Plans window, shows only the main window,
// maximised, and runs the event loop until the main window closes.
#include "app/tavolux_application.h"
#include "mainwindow/main_window.h"
#include "plans/plans_window.h"
#include "platform/app_title.h"
#include "platform/qt_platform.h"

int main(int argc, char** argv) {
  using namespace tavolux;
  QtPlatform platform;
  TavoluxApplication app(argc, argv, platform);
  // The application name, never the display name: Qt would append a display
  // name to every window title.
  QCoreApplication::setApplicationName(kApplicationTitle);

  TForm1 form1(platform);
  TForm5 form5(form1.State(), platform);
  form1.AttachWindows({.illustration = nullptr, .about = nullptr, .plans = &form5});

  form1.showMaximized();
  return app.exec();
}
