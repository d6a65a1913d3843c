#pragma once
// Writing a whole buffer to an open file descriptor: interrupted calls are
// repeated and short writes continued until every byte is written or the
// system refuses.  A reader that has gone away (a closed pipe or socket) is
// reported as EPIPE instead of ending the program with SIGPIPE.
#include <QByteArray>

namespace tavolux {

// 0 when every byte was written; otherwise the errno of the failed write.
[[nodiscard]] int WriteWhole(int descriptor, const QByteArray& bytes);
[[nodiscard]] int WriteWhole(int descriptor, const char* data, qsizetype size);

}  // namespace tavolux
