#pragma once
// The parts of a path the writer works with, in the file system's encoding:
// the folder a file lies in, and a fresh name beside a target for the new
// file that will replace it.
#include <QByteArray>

namespace tavolux {

// "." for a bare name, "/" for a file in the root.
[[nodiscard]] QByteArray FolderOf(const QByteArray& path);

// A fresh hidden name in the target's folder that names the file it stands
// for: ".plan.bmp.1x2y3z.part".
[[nodiscard]] QByteArray DraftName(const QByteArray& target);

}  // namespace tavolux
