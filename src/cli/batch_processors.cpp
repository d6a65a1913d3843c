#include "cli/batch_processors.h"

#include <sys/resource.h>

#include <algorithm>

namespace tavolux {

namespace {

class SystemClocks final : public BatchClocks {
 public:
  std::chrono::nanoseconds Now() const override {
    return std::chrono::steady_clock::now().time_since_epoch();
  }
  ThreadUse ThreadUsed() const override {
    rusage used{};
    ::getrusage(RUSAGE_THREAD, &used);
    const auto time = [](const timeval& t) {
      return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return {time(used.ru_utime) + time(used.ru_stime), used.ru_nvcsw};
  }
};

// The share of the lines' time the disk may keep threads idle before a
// batch adds a thread.
constexpr std::int64_t kIdleShareDenominator = 4;

}  // namespace

const BatchClocks& SystemBatchClocks() {
  static const SystemClocks clocks;
  return clocks;
}

BatchProcessors::BatchProcessors(std::size_t processors, const BatchClocks& clocks)
    : clocks_(clocks), free_(processors) {}

bool BatchProcessors::DiskKeepsThreadsIdle() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return idleNanoseconds_ * kIdleShareDenominator > lineNanoseconds_;
}

void BatchProcessors::Acquire(std::chrono::nanoseconds idle) {
  std::unique_lock<std::mutex> lock(mutex_);
  idleNanoseconds_ += std::max<std::int64_t>(0, idle.count());
  freed_.wait(lock, [this] { return free_ > 0; });
  --free_;
}

void BatchProcessors::Release(std::chrono::nanoseconds line) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    lineNanoseconds_ += line.count();
    ++free_;
  }
  freed_.notify_one();
}

BatchProcessors::Held::Held(BatchProcessors& processors) : processors_(processors) {
  processors_.Acquire(std::chrono::nanoseconds(0));
  previous_ = SetThreadWriteWaits(this);
  lineStart_ = processors_.clocks_.Now();
}

BatchProcessors::Held::~Held() {
  SetThreadWriteWaits(previous_);
  processors_.Release(processors_.clocks_.Now() - lineStart_);
}

void BatchProcessors::Held::BeginWaiting() {
  processors_.Release(std::chrono::nanoseconds(0));
  waitStart_ = processors_.clocks_.Now();
  waitUseStart_ = processors_.clocks_.ThreadUsed();
}

void BatchProcessors::Held::EndWaiting() {
  // Idle: the wait's time less what the thread computed in it (copying the
  // bytes into the system's buffers is work, flushing them is waiting).
  const auto waited = processors_.clocks_.Now() - waitStart_;
  const ThreadUse used = processors_.clocks_.ThreadUsed();
  const bool blocked = used.waits > waitUseStart_.waits;
  processors_.Acquire(blocked ? waited - (used.processor - waitUseStart_.processor)
                              : std::chrono::nanoseconds(0));
}

}  // namespace tavolux
