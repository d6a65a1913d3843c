#pragma once
// Putting a complete unnamed file (opened with O_TMPFILE) in place of its
// target, from the calling thread.  A target that does not exist yet takes
// the file's name in one step, so a writer killed at any moment leaves
// nothing behind.  An existing target is replaced by naming the file with a
// fresh draft name beside it and renaming the draft over the target: the
// target is the whole old file or the whole new one at every moment, and
// only a writer killed outright (SIGKILL, a power cut) in the instant
// between the two calls leaves the draft, itself the whole new file.
#include <QByteArray>

namespace tavolux {

// 0 when the file open as `fd` has replaced (or become) `target`; otherwise
// the errno of the failure, the target untouched and no name left.  ENOENT
// when the system cannot name an unnamed file (no /proc): the caller writes
// the ordinary way instead.
[[nodiscard]] int LinkInPlace(int fd, const QByteArray& target);

}  // namespace tavolux
