// The baseline for start-up time that loads fonts as the program does: a Qt
// main window with a menu bar and a label, in the main window's control font
// (its stand-in substituted), shown maximised.  Its fonts and sizes are
// those of the program's window style, copied here so the baseline links
// nothing of the program.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

constexpr const char* kControlFontName = "MS Sans Serif";
constexpr const char* kControlFontStandIn = "Liberation Sans";
constexpr int kWindowFontPixels = 11;
constexpr int kPanelFontPixels = 13;

QFont ControlFont(int pixels, bool bold) {
  QFont font(QString::fromLatin1(kControlFontName));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont::insertSubstitution(QString::fromLatin1(kControlFontName),
                            QString::fromLatin1(kControlFontStandIn));
  QMainWindow window;
  window.setWindowTitle("  label window");
  window.setFont(ControlFont(kWindowFontPixels, false));
  for (const char* title : {"&File", "&Details", "Pre-&Settings", "&Help"})
    window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
  auto* label = new QLabel(QStringLiteral("Number of Sides:"), &window);
  label->setFont(ControlFont(kPanelFontPixels, true));
  window.setCentralWidget(label);
  window.showMaximized();
  return app.exec();
}
