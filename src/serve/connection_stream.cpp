#include "serve/connection_stream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tavolux {

namespace {

// Bytes one receive may bring: a request line and its headers at once.
constexpr std::size_t kReceiveSize = 16 * 1024;
// Writes up to this many bytes in all are gathered for one send; a larger
// one goes out at once after them.
constexpr std::size_t kGatheredMost = 64 * 1024;
// How often a wait for the next request looks whether the server stops.
constexpr std::chrono::milliseconds kStopLook{100};

// poll() on one socket for `events`, restarted when a signal interrupts it:
// the events that came, 0 after `timeoutMs`, or -1 on an error.
int PollFor(socket_t socket, short events, int timeoutMs) {
  pollfd one{socket, events, 0};
  for (;;) {
    const int ready = ::poll(&one, 1, timeoutMs);
    if (ready >= 0) return ready == 0 ? 0 : one.revents;
    if (errno != EINTR) return -1;
  }
}

int Milliseconds(std::chrono::milliseconds span) {
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, span.count()));
}

template <typename Lookup>
void NumericAddress(socket_t socket, Lookup lookup, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  if (lookup(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (::getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return;
  ip = host;
  port = std::atoi(service);
}

}  // namespace

ConnectionStream::ConnectionStream(socket_t socket, std::chrono::milliseconds readTimeout,
                                   std::chrono::milliseconds writeTimeout)
    : socket_(socket),
      readTimeoutMs_(Milliseconds(readTimeout)),
      writeTimeoutMs_(Milliseconds(writeTimeout)),
      received_(kReceiveSize) {
  NumericAddress(socket, ::getpeername, remote_.ip, remote_.port);
  NumericAddress(socket, ::getsockname, local_.ip, local_.port);
}

bool ConnectionStream::is_readable() const {
  return receivedStart_ < receivedEnd_ || PollFor(socket_, POLLIN, readTimeoutMs_) > 0;
}

bool ConnectionStream::is_writable() const {
  return !writeFailed_ && PollFor(socket_, POLLOUT, writeTimeoutMs_) > 0;
}

ssize_t ConnectionStream::read(char* ptr, size_t size) {
  if (receivedStart_ == receivedEnd_) {
    // The client may wait for what was written (an interim answer) before
    // it sends more.
    if (!Flush()) return -1;
    // Bytes that are there are taken at once; only then is there a wait.
    ssize_t got = 0;
    for (bool waited = false;;) {
      got = ::recv(socket_, received_.data(), received_.size(), MSG_DONTWAIT);
      if (got >= 0) break;
      if (errno == EINTR) continue;
      if ((errno != EAGAIN && errno != EWOULDBLOCK) || waited ||
          PollFor(socket_, POLLIN, readTimeoutMs_) <= 0)
        return -1;
      waited = true;
    }
    if (got == 0) return 0;
    receivedStart_ = 0;
    receivedEnd_ = static_cast<std::size_t>(got);
  }
  if (size == 1) {  // the library reads a request's head a byte at a time
    *ptr = received_[receivedStart_++];
    return 1;
  }
  const std::size_t taken = std::min(size, receivedEnd_ - receivedStart_);
  std::memcpy(ptr, received_.data() + receivedStart_, taken);
  receivedStart_ += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size) {
  if (writeFailed_) return -1;
  if (gathered_.size() + size <= kGatheredMost) {
    gathered_.append(ptr, size);
  } else {
    if (!SendAll(gathered_.data(), gathered_.size(), ptr, size)) return -1;
    gathered_.clear();
  }
  return static_cast<ssize_t>(size);
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  ip = remote_.ip;
  port = remote_.port;
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const {
  ip = local_.ip;
  port = local_.port;
}

socket_t ConnectionStream::socket() const { return socket_; }

bool ConnectionStream::Flush() {
  if (writeFailed_) return false;
  if (gathered_.empty()) return true;
  const bool sent = SendAll(gathered_.data(), gathered_.size(), nullptr, 0);
  gathered_.clear();
  return sent;
}

bool ConnectionStream::WaitForRequest(std::chrono::milliseconds idle,
                                      const std::function<bool()>& stopping) {
  if (receivedStart_ < receivedEnd_) return true;
  for (std::chrono::milliseconds waited{0}; waited < idle; waited += kStopLook) {
    if (stopping()) return false;
    const int ready = PollFor(socket_, POLLIN, Milliseconds(std::min(kStopLook, idle - waited)));
    if (ready != 0) return ready > 0;
  }
  return false;
}

bool ConnectionStream::SendAll(const char* first, std::size_t firstSize, const char* second,
                               std::size_t secondSize) {
  iovec parts[2] = {{const_cast<char*>(first), firstSize}, {const_cast<char*>(second), secondSize}};
  msghdr message{};
  message.msg_iov = parts;
  message.msg_iovlen = second ? 2 : 1;
  while (message.msg_iovlen > 0) {
    const ssize_t sent = ::sendmsg(socket_, &message, MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) &&
          PollFor(socket_, POLLOUT, writeTimeoutMs_) > 0)
        continue;
      writeFailed_ = true;
      return false;
    }
    // Past the bytes sent: whole parts dropped, the next one cut.
    std::size_t left = static_cast<std::size_t>(sent);
    while (message.msg_iovlen > 0 && left >= message.msg_iov[0].iov_len) {
      left -= message.msg_iov[0].iov_len;
      ++message.msg_iov;
      --message.msg_iovlen;
    }
    if (message.msg_iovlen > 0) {
      message.msg_iov[0].iov_base = static_cast<char*>(message.msg_iov[0].iov_base) + left;
      message.msg_iov[0].iov_len -= left;
    }
  }
  return true;
}

bool ClientHasClosed(socket_t socket) {
  const int events = PollFor(socket, POLLIN | POLLRDHUP, 0);
  if (events < 0 || (events & (POLLHUP | POLLERR | POLLNVAL)) != 0) return true;
  if ((events & (POLLIN | POLLRDHUP)) == 0) return false;
  char byte = 0;
  ssize_t seen = 0;
  do {
    seen = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
  } while (seen < 0 && errno == EINTR);
  if (seen > 0) return false;
  return seen == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
}

}  // namespace tavolux
