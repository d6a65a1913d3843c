// The Qt side of the seam: the boxes and dialogs it opens carry the
// application title, the right icon, and the options they were asked for.
// Each test answers the modal dialog from a timer, as a person would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/app_title.h"
#include "platform/qt_platform.h"

namespace tavolux {
namespace {

// Runs `answer` on the modal widget once it is up.
void WhenModalShows(std::function<void(QWidget*)> answer) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    timer->stop();
    timer->deleteLater();
    answer(modal);
  });
  timer->start(10);
}

struct BoxSeen {
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
};

void CloseBoxRecording(BoxSeen& seen, QMessageBox::StandardButton press) {
  WhenModalShows([&seen, press](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    seen = {box->windowTitle(), box->text(), box->icon(),
            static_cast<int>(box->buttons().size())};
    box->button(press)->click();
  });
}

TEST(QtPlatformTest, MessageBoxesCarryTheTitleAndTheirIcon) {
  QtPlatform platform;
  struct Case {
    std::function<void()> show;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {[&] { platform.ShowInformation("Sorry!"); }, QMessageBox::Information},
      {[&] { platform.ShowError("Sorry!"); }, QMessageBox::Critical},
      {[&] { platform.ShowNote("Sorry!"); }, QMessageBox::NoIcon},
  };
  for (const Case& c : cases) {
    BoxSeen seen;
    CloseBoxRecording(seen, QMessageBox::Ok);
    c.show();
    EXPECT_EQ(seen.title, QString(kApplicationTitle));
    EXPECT_EQ(seen.text, QString("Sorry!"));
    EXPECT_EQ(seen.icon, c.icon);
    EXPECT_EQ(seen.buttons, 1);
  }
}

TEST(QtPlatformTest, AskAnswersYesOrNo) {
  QtPlatform platform;
  BoxSeen seen;
  CloseBoxRecording(seen, QMessageBox::Yes);
  EXPECT_TRUE(platform.Ask("Replace?"));
  EXPECT_EQ(seen.title, QString(kApplicationTitle));
  CloseBoxRecording(seen, QMessageBox::No);
  EXPECT_FALSE(platform.Ask("Replace?"));
}

TEST(QtPlatformTest, SaveDialogGetsItsOptionsAndCompletesTheExtension) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QtPlatform platform;
  FileDialogOptions options;
  options.filter = "Bitmap Image (*.bmp)";
  options.defaultSuffix = "bmp";
  options.initialFolder = folder.path();
  options.suggestedName = "Octagon Adult Table";

  QString typedName, folderShown, suffix;
  QStringList filters;
  bool confirms = false;
  WhenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    folderShown = dialog->directory().absolutePath();
    filters = dialog->nameFilters();
    suffix = dialog->defaultSuffix();
    confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    typedName = name->text();
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const std::optional<QString> chosen = platform.SaveFileName(options);
  EXPECT_EQ(folderShown, QDir(folder.path()).absolutePath());
  EXPECT_EQ(filters, QStringList{"Bitmap Image (*.bmp)"});
  EXPECT_EQ(suffix, QString("bmp"));
  EXPECT_TRUE(confirms);
  EXPECT_EQ(typedName, QString("Octagon Adult Table"));
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, QDir(folder.path()).filePath("Octagon Adult Table.bmp"));
}

TEST(QtPlatformTest, CancelledFileDialogGivesNothing) {
  QtPlatform platform;
  WhenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_FALSE(platform.OpenFileName({}).has_value());
}

TEST(QtPlatformTest, RandomNumbersStayBelowTheBound) {
  QtPlatform platform;
  for (int i = 0; i < 200; ++i) {
    const int n = platform.RandomBelow(7);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 7);
  }
  EXPECT_FALSE(platform.DesktopFolder().isEmpty());
}

}  // namespace
}  // namespace tavolux

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
