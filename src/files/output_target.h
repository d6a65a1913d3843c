#pragma once
// What an output path names, decided before anything is written:
//   "-"                      the program's standard output;
//   a regular or missing file, the file that is replaced whole; a symbolic
//                            link is followed to its final target (which
//                            may not exist yet), and that target is the
//                            file replaced, in its own folder;
//   a character device, FIFO or socket, a stream written as it is (so
//                            /dev/stdout, /dev/null and pipes work);
//   a directory or a block device, refused.
#include <QByteArray>
#include <QString>

namespace tavolux {

// The path that names standard output where an option names one file.
inline constexpr char kStandardOutputName[] = "-";

enum class OutputKind { standardOutput, file, stream, directory, blockDevice, other, unreachable };

struct OutputTarget {
  OutputKind kind = OutputKind::unreachable;
  // The path to write, in the file system's encoding: for a file, the final
  // target of its links; otherwise the path as given.
  QByteArray path;
  // For `unreachable`: the errno of the failed look-up.
  int error = 0;
};

[[nodiscard]] OutputTarget ResolveOutputTarget(const QString& path);

// True for standard output and for streams: outputs whose name cannot say
// which kind of file to write.
[[nodiscard]] bool IsStreamOutput(const QString& path);

// The lower-case extension of the path's file name, or `streamSuffix` for
// a stream output whose name has none.
[[nodiscard]] QString OutputSuffix(const QString& path, const QString& streamSuffix);

}  // namespace tavolux
