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
  // `workers` threads, at most `queued` jobs waiting for them.  `idle`, when
  // set, is called by the worker that finishes a job and leaves no job
  // running or waiting (after the job's waiter is woken), as at the end of
  // a burst of requests.
  WorkPool(std::size_t workers, std::size_t queued, std::function<void()> idle = {});
  // Finishes the jobs queued, then joins the workers.
  ~WorkPool();
  WorkPool(const WorkPool&) = delete;
  WorkPool& operator=(const WorkPool&) = delete;

  enum class Outcome {
    ran,       // the job ran
    unwanted,  // a worker took it, but it was no longer wanted
    full,      // the queue was full: neither was looked at
  };

  // Hands `job` to a worker and returns once the worker is done with it.
  // The worker asks `wanted` first, when it takes the job, and runs the job
  // only if it is still wanted (a request whose client has left is not).
  [[nodiscard]] Outcome Run(const std::function<void()>& job, const std::function<bool()>& wanted);

 private:
  // A job waiting or running, and the wake-up of the one thread that waits
  // for it.
  struct Waiting {
    const std::function<void()>* job;
    const std::function<bool()>* wanted;
    Outcome outcome = Outcome::ran;
    bool done = false;
    std::condition_variable finished;
  };
  void Work();

  std::size_t queued_;
  std::function<void()> idle_;
  std::mutex mutex_;
  std::size_t running_ = 0;
  std::condition_variable jobQueued_;
  std::deque<Waiting*> waiting_;
  bool stopping_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tavolux
