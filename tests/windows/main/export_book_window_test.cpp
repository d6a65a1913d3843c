// File > Export Plan Book... in the window: the panel's design goes to the
// save dialog's path as a PDF of the whole book; Cancel writes nothing.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "pdf_reading.h"
#include "window_fixture.h"

namespace tavolux::testing {
namespace {

using ExportBookWindowTest = WindowTest;

TEST_F(ExportBookWindowTest, WritesTheBookOfThePanelsDesign) {
  ASSERT_TRUE(PopplerInstalled());
  QTemporaryDir folder;
  const QString path = QDir(folder.path()).filePath("book.pdf");
  TestPlatform().fileAnswers = {std::nullopt, path};
  Item("ExportPlanBook1")->trigger();
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  Item("ExportPlanBook1")->trigger();
  ASSERT_EQ(TestPlatform().fileDialogs.size(), 2u);
  EXPECT_EQ(TestPlatform().fileDialogs[1].options.filter, "PDF Files (*.pdf)");
  EXPECT_TRUE(TestPlatform().messages.empty());
  EXPECT_GT(PdfPages(path), 10);
  EXPECT_TRUE(PdfText(path).contains("Overview"));
}

}  // namespace
}  // namespace tavolux::testing
