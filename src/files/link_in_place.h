#pragma once
// Putting a complete unnamed file (opened with O_TMPFILE) in place of its
// target.  Replacing a file needs a name to rename from, and a writer killed
// between giving the file that name and the rename would leave it behind:
// so both steps are taken by a short helper process with every signal held
// back, which finishes them even when the writer itself is killed.
#include <QByteArray>

namespace tavolux {

// 0 when the file open as `fd` has replaced (or become) `target`; otherwise
// the errno of the failure, the target untouched and no name left.  ENOENT
// when the system cannot name an unnamed file (no /proc): the caller writes
// the ordinary way instead.
[[nodiscard]] int LinkInPlace(int fd, const QByteArray& target);

}  // namespace tavolux
