#pragma once
// The processors a batch of plan lines draws on.  A thread draws a line only
// while it holds one of them and gives it up while its file writes wait for
// the disk, so that at most as many lines are drawn at once as the batch has
// jobs.  How long the disk keeps the threads idle says whether another
// thread would find a processor free to draw on meanwhile.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

#include "files/write_waits.h"

namespace tavolux {

// What the calling thread has used so far: its processor time and the number
// of times it gave up its processor to wait (for the disk, a lock, a pipe).
struct ThreadUse {
  std::chrono::nanoseconds processor{0};
  std::int64_t waits = 0;
};

// The clocks the idle time is read from: a steady clock and the calling
// thread's use.
class BatchClocks {
 public:
  virtual ~BatchClocks() = default;
  [[nodiscard]] virtual std::chrono::nanoseconds Now() const = 0;
  [[nodiscard]] virtual ThreadUse ThreadUsed() const = 0;
};

// The system's steady clock and the thread's use as the system counts it
// (its processor time and voluntary context switches).
const BatchClocks& SystemBatchClocks();

class BatchProcessors {
 public:
  // The clocks must outlive the processors.
  explicit BatchProcessors(std::size_t processors, const BatchClocks& clocks = SystemBatchClocks());

  // True when the threads' file writes have kept them idle, waiting for the
  // disk, for more than a quarter of the time their lines took.  A write's
  // wait is idle for its time less the processor time the thread used in
  // it, and only when the thread waited at all: a thread that only lost its
  // processor to other programs (a loaded machine, files in memory) was
  // never idle.
  [[nodiscard]] bool DiskKeepsThreadsIdle() const;

  // One processor held by the calling thread for one line while it lives,
  // given up during the waits of the line's file writes.
  class Held final : public WriteWaits {
   public:
    explicit Held(BatchProcessors& processors);
    ~Held() override;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    void BeginWaiting() override;
    void EndWaiting() override;

   private:
    BatchProcessors& processors_;
    WriteWaits* previous_ = nullptr;
    std::chrono::nanoseconds lineStart_{0};
    std::chrono::nanoseconds waitStart_{0};
    ThreadUse waitUseStart_;
  };

 private:
  // Adds the idle time, then blocks until a processor is free and takes it.
  void Acquire(std::chrono::nanoseconds idle);
  // Adds the line's time and frees a processor.
  void Release(std::chrono::nanoseconds line);

  const BatchClocks& clocks_;
  mutable std::mutex mutex_;
  std::condition_variable freed_;
  std::size_t free_;
  std::int64_t idleNanoseconds_ = 0;  // waited for the disk, not computing
  std::int64_t lineNanoseconds_ = 0;  // the lines' whole times
};

}  // namespace tavolux
