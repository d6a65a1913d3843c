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

// The clocks the idle time is read from: the time of day's steady clock and
// the processor time the calling thread has used.
class BatchClocks {
 public:
  virtual ~BatchClocks() = default;
  [[nodiscard]] virtual std::chrono::nanoseconds Now() const = 0;
  [[nodiscard]] virtual std::chrono::nanoseconds ThreadProcessorTime() const = 0;
};

// The system's steady clock and the thread's processor-time clock.
const BatchClocks& SystemBatchClocks();

class BatchProcessors {
 public:
  // The clocks must outlive the processors.
  explicit BatchProcessors(std::size_t processors, const BatchClocks& clocks = SystemBatchClocks());

  // True when the threads' file writes have kept them idle, waiting for the
  // disk, for more than a quarter of the time their lines took.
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
    std::chrono::nanoseconds waitCpuStart_{0};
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
