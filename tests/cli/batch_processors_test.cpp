// A batch's processors: a thread waiting for the disk lends its processor to
// another thread, gets it back after, and the disk's idle time decides
// whether the batch adds a thread.
#include "cli/batch_processors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace tavolux {
namespace {

using namespace std::chrono_literals;

TEST(BatchProcessors, AWaitingThreadLendsItsProcessorAndGetsItBack) {
  BatchProcessors one(1);
  std::promise<void> waiting, otherDone;
  auto first = std::async(std::launch::async, [&] {
    BatchProcessors::Held held(one);
    EXPECT_EQ(SetThreadWriteWaits(&held), &held);  // the line's writes tell it
    held.BeginWaiting();
    waiting.set_value();
    otherDone.get_future().wait();
    held.EndWaiting();
  });
  waiting.get_future().wait();
  // The only processor is lent: another line gets it while the first waits.
  auto second = std::async(std::launch::async, [&] { BatchProcessors::Held held(one); });
  ASSERT_EQ(second.wait_for(10s), std::future_status::ready);
  otherDone.set_value();
  ASSERT_EQ(first.wait_for(10s), std::future_status::ready);
  // And both gave it back.
  auto third = std::async(std::launch::async, [&] { BatchProcessors::Held held(one); });
  EXPECT_EQ(third.wait_for(10s), std::future_status::ready);
}

// Clocks a test moves by hand: the line's time and the thread's processor
// time are what the test says they are, whatever the machine's load.
class HandClocks final : public BatchClocks {
 public:
  std::chrono::nanoseconds Now() const override { return now; }
  ThreadUse ThreadUsed() const override { return used; }
  // Time passes; the thread computes for `computing` of it and gives its
  // processor up to wait `waits` times.
  void Pass(std::chrono::nanoseconds time, std::chrono::nanoseconds computing, int waits = 0) {
    now += time;
    used.processor += computing;
    used.waits += waits;
  }

 private:
  std::chrono::nanoseconds now{1s};
  ThreadUse used;
};

// A line of `line` in all, of which a write's wait of `wait` in which the
// thread computed for `computedInWait` and waited `waits` times: does the
// disk keep the threads idle?
bool IdleAfterOneLine(std::chrono::milliseconds line, std::chrono::milliseconds wait,
                      std::chrono::milliseconds computedInWait, int waits = 1) {
  HandClocks clocks;
  BatchProcessors processors(2, clocks);
  {
    BatchProcessors::Held held(processors);
    clocks.Pass(line - wait, line - wait);
    held.BeginWaiting();
    clocks.Pass(wait, computedInWait, waits);
    held.EndWaiting();
  }
  return processors.DiskKeepsThreadsIdle();
}

TEST(BatchProcessors, OnlyWaitsForTheDiskCountAsIdle) {
  // Work inside a wait (copying bytes into the system's buffers) is not
  // idle: a third of the line, counted as idle, would add a thread.
  EXPECT_FALSE(IdleAfterOneLine(120ms, 40ms, 40ms));
  // Flushing is: a wait of a third of the line with no work in it.
  EXPECT_TRUE(IdleAfterOneLine(120ms, 40ms, 0ms));
  // A quarter of the line idle, or less, adds no thread.
  EXPECT_FALSE(IdleAfterOneLine(120ms, 30ms, 0ms));
  EXPECT_TRUE(IdleAfterOneLine(120ms, 40ms, 9ms));
  EXPECT_FALSE(IdleAfterOneLine(120ms, 40ms, 11ms));
  // A thread that never waited in the write only lost its processor to
  // other programs: the machine is loaded, the disk kept nobody idle.
  EXPECT_FALSE(IdleAfterOneLine(120ms, 40ms, 0ms, 0));
}

TEST(BatchProcessors, IdleTimeAddsUpOverLines) {
  HandClocks clocks;
  BatchProcessors processors(1, clocks);
  {
    // A busy line with no waits...
    BatchProcessors::Held held(processors);
    clocks.Pass(100ms, 100ms);
  }
  EXPECT_FALSE(processors.DiskKeepsThreadsIdle());
  {
    // ...and one that waits 60 ms of its 100: 60 of 200 is more than a quarter.
    BatchProcessors::Held held(processors);
    clocks.Pass(40ms, 40ms);
    held.BeginWaiting();
    clocks.Pass(60ms, 0ms, 1);
    held.EndWaiting();
  }
  EXPECT_TRUE(processors.DiskKeepsThreadsIdle());
}

}  // namespace
}  // namespace tavolux
