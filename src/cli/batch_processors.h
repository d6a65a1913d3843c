#pragma once
// The processors a batch of plan lines draws on.  A thread draws a line only
// while it holds one of them and gives it up while its file writes wait for
// the disk, so that at most as many lines are drawn at once as the batch has
// jobs.  How long the disk keeps the threads idle says whether another
// thread would find a processor free to draw on meanwhile.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <semaphore>

#include "files/write_waits.h"

namespace tavolux {

class BatchProcessors {
 public:
  explicit BatchProcessors(std::size_t processors);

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
    std::chrono::steady_clock::time_point lineStart_;
    std::chrono::steady_clock::time_point waitStart_;
    std::chrono::nanoseconds waitCpuStart_{0};
  };

 private:
  std::counting_semaphore<> free_;
  std::atomic<std::int64_t> idleNanoseconds_{0};  // waited for the disk, not computing
  std::atomic<std::int64_t> lineNanoseconds_{0};  // the lines' whole times
};

}  // namespace tavolux
