#pragma once
// The threads that read requests and write answers, one connection each at
// a time (the HTTP library's task queue).  Connections are taken in the
// order they come; a thread is started only when every thread there is
// serves a connection, up to a most; and the thread that became idle last is
// the one that takes the next connection.  So the server holds as many
// threads, and as much touched stack memory, as it has had connections at
// once, however many connections come and go: with threads woken in turn,
// every one of them would in time touch its stack and keep those pages.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tavolux {

class ConnectionThreads final : public httplib::TaskQueue {
 public:
  explicit ConnectionThreads(std::size_t mostThreads);
  // Joins the threads (shutdown first, as the library does).
  ~ConnectionThreads() override;
  ConnectionThreads(const ConnectionThreads&) = delete;
  ConnectionThreads& operator=(const ConnectionThreads&) = delete;

  // Queues the connection's work; an idle thread takes it, or a new one
  // while fewer than the most run.
  void enqueue(std::function<void()> work) override;
  // Lets the threads finish every connection queued, then joins them.
  void shutdown() override;

  // The threads started so far, and those of them idle now.
  [[nodiscard]] std::size_t Started() const;
  [[nodiscard]] std::size_t Idle() const;

 private:
  struct Waiting {
    std::condition_variable wake;
    bool woken = false;
  };
  void Serve();

  const std::size_t mostThreads_;
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queued_;
  std::vector<Waiting*> idle_;  // the one idle last at the back
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace tavolux
