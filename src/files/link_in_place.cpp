#include "files/link_in_place.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "files/draft_names.h"

namespace tavolux {

namespace {

// Draft names tried before giving up on a folder full of them.
constexpr int kDraftNames = 8;

// Names the file, then renames it over the target; the errno of a failure,
// with the name removed again.  Only system calls, so that it may run in a
// child of a program with threads.
int LinkAndRename(const char* self, const std::array<QByteArray, kDraftNames>& drafts,
                  const char* target) {
  for (const QByteArray& draft : drafts) {
    if (::linkat(AT_FDCWD, self, AT_FDCWD, draft.constData(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      return errno;
    }
    if (::rename(draft.constData(), target) == 0) return 0;
    const int failure = errno;
    ::unlink(draft.constData());
    return failure;
  }
  return EEXIST;
}

}  // namespace

int LinkInPlace(int fd, const QByteArray& target) {
  const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
  std::array<QByteArray, kDraftNames> drafts;
  for (QByteArray& draft : drafts) draft = DraftName(target);

  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &previous);
  // The helper shares this process's memory until it ends (vfork): nothing
  // is copied, and it only reads the names and makes system calls.
  const pid_t helper = ::vfork();
  if (helper == 0) ::_exit(LinkAndRename(self.constData(), drafts, target.constData()));
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  // No process to spare: the two steps are taken here.
  if (helper < 0) return LinkAndRename(self.constData(), drafts, target.constData());

  int status = 0;
  while (::waitpid(helper, &status, 0) < 0)
    if (errno != EINTR) return errno;
  // A helper killed from outside may have left its draft.
  if (!WIFEXITED(status)) {
    for (const QByteArray& draft : drafts) ::unlink(draft.constData());
    return EINTR;
  }
  return WEXITSTATUS(status);
}

}  // namespace tavolux
