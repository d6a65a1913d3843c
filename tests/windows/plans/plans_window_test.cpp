// The Plans window: Draw Plans recomputes and shows the sheet, Save writes the
// 681 x 941 sheet as a bitmap named after the design, Save As Bitmap draws the
// design as last computed, and the window's own buttons and title.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "design/compute_design.h"
#include "design/design_error.h"
#include "design_fixture.h"
#include "windows/plans/plans_window.h"
#include "plans/sheet_bitmap.h"
#include "test_application.h"

namespace tavolux {
namespace {

using namespace testing;

// Drives the Plans window on its own, without the main window, through the calls and buttons that
// draw, save, print and go back. The fixture owns the design state and hands it to each window, so
// a test can change the state from outside and see the window follow it. Dialogs are answered from
// the fake platform's list, and messages and requests are read back from it. Draw Plans recomputes
// the state from panel texts; Save As Bitmap takes no panel and draws whatever the state holds.
class PlansWindowTest : public ::testing::Test {
 protected:
  // The fake platform is shared by the tests, so it is replaced first to drop scripted answers and
  // recorded messages of the test before. The folder has to be set after that, or the replacement
  // would wipe it.
  void SetUp() override {
    TestPlatform() = FakePlatform();
    TestPlatform().desktopFolder = folder.path();
    state = StartState();
  }

  QString PathIn(const QString& name) const { return QDir(folder.path()).filePath(name); }

  // Draw Plans as the main window runs it for a preset.
  void DrawPreset(TForm5& window, const PresetDesign& preset) {
    window.RunDrawPlans(PresetPanel(preset), kClientWidth, kClientHeight, preset.statusText);
  }

  QTemporaryDir folder;
  DesignState state;
};

TEST_F(PlansWindowTest, SavedFileIsTheSheetAt681By941WhateverTheWindowSize) {
  TForm5 window(state, TestPlatform());
  state.designId = "Octagon Adult Table";
  DrawPreset(window, kOctagonAdultPreset);
  // One size is smaller than the sheet in both directions and the other larger, so a save that
  // took its size from the window would give a wrong bitmap in either case.
  const QSize windowSizes[] = {{320, 200}, {2560, 1600}};
  for (const QSize& size : windowSizes) {
    window.showNormal();
    window.resize(size);
    const QString path = PathIn(QString("sheet %1.bmp").arg(size.width()));
    TestPlatform().fileAnswers.push_back(path);
    window.Save();

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first two bytes identify the format, so a file of another kind that merely carries the
    // bmp ending fails here.
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(681, 941));
    // The loaded bitmap may come back in another pixel format, and QImage compares formats too, so
    // it is converted before the comparison.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.SheetImage());
  }
  // The sheet is not blank.
  EXPECT_NE(window.SheetImage(), NewSheetImage());
}

TEST_F(PlansWindowTest, SaveDialogSuggestsTheDesignIdentityAndKeepsItsFolder) {
  TForm5 window(state, TestPlatform());
  const std::string names[] = {"Custom Design Patio Table 4711", "Hexagon Childrens Table"};
  const QString otherFolder = PathIn("elsewhere");
  ASSERT_TRUE(QDir().mkpath(otherFolder));
  // The first save succeeds in another folder and the second is cancelled. The folder is created
  // beforehand because the first save really writes its file.
  TestPlatform().fileAnswers = {QDir(otherFolder).filePath("first.bmp"), std::nullopt};
  for (const std::string& name : names) {
    // Changed after the window was built, so the suggested name has to be read from the shared
    // state at each save, not kept from the start.
    state.designId = name;
    window.Save();
  }
  const auto& dialogs = TestPlatform().fileDialogs;
  ASSERT_EQ(dialogs.size(), 2u);
  for (std::size_t i = 0; i < dialogs.size(); ++i) {
    EXPECT_TRUE(dialogs[i].save);
    EXPECT_EQ(dialogs[i].options.suggestedName, QString::fromStdString(names[i]));
    EXPECT_EQ(dialogs[i].options.filter, QString("Bitmap Image (*.bmp)"));
    EXPECT_EQ(dialogs[i].options.defaultSuffix, QString("bmp"));
    EXPECT_TRUE(dialogs[i].options.confirmOverwrite);
  }
  EXPECT_EQ(dialogs[0].options.initialFolder, folder.path());
  // The second dialog opens where the first file was saved, no longer in the desktop folder.
  EXPECT_EQ(dialogs[1].options.initialFolder, QDir(otherFolder).absolutePath());
}

TEST_F(PlansWindowTest, CancelledSaveWritesNothing) {
  TForm5 window(state, TestPlatform());
  state.designId = "Octagon Adult Table";
  DrawPreset(window, kOctagonAdultPreset);
  window.Save();  // no answer scripted: the dialog is cancelled
  EXPECT_EQ(TestPlatform().fileDialogs.size(), 1u);
  // Hidden files are listed too, so a temporary file left behind by a cancelled save would be
  // noticed.
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(PlansWindowTest, UnwritableFileIsAFailureAndKeepsTheSheet) {
  TForm5 window(state, TestPlatform());
  state.designId = "Octagon Adult Table";
  DrawPreset(window, kOctagonAdultPreset);
  // A deep copy, so later painting on the window's sheet cannot change the picture it is compared
  // with.
  const QImage before = window.SheetImage().copy();
  TestPlatform().fileAnswers.push_back(PathIn("no such folder/sheet.bmp"));
  // Called directly, Save lets the exception out to its caller. Further down the same failure
  // comes through the button, which turns it into a message. FAIL also leaves the test if nothing
  // is thrown.
  try {
    window.Save();
    FAIL() << "the save did not fail";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("no such folder/sheet.bmp"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(window.SheetImage(), before);

  // Through the Save button: shown in an error box, the button released, and
  // the next press saves again.
  window.show();
  auto* save = window.findChild<QPushButton*>("BitBtn1");
  for (int press = 1; press <= 2; ++press) {
    TestPlatform().fileAnswers.push_back(PathIn("no such folder/sheet.bmp"));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(TestPlatform().messages.size(), std::size_t(press));
    EXPECT_EQ(TestPlatform().messages.back().kind, FakePlatform::MessageKind::error);
    EXPECT_EQ(TestPlatform().messages.back().text.toStdString().find("Cannot create file \""), 0u);
    // A button that stayed down after the failure would look pressed and could miss the next
    // click, which is why the loop presses it twice.
    EXPECT_FALSE(save->isDown());
  }
  // One dialog from the direct call and two from the button presses.
  EXPECT_EQ(TestPlatform().fileDialogs.size(), 3u);
  EXPECT_EQ(window.SheetImage(), before);
}

TEST_F(PlansWindowTest, SaveAsBitmapSavesTheDesignAsLastComputed) {
  TForm5 window(state, TestPlatform());
  const PresetDesign& octagon = kOctagonAdultPreset;
  const PresetDesign& pentagon = kPresetDesigns[0];
  // Each sheet below follows a pentagon sheet, so all start from the same pen.
  DrawPreset(window, pentagon);
  DrawPreset(window, octagon);
  const QImage octagonSheet = window.SheetImage().copy();
  DrawPreset(window, pentagon);
  const QImage pentagonSheet = window.SheetImage().copy();
  // If the two sheets were equal, the final comparison could not tell whether the octagon or the
  // pentagon had been saved.
  ASSERT_NE(octagonSheet, pentagonSheet);

  window.hide();
  // Changes the shared state behind the window's back. The window still holds the pentagon sheet,
  // so the octagon can reach the file only by being drawn anew from the state.
  ComputeDesign(state, PresetPanel(octagon), kClientWidth, kClientHeight);  // e.g. the Design button
  const QString path = PathIn("saved.bmp");
  TestPlatform().fileAnswers.push_back(path);
  window.RunSaveAsBitmap(octagon.statusText);

  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), octagonSheet);
  EXPECT_EQ(window.SheetImage(), octagonSheet);  // the window now holds the sheet just saved
}

TEST_F(PlansWindowTest, DrawPlansReadsThePanelAfreshAndShowsTheWindowMaximised) {
  TForm5 window(state, TestPlatform());
  EXPECT_EQ(window.windowTitle(), QString("   Plans"));
  EXPECT_FALSE(window.isVisible());

  PanelTexts panel = PresetPanel(kOctagonAdultPreset);
  // The preset has eight sides, so the 6 found in the state afterwards can only come from the
  // changed panel text.
  panel.SetText("ComboBox1", "6");
  window.RunDrawPlans(panel, kClientWidth, kClientHeight, kCustomDesignStatus);
  EXPECT_EQ(state.design.sideCount, 6);
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);

  auto* image = window.findChild<QWidget*>("Image1");
  ASSERT_NE(image, nullptr);
  // The sheet sits inside nested widgets, so its corner is mapped to the window before it is
  // compared. It starts at 41, directly below the button bar of that height.
  EXPECT_EQ(QRect(image->mapTo(&window, QPoint(0, 0)), image->size()), QRect(0, 41, 681, 941));
}

TEST_F(PlansWindowTest, ButtonBarStaysAboveTheScrolledSheet) {
  TForm5 window(state, TestPlatform());
  DrawPreset(window, kOctagonAdultPreset);
  // Draw Plans leaves the window maximised, so it is returned to normal before it gets a size. The
  // events are then processed to let the layout settle before positions are read.
  window.showNormal();
  window.resize(800, 500);
  QCoreApplication::processEvents();
  auto* image = window.findChild<QWidget*>("Image1");
  auto* bar = window.findChild<QFrame*>("Panel1");
  auto* save = window.findChild<QPushButton*>("BitBtn1");
  auto* scroller = window.findChild<QScrollArea*>();
  ASSERT_TRUE(image && bar && save && scroller);
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 800, 41));

  // The sheet is 941 high in a window of 500, so at the end of the scroll its top lies at 500 -
  // 941 = -441. The button has to stay at 16,8, which it does because the bar is outside the
  // scrolled area.
  scroller->verticalScrollBar()->setValue(scroller->verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  EXPECT_EQ(save->mapTo(&window, QPoint(0, 0)), QPoint(16, 8));
  EXPECT_TRUE(save->isVisible());
  // The sheet's foot shows at the window's foot, under the bar.
  EXPECT_EQ(image->mapTo(&window, QPoint(0, 941)).y(), window.height());
}

TEST_F(PlansWindowTest, ActivationSetsTheDatedTitle) {
  TForm5 window(state, TestPlatform());
  // The event is sent by hand, so the title can be checked without a desktop that really activates
  // windows.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
  EXPECT_EQ(window.windowTitle(),
            QString("  Tavolux Patio Table Designs  Tuesday,  December 22, 2026"));
}

TEST_F(PlansWindowTest, PrintAsksTheMainWindowAndGoBackHidesKeepingTheSheet) {
  TForm5 window(state, TestPlatform());
  DrawPreset(window, kOctagonAdultPreset);
  const QImage sheet = window.SheetImage().copy();
  // The spy has to exist before the click, as it records only signals emitted after it was
  // connected. The window itself just passes the request on.
  QSignalSpy printRequests(&window, &TForm5::printRequested);

  QTest::mouseClick(window.findChild<QPushButton*>("BitBtn3"), Qt::LeftButton);
  EXPECT_EQ(printRequests.count(), 1);
  QTest::mouseClick(window.findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.SheetImage(), sheet);
}

TEST_F(PlansWindowTest, ConversionErrorInDrawPlansDoesNotShowTheWindow) {
  TForm5 window(state, TestPlatform());
  PanelTexts panel = PresetPanel(kOctagonAdultPreset);
  // Not a number, so the computation throws before the window is shown. The window has been hidden
  // since it was built, which makes the visibility check below conclusive.
  panel.SetText("Edit4", "5x");
  EXPECT_THROW(window.RunDrawPlans(panel, kClientWidth, kClientHeight, kCustomDesignStatus),
               DesignError);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(PlansWindowTest, ImpossibleDesignIsRefusedAndNeitherDrawnNorSaved) {
  TForm5 window(state, TestPlatform());
  DrawPreset(window, kOctagonAdultPreset);
  const QImage sheet = window.SheetImage().copy();
  window.hide();
  PanelTexts panel = PresetPanel(kOctagonAdultPreset);
  panel.SetText("ComboBox8", "50");
  try {
    window.RunDrawPlans(panel, kClientWidth, kClientHeight, kCustomDesignStatus);
    ADD_FAILURE() << "no refusal";
  } catch (const DesignError& e) {
    // The limit is 12 boards per side and the panel asks for 50. The whole message is compared, so
    // a change of wording has to be made here as well.
    EXPECT_STREQ(e.what(), "Seat Decking Amount: 50 boards per side; a ring holds 1 to 12");
  }
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.SheetImage(), sheet);
  // Save As Bitmap draws the design as last computed: that one is refused too.
  EXPECT_THROW(window.RunSaveAsBitmap(kCustomDesignStatus), DesignError);
  // The refusal comes before the file dialog opens, so the user is not asked for a name for a
  // sheet that cannot be drawn. The sheet of the last good design stays in the window.
  EXPECT_TRUE(TestPlatform().fileDialogs.empty());
  EXPECT_EQ(window.SheetImage(), sheet);
}

}  // namespace
}  // namespace tavolux
