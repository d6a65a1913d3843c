// The 3D window opened from Details > 3D View: it shows the very picture
// tavolux-plan --view 3d writes for the same size, camera and placement, and
// the mouse and the toggles change camera and placement as they say.
#include "windows/model/model_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWheelEvent>

#include "window_fixture.h"
#include "windows/model/model_view.h"

namespace tavolux::testing {
namespace {

// Opens the 3D window from the main menu and compares its picture, pixel for pixel, with a file
// written by the separate plan program for the same size and options. Open() brings the view to a
// fixed size, the tests change it by mouse events or check boxes, and PlanPicture() runs the
// program with the matching arguments. Both pictures are converted to one pixel format before they
// are compared.
constexpr int kPictureWidth = 640, kPictureHeight = 480;

class ModelWindowTest : public WindowTest {
 public:
  // Design is pressed first so that there is a computed table to show. The size is fixed because
  // the pictures are compared by pixel, and the events are processed so that the resize has taken
  // effect before a test reads the view.
  ModelView* Open() {
    ClickDesign();
    form->Perform("ThreeDView1");
    auto* window = form->findChild<ModelWindow*>();
    EXPECT_NE(window, nullptr);
    if (!window) return nullptr;
    EXPECT_TRUE(window->isVisible());
    window->View()->setFixedSize(kPictureWidth, kPictureHeight);
    QApplication::processEvents();
    return window->View();
  }

  // tavolux-plan's picture of the octagon adult table at the view's size.
  QImage PlanPicture(const QStringList& extra) {
    const QString file = dir_.filePath("view.png");
    QStringList args = {"--preset",
                        "8 Side Octagon Adult Table",
                        "--view",
                        "3d",
                        file,
                        "--client",
                        QStringLiteral("%1x%2").arg(kPictureWidth).arg(kPictureHeight + 19)};
    // The client height passed on is 480 + 19 = 499, the 19 being the height of the main window's
    // status bar, so that the picture itself comes out 480 high. Extra options follow the fixed
    // ones.
    args += extra;
    QProcess plan;
    plan.start(QStringLiteral(TAVOLUX_PLAN_PATH), args);
    EXPECT_TRUE(plan.waitForFinished(30000));
    EXPECT_EQ(plan.exitCode(), 0) << plan.readAllStandardError().toStdString();
    // QImage treats pictures of different formats as unequal even when their colours agree, so
    // this conversion and the one in Shown() have to name the same format.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
  }

  // Sends press, move and release straight to the view, so they are handled before the call
  // returns. The move names no button as its cause but reports the left one as held, which is how
  // a drag differs from plain movement. The release reports none held any more.
  static void Drag(ModelView* view, QPoint from, QPoint to) {
    QMouseEvent press(QEvent::MouseButtonPress, from, view->mapToGlobal(from), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    QMouseEvent move(QEvent::MouseMove, to, view->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, view->mapToGlobal(to), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &release);
  }

  static QImage Shown(ModelView* view) {
    return view->Picture().convertToFormat(QImage::Format_RGB32);
  }

 private:
  QTemporaryDir dir_;
};

TEST_F(ModelWindowTest, ShowsThePictureTavoluxPlanWrites) {
  ModelView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Settings().camera, Camera{});
  const QImage shown = Shown(view);
  EXPECT_EQ(shown.size(), QSize(kPictureWidth, kPictureHeight));
  EXPECT_TRUE(shown == PlanPicture({}));
}

TEST_F(ModelWindowTest, DragTurnsWheelZoomsDoubleClickStartsAgain) {
  ModelView* view = Open();
  ASSERT_NE(view, nullptr);
  Drag(view, {100, 100}, {140, 120});  // 40 right, 20 down: half a degree a pixel
  // 40 pixels make 20 degrees and 20 pixels make 10. The whole camera is compared, so a drag must
  // also leave its third value at 1.
  EXPECT_EQ(view->Settings().camera, (Camera{10, 35, 1}));
  EXPECT_TRUE(Shown(view) == PlanPicture({"--camera", "10,35"}));

  // An angle delta of 120 is one notch of an ordinary wheel, and one notch away from the user
  // brings the zoom from 1 to 1.1.
  QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
  EXPECT_DOUBLE_EQ(view->Settings().camera.zoom, 1.1);

  QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(60, 60));
  // The camera has been both turned and zoomed by now, so one double click has to reset all of it.
  EXPECT_EQ(view->Settings().camera, Camera{});
}

TEST_F(ModelWindowTest, ExplodedAndLabelsToggleThePicture) {
  ModelView* view = Open();
  ASSERT_NE(view, nullptr);
  auto* window = form->findChild<ModelWindow*>();
  const QImage assembled = Shown(view);
  QTest::mouseClick(window->findChild<QCheckBox*>("Exploded"), Qt::LeftButton);
  EXPECT_TRUE(Shown(view) == PlanPicture({"--exploded"}));
  QTest::mouseClick(window->findChild<QCheckBox*>("Labels"), Qt::LeftButton);
  EXPECT_TRUE(view->Settings().labels);
  EXPECT_TRUE(Shown(view) == PlanPicture({"--exploded", "--labels"}));
  QTest::mouseClick(window->findChild<QCheckBox*>("Exploded"), Qt::LeftButton);
  QTest::mouseClick(window->findChild<QCheckBox*>("Labels"), Qt::LeftButton);
  // Both boxes are off again, so the picture must return to the first one with nothing left over
  // from the toggles.
  EXPECT_TRUE(Shown(view) == assembled);
}

}  // namespace
}  // namespace tavolux::testing
