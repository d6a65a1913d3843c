#pragma once
// Writing a whole output safely, as Unix tools do:
//   - a regular file (or a missing one) is replaced atomically: the bytes go
//     to a new file in the same folder, which takes the target's name only
//     once every byte is written and on disk, keeping the old file's
//     permissions; until then, and on any failure, the old file stays as it
//     was.  Where the file system allows it the new file has no name until
//     it is complete, so a program killed while writing leaves nothing
//     behind;
//   - a symbolic link is followed to its final target, and that target is
//     replaced so in its own folder: the link stays a link;
//   - "-" is standard output, and a character device, FIFO or socket is
//     opened and written as it is (a reader that goes away is a failure,
//     not the end of the program);
//   - a directory, a block device or anything else is refused.
// A failure gives the system's own reason ("No space left on device").
#include <QByteArray>
#include <QString>
#include <functional>

namespace tavolux {

// Where a file's bytes go, a piece at a time: 0 when the piece is written,
// otherwise the errno of the failure.
using ByteSink = std::function<int(const char* data, qsizetype size)>;

// A file's bytes handed to a sink in order: 0, or the first failure's errno.
// It may be asked to write them more than once (a retry the ordinary way).
using FileContent = std::function<int(const ByteSink& sink)>;

// True on success; otherwise false with the reason in `error`.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const QByteArray& bytes,
                                       QString& error);
// The same, for content made while it is written.
[[nodiscard]] bool WriteFileAtomically(const QString& path, const FileContent& content,
                                       QString& error);

}  // namespace tavolux
