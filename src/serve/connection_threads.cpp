#include "serve/connection_threads.h"

#include <utility>

namespace tavolux {

ConnectionThreads::ConnectionThreads(std::size_t mostThreads) : mostThreads_(mostThreads) {}

ConnectionThreads::~ConnectionThreads() { shutdown(); }

void ConnectionThreads::enqueue(std::function<void()> work) {
  const std::lock_guard<std::mutex> lock(mutex_);
  queued_.push_back(std::move(work));
  if (!idle_.empty()) {
    Waiting* last = idle_.back();
    idle_.pop_back();
    last->woken = true;
    last->wake.notify_one();
  } else if (threads_.size() < mostThreads_) {
    threads_.emplace_back([this] { Serve(); });
  }
}

void ConnectionThreads::shutdown() {
  std::vector<std::thread> threads;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    for (Waiting* idle : idle_) {
      idle->woken = true;
      idle->wake.notify_one();
    }
    idle_.clear();
    threads.swap(threads_);
  }
  for (std::thread& thread : threads) thread.join();
}

std::size_t ConnectionThreads::Started() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return threads_.size();
}

std::size_t ConnectionThreads::Idle() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return idle_.size();
}

void ConnectionThreads::Serve() {
  Waiting idle;
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    if (!queued_.empty()) {
      std::function<void()> work = std::move(queued_.front());
      queued_.pop_front();
      lock.unlock();
      work();
      lock.lock();
      continue;
    }
    if (stopping_) return;
    idle.woken = false;
    idle_.push_back(&idle);
    idle.wake.wait(lock, [&idle] { return idle.woken; });
  }
}

}  // namespace tavolux
