// Failures of event handlers: a handler connected through the handler guard
// shows its failure once, with its full stop, titled with the application
// title, and the program goes on handling events; a failure that leaves an
// event handler unguarded is shown the same way by the application object.
#include <gtest/gtest.h>

#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "design/design_error.h"
#include "platform/app_title.h"
#include "platform/handler_guard.h"
#include "test_application.h"

namespace tavolux {
namespace {

using testing::TestPlatform;
using Kind = FakePlatform::MessageKind;

// TestPlatform() hands every test the same object, so a fresh FakePlatform is assigned over it
// before each one. Without that, messages recorded by an earlier test would still be there and the
// checks on messages.size() would count them.
class ErrorHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { TestPlatform() = FakePlatform(); }
};

TEST_F(ErrorHandlerTest, ConversionErrorFromAClickIsShownWithFullStopAndTheProgramCarriesOn) {
  QPushButton failing("Design  ");
  QPushButton working("Close");
  int failingRuns = 0;
  int workingRuns = 0;
  // The lambda holds the counter by reference, which works because buttons and counters live in
  // the same test body. The counter goes up before the throw, so a failing run is still counted.
  QObject::connect(&failing, &QPushButton::clicked, Guarded(TestPlatform(), [&] {
                     ++failingRuns;
                     throw DesignError(NotAFloatMessage("1.5x"));
                   }));
  QObject::connect(&working, &QPushButton::clicked, [&] { ++workingRuns; });
  failing.show();
  working.show();

  // mouseClick delivers press and release directly, so the slot has finished, failure included,
  // before the next line runs. No event loop is needed.
  QTest::mouseClick(&failing, Qt::LeftButton);
  ASSERT_EQ(TestPlatform().messages.size(), 1u);
  // This reference is read only before the later clicks, because the second failing click adds to
  // the same container.
  const FakePlatform::Message& shown = TestPlatform().messages.front();
  EXPECT_EQ(shown.kind, Kind::error);
  EXPECT_EQ(shown.title, QString(kApplicationTitle));
  EXPECT_EQ(shown.text, QString("'1.5x' is not a valid floating point value."));
  EXPECT_FALSE(failing.isDown());

  // The second round shows that the failure broke neither button's connection. The working button
  // adds a run but no message, so the totals end at 1, 2 and 2.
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
  // The last case already ends in a full stop and also has one after "bmp", so what counts is the
  // end of the text, not whether a stop occurs somewhere in it.
  const Case cases[] = {
      {NotAnIntegerMessage("x"), "'x' is not a valid integer value."},
      {kDivisionByZeroMessage, "Floating point division by zero."},
      {"Cannot create file /nowhere/a.bmp. Permission denied.",
       "Cannot create file /nowhere/a.bmp. Permission denied."},
  };
  QPushButton button;
  std::string next;
  // The slot reads next when it is clicked, so one connection serves all the cases.
  QObject::connect(&button, &QPushButton::clicked,
                   Guarded(TestPlatform(), [&] { throw DesignError(next); }));
  button.show();
  for (const Case& c : cases) {
    next = c.thrown;
    QTest::mouseClick(&button, Qt::LeftButton);
    // Messages pile up over the loop, so back() is the newest one. The check for empty guards
    // back() in the first round.
    ASSERT_FALSE(TestPlatform().messages.empty());
    EXPECT_EQ(TestPlatform().messages.back().text, QString(c.shown));
  }
}

TEST_F(ErrorHandlerTest, AnyStandardExceptionIsShownAsAnError) {
  QPushButton button;
  QObject::connect(&button, &QPushButton::clicked, Guarded(TestPlatform(), [] {
                     throw std::runtime_error("Printer is not available");
                   }));
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(TestPlatform().messages.size(), 1u);
  EXPECT_EQ(TestPlatform().messages.front().kind, Kind::error);
  EXPECT_EQ(TestPlatform().messages.front().text, QString("Printer is not available."));
}

TEST_F(ErrorHandlerTest, GuardedSlotTakesTheSignalsArgumentsAndEndsOnlyTheFailingRun) {
  QPushButton button;
  // A button that is not checkable ignores toggle() and would never emit toggled.
  button.setCheckable(true);
  std::vector<bool> seen;
  // The button starts unchecked, so the first toggle passes true and throws, and the second passes
  // false and returns normally. Recording the value before the throw is what lets seen hold both
  // runs.
  QObject::connect(&button, &QPushButton::toggled, Guarded(TestPlatform(), [&](bool on) {
                     seen.push_back(on);
                     if (on) throw DesignError(kOverflowMessage);
                   }));
  button.toggle();
  button.toggle();
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  ASSERT_EQ(TestPlatform().messages.size(), 1u);
  EXPECT_EQ(TestPlatform().messages.front().text, QString("Floating point overflow."));
}

// An object whose own event handler fails without a guard.
class FailingReceiver : public QObject {
 public:
  int events = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++events;
    // This path never returns a value, so the false that sendEvent gives below has to come from
    // whoever caught the exception.
    throw DesignError(kInvalidOperationMessage);
  }
};

TEST_F(ErrorHandlerTest, UnguardedFailureOfAnEventHandlerIsShownByTheApplication) {
  FailingReceiver receiver;
  QEvent first(QEvent::User);
  QEvent second(QEvent::User);
  // sendEvent runs the handler at once and does not take ownership, so the events can live on the
  // stack.
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &first));
  EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &second));
  EXPECT_EQ(receiver.events, 2);
  ASSERT_EQ(TestPlatform().messages.size(), 2u);
  EXPECT_EQ(TestPlatform().messages.front().kind, Kind::error);
  EXPECT_EQ(TestPlatform().messages.front().title, QString(kApplicationTitle));
  EXPECT_EQ(TestPlatform().messages.front().text, QString("Invalid floating point operation."));
}

}  // namespace
}  // namespace tavolux
