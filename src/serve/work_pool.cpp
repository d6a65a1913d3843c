#include "serve/work_pool.h"

#include <utility>

namespace tavolux {

WorkPool::WorkPool(std::size_t workers, std::size_t queued, std::function<void()> idle)
    : queued_(queued), idle_(std::move(idle)) {
  for (std::size_t i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

WorkPool::~WorkPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  jobQueued_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

WorkPool::Outcome WorkPool::Run(const std::function<void()>& job,
                                const std::function<bool()>& wanted) {
  Waiting waiting{&job, &wanted, Outcome::ran, false, {}};
  std::unique_lock<std::mutex> lock(mutex_);
  if (waiting_.size() >= queued_) return Outcome::full;
  waiting_.push_back(&waiting);
  jobQueued_.notify_one();
  waiting.finished.wait(lock, [&waiting] { return waiting.done; });
  return waiting.outcome;
}

void WorkPool::Work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    jobQueued_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    Waiting* waiting = waiting_.front();
    waiting_.pop_front();
    ++running_;
    lock.unlock();
    const Outcome outcome = (*waiting->wanted)() ? Outcome::ran : Outcome::unwanted;
    if (outcome == Outcome::ran) (*waiting->job)();
    lock.lock();
    waiting->outcome = outcome;
    waiting->done = true;
    waiting->finished.notify_one();
    if (--running_ == 0 && waiting_.empty() && idle_) {
      lock.unlock();
      idle_();
      lock.lock();
    }
  }
}

}  // namespace tavolux
