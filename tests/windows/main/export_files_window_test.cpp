// File > Export Pieces as DXF... and Export 3D Model... in the window: the
// panel's design goes to the save dialog's path as the very files
// tavolux-plan --dxf and --model write; Cancel writes nothing; a model file
// named neither .obj nor .stl, and a design the panel cannot compute, are
// refused with a message before anything is written.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "window_fixture.h"

namespace tavolux::testing {
namespace {

class ExportFilesWindowTest : public WindowTest {
 protected:
  QString PathOf(const QString& name) const { return QDir(folder.path()).filePath(name); }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // What tavolux-plan writes of the preset with these options.
  QByteArray PlanOutput(const QStringList& options, const QString& file) const {
    QProcess plan;
    plan.start(QStringLiteral(TAVOLUX_PLAN_PATH),
               QStringList{"--preset", "6 Side Hexagon Adult Table"} + options);
    EXPECT_TRUE(plan.waitForFinished(120000));
    EXPECT_EQ(plan.exitCode(), 0) << plan.readAllStandardError().toStdString();
    return Bytes(file);
  }

  QTemporaryDir folder;
};

TEST_F(ExportFilesWindowTest, WritesTheFilesTavoluxPlanWrites) {
  Item("N6SideHexagonAdultTable1")->trigger();
  TestPlatform().fileAnswers = {std::nullopt, PathOf("pieces.dxf"), PathOf("table.obj"),
                                PathOf("table.stl")};
  Item("ExportDxf1")->trigger();
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  Item("ExportDxf1")->trigger();
  Item("ExportModel1")->trigger();
  Item("ExportModel1")->trigger();
  EXPECT_TRUE(TestPlatform().messages.empty());
  ASSERT_EQ(TestPlatform().fileDialogs.size(), 4u);
  const FileDialogOptions& dxf = TestPlatform().fileDialogs[1].options;
  EXPECT_TRUE(TestPlatform().fileDialogs[1].save);
  EXPECT_EQ(dxf.filter, "DXF Drawings (*.dxf)");
  EXPECT_EQ(dxf.defaultSuffix, "dxf");
  EXPECT_EQ(dxf.suggestedName, "6 Side Hexagon Adult Table.dxf");
  const FileDialogOptions& model = TestPlatform().fileDialogs[3].options;
  EXPECT_EQ(model.filter, "OBJ Models (*.obj);;STL Models (*.stl)");
  EXPECT_EQ(model.suggestedName, "6 Side Hexagon Adult Table.obj");
  EXPECT_EQ(model.initialFolder, QDir(folder.path()).absolutePath());  // the folder last chosen

  const QByteArray drawing = Bytes(PathOf("pieces.dxf"));
  EXPECT_TRUE(drawing.contains("table-deck"));
  EXPECT_EQ(drawing, PlanOutput({"--dxf", PathOf("plan.dxf")}, PathOf("plan.dxf")));
  const QByteArray obj = Bytes(PathOf("table.obj"));
  EXPECT_TRUE(obj.contains("\nf "));
  EXPECT_EQ(obj, PlanOutput({"--model", PathOf("plan.obj")}, PathOf("plan.obj")));
  const QByteArray stl = Bytes(PathOf("table.stl"));
  EXPECT_GT(stl.size(), 84);
  EXPECT_EQ(stl, PlanOutput({"--model", PathOf("plan.stl")}, PathOf("plan.stl")));

  // In millimetres as the panel shows them.
  QTest::mouseClick(Find<QRadioButton>("RadioButton1"), Qt::LeftButton);
  TestPlatform().fileAnswers = {PathOf("metric.dxf")};
  Item("ExportDxf1")->trigger();
  EXPECT_EQ(Bytes(PathOf("metric.dxf")),
            PlanOutput({"--metric", "--dxf", PathOf("plan-mm.dxf")}, PathOf("plan-mm.dxf")));
}

// The exports leave the window as it was: the Design button still draws,
// before any design is drawn and, once the panel is shown again, after one
// (drawing hides the panel, and with it the button).
TEST_F(ExportFilesWindowTest, TheDesignButtonDrawsAfterTheExports) {
  for (const bool drawnFirst : {false, true}) {
    SCOPED_TRACE(drawnFirst);
    if (drawnFirst) {
      QTest::mouseClick(Find<QPushButton>("BitBtn4"), Qt::LeftButton);
      ASSERT_FALSE(Panel()->isVisible());
      Item("DesignPanel1")->trigger();
    }
    TestPlatform().fileAnswers = {PathOf("book.pdf"), PathOf("pieces.dxf"), PathOf("table.obj")};
    for (const char* item : {"ExportPlanBook1", "ExportDxf1", "ExportModel1"})
      Item(item)->trigger();
    EXPECT_TRUE(TestPlatform().messages.empty());
    ASSERT_TRUE(Panel()->isVisible());
    QTest::mouseClick(Find<QPushButton>("BitBtn4"), Qt::LeftButton);
    EXPECT_FALSE(Panel()->isVisible()) << "the design is drawn in the panel's place";
  }
}

TEST_F(ExportFilesWindowTest, RefusesWhatItCannotWrite) {
  TestPlatform().fileAnswers = {PathOf("table.txt")};
  Item("ExportModel1")->trigger();
  auto errors = Messages(FakePlatform::MessageKind::error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "Cannot create file \"" + PathOf("table.txt") +
                                "\". A model file ends in .obj or .stl.");

  TypeInto(Edit(4), "tall");
  for (const char* item : {"ExportDxf1", "ExportModel1"}) {
    TestPlatform().messages.clear();
    const std::size_t dialogs = TestPlatform().fileDialogs.size();
    Item(item)->trigger();
    errors = Messages(FakePlatform::MessageKind::error);
    ASSERT_EQ(errors.size(), 1u) << item;
    EXPECT_EQ(errors[0].text, "Table Height: 'tall' is not a valid floating point value.");
    EXPECT_EQ(TestPlatform().fileDialogs.size(), dialogs) << "no dialog after a refusal";
  }
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
}  // namespace tavolux::testing
