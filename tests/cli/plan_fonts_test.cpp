// tavolux-plan's own small font configuration draws every pixel as the
// system's whole configuration does: the same options run inside this test
// (whose fonts come from the system configuration) and as tavolux-plan
// (whose fonts come from its own) write the same bytes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <sstream>
#include <thread>

#include "cli/plan_line.h"
#include "cli/plan_options.h"

namespace tavolux {
namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The options of one design with every bitmap output, writing into `dir`.
std::vector<std::string> Outputs(std::vector<std::string> design, const QDir& dir) {
  const auto path = [&](const char* name) { return dir.filePath(name).toStdString(); };
  const std::vector<std::string> outputs = {"--id",
                                            "X",
                                            "--view",
                                            "layout",
                                            path("layout.png"),
                                            "--view",
                                            "support",
                                            path("support.png"),
                                            "--view",
                                            "seat",
                                            path("seat.png"),
                                            "--view",
                                            "gusset",
                                            path("gusset.png"),
                                            "--sheet",
                                            path("sheet.bmp"),
                                            "--print",
                                            path("page.png"),
                                            "--page",
                                            "1275x1650"};
  design.insert(design.end(), outputs.begin(), outputs.end());
  return design;
}

TEST(PlanFonts, DrawEveryPixelAsTheSystemFontsDo) {
  const std::vector<std::vector<std::string>> designs = {
      {"--preset", "8 Side Octagon Adult Table"},
      {"--preset", "6 Side Hexagon Childrens Table", "--metric"},
      {"--set", "ComboBox1=15"},
  };
  for (const auto& design : designs) {
    QTemporaryDir here, there;
    std::string problem;
    const PlanOptions options = ParsePlanOptions(Outputs(design, QDir(here.path())), problem);
    ASSERT_TRUE(problem.empty()) << problem;
    // On a thread of its own, as cold as a process of its own (Qt's glyph
    // caches are per thread).
    std::ostringstream out, err;
    int status = -1;
    std::thread([&] { status = RunPlanLine(options, PlanStreams{out, err}); }).join();
    ASSERT_EQ(status, 0) << err.str();

    QStringList args;
    for (const std::string& word : Outputs(design, QDir(there.path())))
      args << QString::fromStdString(word);
    QProcess plan;
    plan.start(QStringLiteral(TAVOLUX_PLAN_PATH), args);
    ASSERT_TRUE(plan.waitForFinished(60000));
    ASSERT_EQ(plan.exitCode(), 0) << plan.readAllStandardError().toStdString();

    for (const char* file :
         {"layout.png", "support.png", "seat.png", "gusset.png", "sheet.bmp", "page.png"}) {
      const QByteArray drawnHere = Bytes(QDir(here.path()).filePath(file));
      EXPECT_FALSE(drawnHere.isEmpty()) << file;
      EXPECT_TRUE(drawnHere == Bytes(QDir(there.path()).filePath(file)))
          << file << " of " << design.back();
    }
  }
}

}  // namespace
}  // namespace tavolux
