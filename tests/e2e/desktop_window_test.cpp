// The real tavolux program on a virtual X display: it starts with its dated
// window title as its only window, asking to be maximised; Enter presses the Design button, and the layout view shows
// its blue frame and the rose outer ring of the octagon adult table where
// the layout formulas put them for the window's actual client size.
// Run through with_x_display.sh, which starts the virtual display and skips
// the test, saying why, only when none can be started.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cmath>
#include <optional>

#include "measures/date_text.h"

namespace {

constexpr QRgb kFrameBlue = qRgb(0, 0, 255);
constexpr QRgb kRingRose = qRgb(193, 30, 79);
constexpr int kStatusBarHeight = 19;
constexpr int kTolerance = 2;  // pixels, for pen width and edge conventions

QString RunTool(const QString& program, const QStringList& arguments, const QString& display) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  process.setProcessEnvironment(env);
  process.start(program, arguments);
  process.waitForFinished(10000);
  QString output = QString::fromUtf8(process.readAllStandardOutput());
  while (output.endsWith('\n')) output.chop(1);
  return output;
}

// The virtual X display that with_x_display.sh started for this run (never
// the desktop's own display: the checks expect no other window and no window
// manager).
class VirtualDisplay {
 public:
  bool Start() {
    name_ = qEnvironmentVariable("TAVOLUX_TEST_DISPLAY");
    if (name_.isEmpty()) problem_ = "TAVOLUX_TEST_DISPLAY is not set: run it through tests/e2e/with_x_display.sh";
    return !name_.isEmpty();
  }
  const QString& name() const { return name_; }
  const QString& problem() const { return problem_; }

 private:
  QString name_;
  QString problem_;
};

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
};

std::optional<Geometry> WindowGeometry(const QString& window, const QString& display) {
  Geometry g;
  const QStringList lines = RunTool("xdotool", {"getwindowgeometry", "--shell", window}, display).split('\n');
  int found = 0;
  for (const QString& line : lines) {
    const QString key = line.section('=', 0, 0), value = line.section('=', 1);
    if (key == "X") g.x = value.toInt(), ++found;
    if (key == "Y") g.y = value.toInt(), ++found;
    if (key == "WIDTH") g.width = value.toInt(), ++found;
    if (key == "HEIGHT") g.height = value.toInt(), ++found;
  }
  if (found != 4) return std::nullopt;
  return g;
}

QImage GrabScreen(const QString& display) {
  QProcess grab;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  grab.setProcessEnvironment(env);
  grab.start("import", {"-window", "root", "png:-"});
  grab.waitForFinished(20000);
  return QImage::fromData(grab.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// The first row from `fromY` down, at column x, holding `colour`; -1 if none.
int FirstRowWith(const QImage& shot, int x, int fromY, int toY, QRgb colour) {
  for (int y = fromY; y < toY && y < shot.height(); ++y)
    if (shot.pixel(x, y) == colour) return y;
  return -1;
}

// True when `colour` lies within the tolerance of (x, y).
bool ColourNear(const QImage& shot, int x, int y, QRgb colour) {
  for (int dy = -kTolerance; dy <= kTolerance; ++dy)
    for (int dx = -kTolerance; dx <= kTolerance; ++dx) {
      const int px = x + dx, py = y + dy;
      if (shot.valid(px, py) && shot.pixel(px, py) == colour) return true;
    }
  return false;
}

class DesktopWindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (program.state() != QProcess::NotRunning) {
      program.terminate();
      if (!program.waitForFinished(5000)) program.kill();
      program.waitForFinished();
    }
  }
  VirtualDisplay display;
  QProcess program;
};

TEST_F(DesktopWindowTest, EnterDrawsTheLayoutWhereTheFormulasPutIt) {
  if (!display.Start()) GTEST_SKIP() << "no virtual X display: " << display.problem().toStdString();
  for (const char* tool : {"xdotool", "xprop", "import"})
    ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty())
        << tool << " is missing; scripts/setup installs it";

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display.name());
  env.insert("QT_QPA_PLATFORM", "xcb");
  program.setProcessEnvironment(env);
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  program.start(TAVOLUX_PROGRAM, {});
  ASSERT_TRUE(program.waitForStarted(10000));

  const QDate today = QDate::currentDate();
  const QString title = QString::fromStdString(
      "  Tavolux Patio Table Designs   " + tavolux::FormatDateText(today.year(), today.month(), today.day()));
  QString window;
  QElapsedTimer waited;
  waited.start();
  while (window.isEmpty() && waited.elapsed() < 20000) {
    window = RunTool("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}, display.name())
                 .section('\n', 0, 0);
    if (window.isEmpty()) QThread::msleep(100);
  }
  ASSERT_FALSE(window.isEmpty()) << "no visible window titled \"" << title.toStdString() << "\"";
  EXPECT_EQ(RunTool("xdotool", {"getwindowname", window}, display.name()).toStdString(),
            title.toStdString());
  // Only the main window is shown, and it asks to be maximised (a window
  // manager would grant it; Xvfb alone has none).
  EXPECT_EQ(RunTool("xdotool", {"search", "--onlyvisible", "--name", "."}, display.name()), window);
  const QString state = RunTool("xprop", {"-id", window, "_NET_WM_STATE"}, display.name());
  EXPECT_TRUE(state.contains("_NET_WM_STATE_MAXIMIZED_HORZ") &&
              state.contains("_NET_WM_STATE_MAXIMIZED_VERT"))
      << state.toStdString();

  QThread::msleep(500);
  RunTool("xdotool", {"windowfocus", "--sync", window}, display.name());
  RunTool("xdotool", {"key", "--clearmodifiers", "Return"}, display.name());

  const std::optional<Geometry> g = WindowGeometry(window, display.name());
  ASSERT_TRUE(g.has_value());
  const int middleX = g->x + g->width / 2;

  // Wait for the frame's top edge to appear below the menu bar.
  QImage shot;
  int frameTop = -1;
  waited.restart();
  while (frameTop < 0 && waited.elapsed() < 20000) {
    shot = GrabScreen(display.name());
    ASSERT_FALSE(shot.isNull()) << "the screen could not be grabbed";
    frameTop = FirstRowWith(shot, middleX, g->y, g->y + g->height, kFrameBlue);
    if (frameTop < 0) QThread::msleep(200);
  }
  ASSERT_GE(frameTop, 0) << "no blue frame after pressing Enter";

  // The image starts below the menu bar; its frame's top edge is the pen of
  // width 3 about y = 10, so its first row is image row 9.
  const int imageTop = frameTop - 9;
  const int menuBar = imageTop - g->y;
  ASSERT_GT(menuBar, 0);
  ASSERT_LT(menuBar, 60);
  const double CW = g->width;
  const double CH = g->height - menuBar;
  const double SB = kStatusBarHeight;
  auto screenX = [&](double x) { return g->x + static_cast<int>(x); };
  auto screenY = [&](double y) { return imageTop + static_cast<int>(y); };

  // Frame from (10, 10) to (trunc(0.99 CW), trunc(0.99 CH - SB)), far edges excluded.
  const int farX = static_cast<int>(std::trunc(0.99 * CW)) - 1;
  const int farY = static_cast<int>(std::trunc(0.99 * CH - SB)) - 1;
  const int midY = (10 + farY) / 2;
  EXPECT_TRUE(ColourNear(shot, screenX(10), screenY(midY), kFrameBlue)) << "left edge";
  EXPECT_TRUE(ColourNear(shot, screenX(farX), screenY(midY), kFrameBlue)) << "right edge";
  EXPECT_TRUE(ColourNear(shot, screenX(CW / 4), screenY(farY), kFrameBlue)) << "bottom edge";
  EXPECT_TRUE(ColourNear(shot, screenX(farX), screenY(farY), kFrameBlue)) << "far corner";

  // The outer ring: corner radius CW / 3.8 about
  // (trunc(0.045 CW + CW / 3.8), trunc(0.055 CW + CW / 3.8)), vertex 0 straight
  // below the centre; the octagon's corners 2 and 4 lie right of and above it.
  const double r = CW / 3.8;
  const int cx = static_cast<int>(std::trunc(0.045 * CW + r));
  const int cy = static_cast<int>(std::trunc(0.055 * CW + r));
  const int ri = static_cast<int>(std::trunc(r));
  EXPECT_TRUE(ColourNear(shot, screenX(cx + ri), screenY(cy), kRingRose)) << "corner to the right";
  EXPECT_TRUE(ColourNear(shot, screenX(cx), screenY(cy - ri), kRingRose)) << "corner above";
  // Well inside the outer ring's corner, no rose: the next seat edge lies further in.
  EXPECT_FALSE(ColourNear(shot, screenX(cx + ri - 6), screenY(cy), kRingRose)) << "ring too wide";

  if (::testing::Test::HasFailure())
    shot.save(QDir::temp().filePath("tavolux-desktop-window-test.png"));
}

}  // namespace
