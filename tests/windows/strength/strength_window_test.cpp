// The Strength and Stability window opened from Details: the report of the
// panel's design as tavolux-plan --strength writes it, worked out again for
// each wood and load chosen, following every design the main window draws
// while it is open, and closed by its Close button or Escape.
#include "windows/strength/strength_window.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>

#include "strength/strength_output.h"
#include "window_fixture.h"

namespace tavolux::testing {
namespace {

class StrengthWindowTest : public WindowTest {
 public:
  StrengthWindow* Open() {
    ClickDesign();
    form->Perform("Strength1");
    auto* window = form->findChild<StrengthWindow*>();
    EXPECT_NE(window, nullptr);
    if (window) {
      EXPECT_TRUE(window->isVisible());
    }
    return window;
  }

  static QString PlanReport(const QStringList& extra,
                            const QString& preset = "8 Side Octagon Adult Table") {
    QProcess plan;
    plan.start(QStringLiteral(TAVOLUX_PLAN_PATH),
               QStringList{"--preset", preset, "--strength", "-"} + extra);
    EXPECT_TRUE(plan.waitForFinished(30000));
    return QString::fromUtf8(plan.readAllStandardOutput());
  }
};

TEST_F(StrengthWindowTest, ShowsTheReportTavoluxPlanWrites) {
  StrengthWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ReportText(), PlanReport({}));
  EXPECT_EQ(window->windowTitle(), "Strength and Stability - 8 Side Octagon Adult Table");
  // The warnings stand above the report, each with its figure.
  const QString warnings = window->findChild<QLabel*>("Warnings")->text();
  for (const std::string& w : window->Report().warnings)
    EXPECT_TRUE(warnings.contains(QString::fromStdString(w))) << w;
}

TEST_F(StrengthWindowTest, AnotherWoodAndLoadWorkTheReportOutAgain) {
  StrengthWindow* window = Open();
  ASSERT_NE(window, nullptr);
  const double pine = window->Report().weight;
  window->SpeciesBox()->setCurrentText("Western redcedar");
  EXPECT_EQ(window->Report().species->name, "Western redcedar");
  EXPECT_LT(window->Report().weight, pine);
  window->SeatLoadBox()->setValue(1500);
  window->TableLoadBox()->setValue(800);
  EXPECT_EQ(window->ReportText(), PlanReport({"--species", "western redcedar", "--seat-load",
                                              "1500", "--table-load", "800"}));
}

TEST_F(StrengthWindowTest, FollowsTheDesignDrawnWhileOpenKeepingTheWoodChosen) {
  StrengthWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->SpeciesBox()->setCurrentText("White oak");
  form->Perform("N6SideHexagonAdultTable1");
  EXPECT_EQ(window->windowTitle(), "Strength and Stability - 6 Side Hexagon Adult Table");
  EXPECT_EQ(window->ReportText(),
            PlanReport({"--species", "white oak"}, "6 Side Hexagon Adult Table"));
  // A custom design drawn from the panel is followed too.
  form->ShowDesignPanel();
  Combo(1)->setEditText("5");
  ClickDesign();
  EXPECT_EQ(window->windowTitle().toStdString(),
            "Strength and Stability - " + form->State().designTitle);
  EXPECT_NE(window->ReportText(),
            PlanReport({"--species", "white oak"}, "6 Side Hexagon Adult Table"));
}

TEST_F(StrengthWindowTest, CloseButtonAndEscapeCloseIt) {
  StrengthWindow* window = Open();
  ASSERT_NE(window, nullptr);
  QTest::mouseClick(window->findChild<QPushButton*>("StrengthClose"), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  form->Perform("Strength1");
  ASSERT_TRUE(window->isVisible());
  // Escape pressed in the report closes the window.
  QTest::keyClick(window->findChild<QPlainTextEdit*>("Report"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace tavolux::testing
