#pragma once
// The threads that draw: a fixed number of workers and a bounded queue of
// requests waiting for one.  The connections' own threads only read and
// write HTTP; they hand each run to this pool and wait for its answer, so
// that slow or idle clients never hold a drawing thread, and the font
// engines and glyph caches Qt keeps per thread stay with a few threads.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavolux {

class WorkPool {
 public:
  // `workers` threads, at most `queued` jobs waiting for them.
  WorkPool(std::size_t workers, std::size_t queued);
  // Finishes the jobs queued, then joins the workers.
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  // Runs `job` on a worker and returns once it has run; false at once, with
  // `job` not run, when the queue is full.
  [[nodiscard]] bool Run(const std::function<void()>& job);

 private:
  // A job waiting or running, and the wake-up of the one thread that waits
  // for it.
  struct Waiting {
    const std::function<void()>* job;
    bool done = false;
    std::condition_variable finished;
  };
  void Work();

  std::size_t queued_;
  std::mutex mutex_;
  std::condition_variable jobQueued_;
  std::deque<Waiting*> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tavolux
