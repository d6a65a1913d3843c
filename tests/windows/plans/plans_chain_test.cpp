// The plan commands as the user reaches them from the real main window: Draw
// Plans and Print read the panel afresh, Save As Bitmap and the Plans window
// keep the design as last computed, the Plans window's Print button prints
// only while File > Print is enabled, and the page is laid out in the
// printer's own pixels.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "windows/main/main_window.h"
#include "pdf_reading.h"
#include "windows/plans/plans_window.h"
#include "commands/print_command.h"
#include "window_fixture.h"

namespace tavolux {
namespace {

using namespace testing;

class PlansChainTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    TestPlatform().desktopFolder = folder.path();
    TestPlatform().randomAnswers = {1234, 1234, 1234, 1234};
  }

  QString PathIn(const QString& name) const { return QDir(folder.path()).filePath(name); }
  // The user types a new table height in inches (Edit4), which marks the design custom.
  void TypeTableHeightInches(const QString& inches) {
    QLineEdit* edit = form->findChild<QLineEdit*>("Edit4");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, inches);
  }
  void ClickDesign() {
    QTest::mouseClick(form->findChild<QPushButton*>("BitBtn4"), Qt::LeftButton);
  }
  double TableHeight() const { return form->State().design.tableHeight; }

  QTemporaryDir folder;
};

TEST_F(PlansChainTest, DrawPlansShowsThePanelAndSaveAsBitmapTheDesignLastComputed) {
  ClickDesign();  // the octagon preset
  Item("DrawPlans3")->trigger();
  ASSERT_TRUE(plans->isVisible());
  const QImage presetSheet = plans->SheetImage().copy();
  const double presetHeight = TableHeight();

  TypeTableHeightInches("9");
  Item("DrawPlans3")->trigger();
  const QImage changedSheet = plans->SheetImage().copy();
  EXPECT_NE(changedSheet, presetSheet);
  EXPECT_DOUBLE_EQ(TableHeight(), presetHeight + 4.0 / 12);
  const double drawnHeight = TableHeight();

  plans->hide();
  TypeTableHeightInches("3");
  TestPlatform().fileAnswers.push_back(PathIn("saved.bmp"));
  Item("SaveAsBitmap1")->trigger();
  EXPECT_TRUE(TestPlatform().messages.empty());
  EXPECT_FALSE(plans->isVisible());
  EXPECT_DOUBLE_EQ(TableHeight(), drawnHeight);
  EXPECT_EQ(QImage(PathIn("saved.bmp"), "BMP").convertToFormat(QImage::Format_RGB32), changedSheet);
  ASSERT_FALSE(TestPlatform().fileDialogs.empty());
  EXPECT_EQ(TestPlatform().fileDialogs.back().options.suggestedName,
            QString::fromStdString(form->State().designId));
}

TEST_F(PlansChainTest, PlansWindowPrintButtonPrintsThePanelAsItIsNow) {
  if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed; scripts/setup installs it";
  TestPlatform().printToFile = PathIn("page.pdf");
  QPushButton* printButton = plans->findChild<QPushButton*>("BitBtn3");

  Item("DrawPlans2")->trigger();  // Details > Draw Plans before any Design press
  printButton->click();
  EXPECT_EQ(TestPlatform().printDialogs, 0);  // File > Print is not enabled yet

  ClickDesign();
  Item("DrawPlans3")->trigger();
  const QImage sheet = plans->SheetImage().copy();
  TypeTableHeightInches("9");
  printButton->click();
  EXPECT_EQ(TestPlatform().printDialogs, 1);
  EXPECT_TRUE(TestPlatform().messages.empty());
  EXPECT_EQ(PdfPages(PathIn("page.pdf")), 1);
  const QString page = PdfText(PathIn("page.pdf"));
  EXPECT_TRUE(page.contains(QRegularExpression("Table Height:\\s+2'- 9 1/2\""))) << page.toStdString();
  EXPECT_EQ(plans->SheetImage(), sheet);  // the Plans window keeps the sheet drawn there

  QFile::remove(PathIn("page.pdf"));
  TestPlatform().printDialogAccepts = false;
  Item("Print1")->trigger();
  EXPECT_EQ(TestPlatform().printDialogs, 2);
  EXPECT_FALSE(QFile::exists(PathIn("page.pdf")));

  // A page that cannot be printed: shown in an error box, the button pressed
  // again prints again; the request alone, without the button's own guard,
  // is guarded by the main window.
  const QString unwritable = PathIn("no such folder/page.pdf");
  TestPlatform().printDialogAccepts = true;
  TestPlatform().printToFile = unwritable;
  printButton->click();
  emit plans->printRequested();
  EXPECT_EQ(TestPlatform().printDialogs, 4);
  ASSERT_EQ(TestPlatform().messages.size(), 2u);
  EXPECT_EQ(TestPlatform().messages.back().kind, FakePlatform::MessageKind::error);
  EXPECT_EQ(TestPlatform().messages.back().text,
            "Cannot create file \"" + unwritable + "\". No such file or directory.");
}

TEST_F(PlansChainTest, FilePrintLaysThePageOutInPrinterPixels) {
  if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed; scripts/setup installs it";
  ClickDesign();
  TestPlatform().printToFile = PathIn("window.pdf");
  Item("Print2")->trigger();
  ASSERT_TRUE(TestPlatform().messages.empty());

  // The same page from a printer at its own resolution: pens as fine, and
  // every position at the same place on the paper.
  QPrinter reference(QPrinter::HighResolution);
  reference.setPageLayout(form->Printer().pageLayout());
  TestPlatform().printToFile = PathIn("reference.pdf");
  const ViewMetrics metrics = form->Metrics();
  ASSERT_TRUE(RunPrintCommand(form->State(), form->ReadPanel(), metrics.cw, metrics.ch,
                              form->StatusText(), TestPlatform(), reference));

  const QImage printed = PdfPageImage(PathIn("window.pdf"), 100);
  ASSERT_FALSE(printed.isNull());
  EXPECT_EQ(printed, PdfPageImage(PathIn("reference.pdf"), 100));
}

}  // namespace
}  // namespace tavolux
