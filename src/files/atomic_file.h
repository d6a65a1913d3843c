#pragma once
// Writing a whole file safely: the bytes go to a temporary file beside the
// target, which replaces the target only when complete.  On failure the old
// file is left untouched and the platform's reason is returned.
#include <QByteArray>
#include <QString>

namespace tavolux {

// True on success; otherwise false with the reason in `error`.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString& error);

}  // namespace tavolux
