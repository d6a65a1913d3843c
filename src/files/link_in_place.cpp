#include "files/link_in_place.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "files/draft_names.h"

namespace tavolux {

namespace {

// Draft names tried before giving up on a folder full of them.
constexpr int kDraftNames = 8;

// The file open as `self` (its /proc name) given the name `name`; 0 or the
// errno of the failure.
int Name(const QByteArray& self, const QByteArray& name) {
  if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
    return 0;
  return errno;
}

}  // namespace

int LinkInPlace(int fd, const QByteArray& target) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  // A new target: the file takes its name, or another writer made it first
  // and it is replaced as an existing one.
  if (const int named = Name(self, target); named != EEXIST) return named;
  for (int attempt = 0; attempt < kDraftNames; ++attempt) {
    const QByteArray draft = DraftName(target);
    const int named = Name(self, draft);
    if (named == EEXIST) continue;
    if (named != 0) return named;
    if (::rename(draft.constData(), target.constData()) == 0) return 0;
    const int failure = errno;
    ::unlink(draft.constData());
    return failure;
  }
  return EEXIST;
}

}  // namespace tavolux
