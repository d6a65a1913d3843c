#include "files/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "files/draft_names.h"

namespace tavolux {

namespace {

// How many links are followed before the path counts as a loop, as the
// kernel's own limit.
constexpr int kMostLinksFollowed = 40;

OutputKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return OutputKind::file;
  if (S_ISCHR(mode) || S_ISFIFO(mode) || S_ISSOCK(mode)) return OutputKind::stream;
  if (S_ISDIR(mode)) return OutputKind::directory;
  if (S_ISBLK(mode)) return OutputKind::blockDevice;
  return OutputKind::other;
}

// The real path of an existing file, every link and "." or ".." resolved.
QByteArray RealPath(const QByteArray& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.constData(), nullptr),
                                                         &std::free);
  return real ? QByteArray(real.get()) : path;
}

// A path that names nothing: a missing file, or a chain of links ending at
// one.  The file at the chain's end is the one to create.
OutputTarget MissingTarget(QByteArray path) {
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat link;
    if (::lstat(path.constData(), &link) != 0) {
      if (errno == ENOENT) return {OutputKind::file, path, 0};
      return {OutputKind::unreachable, path, errno};
    }
    if (!S_ISLNK(link.st_mode)) return {KindOf(link.st_mode), path, 0};
    QByteArray target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
    if (length < 0) return {OutputKind::unreachable, path, errno};
    target.truncate(length);
    path = target.startsWith('/') ? target : FolderOf(path) + '/' + target;
  }
  return {OutputKind::unreachable, path, ELOOP};
}

}  // namespace

OutputTarget ResolveOutputTarget(const QString& path) {
  if (path == QLatin1String(kStandardOutputName)) return {OutputKind::standardOutput, {}, 0};
  const QByteArray encoded = QFile::encodeName(path);
  struct stat target;
  if (::stat(encoded.constData(), &target) != 0) {
    if (errno == ENOENT) return MissingTarget(encoded);
    return {OutputKind::unreachable, encoded, errno};
  }
  const OutputKind kind = KindOf(target.st_mode);
  return {kind, kind == OutputKind::file ? RealPath(encoded) : encoded, 0};
}

bool IsStreamOutput(const QString& path) {
  const OutputKind kind = ResolveOutputTarget(path).kind;
  return kind == OutputKind::standardOutput || kind == OutputKind::stream;
}

QString OutputSuffix(const QString& path, const QString& streamSuffix) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix.isEmpty() && IsStreamOutput(path)) return streamSuffix;
  return suffix;
}

}  // namespace tavolux
