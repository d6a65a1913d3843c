// The drawing threads' queue, the look at a client's connection that
// decides whether a queued request is still drawn for (jobs counted as they
// start, on real loopback TCP connections), the call at the end of a burst,
// and the connection threads' reuse.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "serve/connection_stream.h"
#include "serve/connection_threads.h"
#include "serve/work_pool.h"

namespace tavolux {
namespace {

// Both ends of one loopback TCP connection.
struct Connection {
  int client = -1;
  int server = -1;

  Connection() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), length));
    EXPECT_EQ(0, ::listen(listener, 1));
    EXPECT_EQ(0, ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length));
    client = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(0, ::connect(client, reinterpret_cast<sockaddr*>(&address), length));
    server = ::accept(listener, nullptr, nullptr);
    ::close(listener);
  }
  ~Connection() {
    if (client >= 0) ::close(client);
    ::close(server);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Send(const char* bytes) const {
    ASSERT_EQ(static_cast<ssize_t>(strlen(bytes)), ::send(client, bytes, strlen(bytes), 0));
  }
  void CloseClient() {
    ::close(client);
    client = -1;
  }
  void ResetClient() {
    const linger abort{1, 0};
    ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    CloseClient();
  }
  // Until the server's end has seen what the client did (its bytes or its
  // end): poll() without a timeout, so no waiting on time.
  void SeenByServer() const {
    pollfd one{server, POLLIN | POLLRDHUP, 0};
    ASSERT_EQ(1, ::poll(&one, 1, -1));
  }
};

TEST(ClientHasClosedTest, TellsAnOpenClientFromOneThatLeft) {
  struct Case {
    const char* name;
    std::function<void(Connection&)> client;
    bool seen;  // the server's end has something to see
    bool closed;
  };
  const Case cases[] = {
      {"open and silent", [](Connection&) {}, false, false},
      {"sent a next request", [](Connection& c) { c.Send("GET / HTTP/1.1\r\n\r\n"); }, true, false},
      {"closed", [](Connection& c) { c.CloseClient(); }, true, true},
      {"shut its sending half", [](Connection& c) { ::shutdown(c.client, SHUT_WR); }, true, true},
      {"reset", [](Connection& c) { c.ResetClient(); }, true, true},
  };
  for (const Case& test : cases) {
    Connection connection;
    test.client(connection);
    if (test.seen) connection.SeenByServer();
    EXPECT_EQ(test.closed, ClientHasClosed(connection.server)) << test.name;
  }
  // The look takes no byte: a next request is still there to be read.
  Connection connection;
  connection.Send("G");
  connection.SeenByServer();
  EXPECT_FALSE(ClientHasClosed(connection.server));
  char byte = 0;
  EXPECT_EQ(1, ::recv(connection.server, &byte, 1, MSG_DONTWAIT));
  EXPECT_EQ('G', byte);
}

// A job that holds the pool's one worker until it is let go.
class HeldWorker {
 public:
  std::function<void()> Job() {
    return [this] {
      std::unique_lock<std::mutex> lock(mutex_);
      started_ = true;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
    };
  }
  void WaitUntilStarted() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return started_; });
  }
  void Release() {
    const std::lock_guard<std::mutex> lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool released_ = false;
};

TEST(WorkPoolTest, AQueuedRequestWhoseClientClosedIsNotDrawn) {
  for (const bool clientCloses : {false, true}) {
    WorkPool pool(1, 4);
    HeldWorker held;
    std::thread holder(
        [&] { EXPECT_EQ(WorkPool::Outcome::ran, pool.Run(held.Job(), [] { return true; })); });
    held.WaitUntilStarted();
    Connection connection;
    std::atomic<int> drawingsStarted{0};
    WorkPool::Outcome outcome = WorkPool::Outcome::full;
    // Queued behind the held job (or, at the latest, handed to the worker
    // once it is free): either way the worker looks after the close below.
    std::thread waiter([&] {
      outcome =
          pool.Run([&] { ++drawingsStarted; }, [&] { return !ClientHasClosed(connection.server); });
    });
    if (clientCloses) {
      connection.CloseClient();
      connection.SeenByServer();
    }
    held.Release();
    holder.join();
    waiter.join();
    EXPECT_EQ(clientCloses ? 0 : 1, drawingsStarted.load()) << clientCloses;
    EXPECT_EQ(clientCloses ? WorkPool::Outcome::unwanted : WorkPool::Outcome::ran, outcome);
  }
}

TEST(WorkPoolTest, TheEndOfABurstIsCalledOnceTheLastJobIsDone) {
  std::atomic<int> idleCalls{0};
  WorkPool pool(2, 4, [&] { ++idleCalls; });
  HeldWorker first, second;
  std::thread a(
      [&] { EXPECT_EQ(WorkPool::Outcome::ran, pool.Run(first.Job(), [] { return true; })); });
  std::thread b(
      [&] { EXPECT_EQ(WorkPool::Outcome::ran, pool.Run(second.Job(), [] { return true; })); });
  first.WaitUntilStarted();
  second.WaitUntilStarted();
  first.Release();
  a.join();  // its worker has looked, with the second job still running
  EXPECT_EQ(0, idleCalls.load());
  second.Release();
  b.join();
  while (idleCalls.load() == 0) std::this_thread::yield();
  EXPECT_EQ(1, idleCalls.load());
}

TEST(ConnectionThreadsTest, AsManyThreadsAsConnectionsAtOnceAndTheLastIdleServesNext) {
  ConnectionThreads threads(16);
  // Three connections at once: three threads.
  HeldWorker held[3];
  for (HeldWorker& connection : held) threads.enqueue(connection.Job());
  for (HeldWorker& connection : held) connection.WaitUntilStarted();
  EXPECT_EQ(3u, threads.Started());
  for (HeldWorker& connection : held) connection.Release();
  while (threads.Idle() < 3) std::this_thread::yield();
  // Then many, one after another: no further thread, and the one that went
  // idle last takes each (woken in turn, all three would).
  std::set<std::thread::id> servedBy;
  for (int n = 0; n < 20; ++n) {
    std::atomic<bool> done{false};
    threads.enqueue([&] {
      servedBy.insert(std::this_thread::get_id());
      done = true;
    });
    while (!done || threads.Idle() < 3) std::this_thread::yield();
  }
  EXPECT_EQ(3u, threads.Started());
  EXPECT_EQ(1u, servedBy.size());
  threads.shutdown();
}

}  // namespace
}  // namespace tavolux
