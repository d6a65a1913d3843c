#include "files/draft_names.h"

#include <QRandomGenerator>

namespace tavolux {

namespace {

constexpr char kDraftEnd[] = ".part";

// True for a byte that continues a UTF-8 character (10xxxxxx).
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first `most` bytes of the name or fewer, never cutting a character.
QByteArray NameCutTo(const QByteArray& name, qsizetype most) {
  if (name.size() <= most) return name;
  qsizetype end = most;
  while (end > 0 && ContinuesCharacter(name[end])) --end;
  return name.left(end);
}

}  // namespace

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  if (slash == 0) return "/";
  return path.left(slash);
}

QByteArray DraftName(const QByteArray& target) {
  constexpr int kTagBase = 36;
  const QByteArray tag =
      '.' + QByteArray::number(QRandomGenerator::global()->generate(), kTagBase) + kDraftEnd;
  const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
  const qsizetype room = kLongestEntryName - 1 - tag.size();  // the leading dot
  return FolderOf(target) + "/." + NameCutTo(name, room) + tag;
}

}  // namespace tavolux
