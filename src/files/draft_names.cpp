/*
 * Cuts paths at their last slash as raw bytes, and builds from the pieces a hidden sibling name;
 * the random tag makes a clash unlikely but nothing here checks for one.
 */
#include "files/draft_names.h"

#include <QRandomGenerator>

namespace tavolux {

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return ".";
  if (slash == 0) return "/";
  return path.left(slash);
}

QByteArray DraftName(const QByteArray& target) {
  constexpr int kTagBase = 36;
  const QByteArray tag = QByteArray::number(QRandomGenerator::global()->generate(), kTagBase);
  const QByteArray name = target.mid(target.lastIndexOf('/') + 1);
  return FolderOf(target) + "/." + name + '.' + tag + ".part";
}

}  // namespace tavolux
