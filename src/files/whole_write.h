#pragma once
// Writing a whole buffer to an open file descriptor: interrupted calls are
// repeated and short writes continued until every byte is written or the
// system refuses.  The writes are plain: a descriptor whose reader may go
// away (a pipe, FIFO or socket) is written while a PipeSignalHold lives, so
// that the reader's going is reported as EPIPE instead of ending the
// program with SIGPIPE.
#include <signal.h>

#include <QByteArray>

namespace tavolux {

// 0 when every byte was written; otherwise the errno of the failed write.
[[nodiscard]] int WriteWhole(int descriptor, const QByteArray& bytes);
[[nodiscard]] int WriteWhole(int descriptor, const char* data, qsizetype size);

// Holds SIGPIPE back on the calling thread while it lives.  A SIGPIPE raised
// by a write in that time is taken off again before the old mask returns,
// unless one was already waiting when the hold began.
class PipeSignalHold {
 public:
  PipeSignalHold();
  ~PipeSignalHold();
  PipeSignalHold(const PipeSignalHold&) = delete;
  PipeSignalHold& operator=(const PipeSignalHold&) = delete;

 private:
  sigset_t pipe_;
  sigset_t previous_;
  bool alreadyWaiting_ = false;
};

}  // namespace tavolux
