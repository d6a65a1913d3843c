#pragma once
// One client's connection as the HTTP library reads and writes it, for the
// whole of the connection rather than for one request:
//   - reads come from a buffer filled by one receive at a time, waiting at
//     most the read timeout for bytes; bytes of a next request sent early
//     stay in the buffer for it;
//   - an answer's writes (its head, then its body) are gathered and leave
//     in one send when the answer is written (Flush) or before the next
//     read waits, so that a small answer is one packet; a large body is
//     sent at once after what was gathered, without being copied;
//   - the peer's address is looked up once.
// It parses nothing: the library reads the requests from it.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tavolux {

class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(socket_t socket, std::chrono::milliseconds readTimeout,
                   std::chrono::milliseconds writeTimeout);

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* ptr, size_t size) override;
  ssize_t write(const char* ptr, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override;

  // Sends what the writes gathered; false when the client does not take it
  // within the write timeout, or a write failed before.
  [[nodiscard]] bool Flush();

  // Waits for the bytes of a request: true at once when some are buffered,
  // or as soon as the socket has bytes or its end to read; false after
  // `idle` without any, or once `stopping()` is true (looked at every tenth
  // of a second).
  [[nodiscard]] bool WaitForRequest(std::chrono::milliseconds idle,
                                    const std::function<bool()>& stopping);

 private:
  struct Address {
    std::string ip;
    int port = -1;
  };
  [[nodiscard]] bool SendAll(const char* first, std::size_t firstSize, const char* second,
                             std::size_t secondSize);

  socket_t socket_;
  int readTimeoutMs_;
  int writeTimeoutMs_;
  std::vector<char> received_;
  std::size_t receivedStart_ = 0;
  std::size_t receivedEnd_ = 0;
  std::string gathered_;
  bool writeFailed_ = false;
  Address remote_;
  Address local_;
};

// True when the client at the other end of the connected `socket` has closed
// it, or its sending half (then it sends no more and, as HTTP/1.1 clients
// do, has given up on its answer), or reset it; false while it is open,
// whether it is silent or has sent more bytes (a next request).  Looks
// without waiting and takes no byte.
[[nodiscard]] bool ClientHasClosed(socket_t socket);

}  // namespace tavolux
