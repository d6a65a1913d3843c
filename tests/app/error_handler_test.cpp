// The top-level error handler: a failure leaving an event handler is shown
// once, with its full stop, titled with the application title, and the
// program goes on handling events.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "design/design_error.h"
#include "platform/app_title.h"
#include "test_application.h"

namespace tavolux {
namespace {

using testing::TestPlatform;
using Kind = FakePlatform::MessageKind;

class ErrorHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { TestPlatform() = FakePlatform(); }
};

TEST_F(ErrorHandlerTest, ConversionErrorFromAClickIsShownWithFullStopAndTheProgramCarriesOn) {
  QPushButton failing("Design  ");
  QPushButton working("Close");
  int failingRuns = 0;
  int workingRuns = 0;
  QObject::connect(&failing, &QPushButton::clicked, [&] {
    ++failingRuns;
    throw DesignError(NotAFloatMessage("1.5x"));
  });
  QObject::connect(&working, &QPushButton::clicked, [&] { ++workingRuns; });
  failing.show();
  working.show();

  QTest::mouseClick(&failing, Qt::LeftButton);
  ASSERT_EQ(TestPlatform().messages.size(), 1u);
  const FakePlatform::Message& shown = TestPlatform().messages.front();
  EXPECT_EQ(shown.kind, Kind::error);
  EXPECT_EQ(shown.title, QString(kApplicationTitle));
  EXPECT_EQ(shown.text, QString("'1.5x' is not a valid floating point value."));

  QTest::mouseClick(&working, Qt::LeftButton);
  QTest::mouseClick(&failing, Qt::LeftButton);
  EXPECT_EQ(workingRuns, 1);
  EXPECT_EQ(failingRuns, 2);
  EXPECT_EQ(TestPlatform().messages.size(), 2u);
}

TEST_F(ErrorHandlerTest, MessagesGetExactlyOneFullStop) {
  struct Case {
    std::string thrown;
    const char* shown;
  };
  const Case cases[] = {
      {NotAnIntegerMessage("x"), "'x' is not a valid integer value."},
      {kDivisionByZeroMessage, "Floating point division by zero."},
      {"Cannot create file /nowhere/a.bmp. Permission denied.",
       "Cannot create file /nowhere/a.bmp. Permission denied."},
  };
  QPushButton button;
  std::string next;
  QObject::connect(&button, &QPushButton::clicked, [&] { throw DesignError(next); });
  button.show();
  for (const Case& c : cases) {
    next = c.thrown;
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_FALSE(TestPlatform().messages.empty());
    EXPECT_EQ(TestPlatform().messages.back().text, QString(c.shown));
  }
}

TEST_F(ErrorHandlerTest, AnyStandardExceptionIsShownAsAnError) {
  QPushButton button;
  QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("Printer is not available"); });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(TestPlatform().messages.size(), 1u);
  EXPECT_EQ(TestPlatform().messages.front().kind, Kind::error);
  EXPECT_EQ(TestPlatform().messages.front().text, QString("Printer is not available."));
}

}  // namespace
}  // namespace tavolux
