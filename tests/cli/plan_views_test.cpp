// tavolux-plan --view, --status and --trace end to end: the program run as a
// script would run it, its files read back by Qt's own readers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

struct PlanRun {
  int exitCode = -1;
  QString standardError;
};

PlanRun RunPlan(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(TAVOLUX_PLAN_PATH), args);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

QStringList TraceLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).split('\n');
}

TEST(PlanViews, WritesEachViewAndTracesEveryDrawing) {
  QTemporaryDir dir;
  const QString png = dir.filePath("layout.png"), svg = dir.filePath("support.svg"),
                bmp = dir.filePath("again.bmp"), trace = dir.filePath("trace.txt");
  PlanRun run =
      RunPlan({"--preset", "Pentagon Adult Table", "--client", "800x600", "--view", "layout", png,
               "--view", "support", svg, "--view", "layout", bmp, "--trace", trace});
  ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();

  QImage layout(png);
  ASSERT_EQ(layout.size(), QSize(800, 581));
  EXPECT_EQ(layout.pixel(10, 300), qRgb(0, 0, 255));
  QImage again(bmp);
  EXPECT_EQ(again.size(), QSize(800, 581));

  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  QImage drawn(800, 581, QImage::Format_RGB32);
  drawn.fill(Qt::black);
  QPainter painter(&drawn);
  renderer.render(&painter);
  painter.end();
  EXPECT_EQ(qBlue(drawn.pixel(10, 300)), 255);
  EXPECT_EQ(drawn.pixel(400, 300), qRgb(255, 255, 255));

  QStringList lines = TraceLines(trace);
  EXPECT_EQ(lines.count("drawing layout 800 581"), 2);
  EXPECT_EQ(lines.count("drawing support 800 581"), 1);
  EXPECT_TRUE(lines.contains("rect 10 10 792 575"));
  // The preset keeps its title; the layout redrawn from the Details menu
  // builds it from the side count.
  EXPECT_TRUE(lines.contains("text 32 24 \"5 Side Pentagon Adult Table\""));
  EXPECT_TRUE(lines.contains("text 32 24 \"5 Side (Pentagon)  Patio Table\""));
  EXPECT_TRUE(lines.contains("text 85 26 \"5 Side Pentagon Adult Table  Support Detail\""));
  EXPECT_TRUE(lines.contains("pen 50 120 50 1 solid"));
}

TEST(PlanViews, UnknownViewsAndUnwritableFilesFail) {
  QTemporaryDir dir;
  EXPECT_EQ(RunPlan({"--view", "plan", dir.filePath("x.png")}).exitCode, 2);
  EXPECT_EQ(RunPlan({"--view", "layout", dir.filePath("x.gif")}).exitCode, 2);
  PlanRun run = RunPlan({"--view", "gusset", dir.filePath("missing/x.png")});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.standardError.contains("cannot write")) << run.standardError.toStdString();
  PlanRun bad = RunPlan({"--set", "Edit3=tall", "--view", "layout", dir.filePath("y.png")});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.standardError.contains("'tall' is not a valid floating point value."));
  EXPECT_FALSE(QFile::exists(dir.filePath("y.png")));
}

// The sheet's SVG sizes its texts as the bitmap draws them (points at the
// bitmap's 96 dots per inch, in the SVG's pixel units) and names the family
// the font database gives for the sheet's font, not the one asked for.
TEST(PlanViews, SheetSvgTextsMatchTheBitmapsFont) {
  QTemporaryDir dir;
  const QString svg = dir.filePath("sheet.svg");
  PlanRun run = RunPlan({"--preset", "8 Side Octagon Adult Table", "--sheet", svg});
  ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());

  const QString sheetFamily = QFontInfo(QFont(QStringLiteral("Arial"))).family();
  const QImage bitmap(1, 1, QImage::Format_RGB32);
  const double ninePointPixels = 9.0 * bitmap.logicalDpiY() / 72;
  const QString ninePoint = QStringLiteral("font-family=\"%1\" font-size=\"%2\"")
                                .arg(sheetFamily, QString::number(ninePointPixels));
  EXPECT_GT(text.count(ninePoint), 100) << ninePoint.toStdString();
  QRegularExpression families(QStringLiteral("font-family=\"([^\"]*)\""));
  for (const auto& match : families.globalMatch(text)) {
    EXPECT_NE(match.captured(1), QStringLiteral("Arial"));
    EXPECT_NE(match.captured(1), QStringLiteral("MS Sans Serif"));
  }
}

}  // namespace
