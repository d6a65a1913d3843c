#include "files/whole_write.h"

#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tavolux {

namespace {

// The largest single write: Linux writes at most about 2 GB in one call.
constexpr qsizetype kLargestWrite = qsizetype{1} << 30;

// Holds SIGPIPE back for the life of the guard on this thread.  A SIGPIPE
// raised by a write in that time is taken off again before the old mask
// returns, unless one was already waiting when the guard began.
class PipeSignalHold {
 public:
  PipeSignalHold() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t waiting;
    sigpending(&waiting);
    alreadyWaiting_ = sigismember(&waiting, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
  }
  ~PipeSignalHold() {
    if (!alreadyWaiting_) {
      const timespec now{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  PipeSignalHold(const PipeSignalHold&) = delete;
  PipeSignalHold& operator=(const PipeSignalHold&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool alreadyWaiting_ = false;
};

}  // namespace

int WriteWhole(int descriptor, const QByteArray& bytes) {
  return WriteWhole(descriptor, bytes.constData(), bytes.size());
}

int WriteWhole(int descriptor, const char* data, qsizetype size) {
  const PipeSignalHold hold;
  const char* next = data;
  qsizetype left = size;
  while (left > 0) {
    const ssize_t written =
        ::write(descriptor, next, static_cast<size_t>(std::min(left, kLargestWrite)));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return EIO;
    next += written;
    left -= written;
  }
  return 0;
}

}  // namespace tavolux
