#include "cli/batch_processors.h"

#include <time.h>

#include <algorithm>

namespace tavolux {

namespace {

// The processor time the calling thread has used.
std::chrono::nanoseconds ThreadProcessorTime() {
  timespec used{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

// The share of the lines' time the disk may keep threads idle before a
// batch adds a thread.
constexpr std::int64_t kIdleShareDenominator = 4;

}  // namespace

BatchProcessors::BatchProcessors(std::size_t processors)
    : free_(static_cast<std::ptrdiff_t>(processors)) {}

bool BatchProcessors::DiskKeepsThreadsIdle() const {
  return idleNanoseconds_.load() * kIdleShareDenominator > lineNanoseconds_.load();
}

BatchProcessors::Held::Held(BatchProcessors& processors) : processors_(processors) {
  processors_.free_.acquire();
  previous_ = SetThreadWriteWaits(this);
  lineStart_ = std::chrono::steady_clock::now();
}

BatchProcessors::Held::~Held() {
  SetThreadWriteWaits(previous_);
  processors_.lineNanoseconds_ +=
      std::chrono::nanoseconds(std::chrono::steady_clock::now() - lineStart_).count();
  processors_.free_.release();
}

void BatchProcessors::Held::BeginWaiting() {
  waitStart_ = std::chrono::steady_clock::now();
  waitCpuStart_ = ThreadProcessorTime();
  processors_.free_.release();
}

void BatchProcessors::Held::EndWaiting() {
  // Idle: the wait's time less what the thread computed in it (copying the
  // bytes into the system's buffers is work, flushing them is waiting).
  const auto waited = std::chrono::nanoseconds(std::chrono::steady_clock::now() - waitStart_);
  const auto computed = ThreadProcessorTime() - waitCpuStart_;
  processors_.idleNanoseconds_ += std::max<std::int64_t>(0, (waited - computed).count());
  processors_.free_.acquire();
}

}  // namespace tavolux
