#include "files/whole_write.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tavolux {

namespace {

// The largest single write: Linux writes at most about 2 GB in one call.
constexpr qsizetype kLargestWrite = qsizetype{1} << 30;

}  // namespace

PipeSignalHold::PipeSignalHold() {
  sigemptyset(&pipe_);
  sigaddset(&pipe_, SIGPIPE);
  sigset_t waiting;
  sigpending(&waiting);
  alreadyWaiting_ = sigismember(&waiting, SIGPIPE) == 1;
  pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
}

PipeSignalHold::~PipeSignalHold() {
  if (!alreadyWaiting_) {
    const timespec now{0, 0};
    while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

int WriteWhole(int descriptor, const QByteArray& bytes) {
  return WriteWhole(descriptor, bytes.constData(), bytes.size());
}

int WriteWhole(int descriptor, const char* data, qsizetype size) {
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
