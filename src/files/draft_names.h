#pragma once
// The parts of a path the writer works with, in the file system's encoding:
// the folder a file lies in, and a fresh name beside a target for the new
// file that will replace it.
#include <QByteArray>

namespace tavolux {

// The longest name of one folder entry, in bytes (Linux's NAME_MAX).
inline constexpr qsizetype kLongestEntryName = 255;

// "." for a bare name, "/" for a file in the root.
[[nodiscard]] QByteArray FolderOf(const QByteArray& path);

// A fresh hidden name in the target's folder that names the file it stands
// for: ".plan.bmp.1x2y3z.part".  It is never longer than kLongestEntryName,
// whatever the target's name: a long name is shortened (at a whole UTF-8
// character) to leave room for the dot, the tag and ".part".
[[nodiscard]] QByteArray DraftName(const QByteArray& target);

}  // namespace tavolux
