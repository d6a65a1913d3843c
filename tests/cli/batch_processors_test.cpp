// A batch's processors: a thread waiting for the disk lends its processor to
// another thread, gets it back after, and the disk's idle time decides
// whether the batch adds a thread.
#include "cli/batch_processors.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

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

TEST(BatchProcessors, OnlyWaitsForTheDiskCountAsIdle) {
  BatchProcessors computing(2);
  {
    // Work inside a wait (copying bytes into the system's buffers) is not
    // idle: a third of the line, counted as idle, would add a thread.
    BatchProcessors::Held held(computing);
    held.BeginWaiting();
    for (const auto end = std::chrono::steady_clock::now() + 40ms;
         std::chrono::steady_clock::now() < end;) {
    }
    held.EndWaiting();
    std::this_thread::sleep_for(80ms);
  }
  EXPECT_FALSE(computing.DiskKeepsThreadsIdle());

  BatchProcessors flushing(2);
  {
    BatchProcessors::Held held(flushing);
    held.BeginWaiting();
    std::this_thread::sleep_for(30ms);
    held.EndWaiting();
  }
  EXPECT_TRUE(flushing.DiskKeepsThreadsIdle());
}

}  // namespace
}  // namespace tavolux
