// The baseline for start-up time: a bare Qt window, shown maximised.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("  bare window");
  window.showMaximized();
  return app.exec();
}
