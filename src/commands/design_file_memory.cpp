#include "commands/design_file_memory.h"

#include <QDir>

namespace tavolux {

namespace {

constexpr const char* kRecentKey = "designs/recent";
constexpr const char* kOpenFolderKey = "designs/openFolder";
constexpr const char* kSaveFolderKey = "designs/saveFolder";
constexpr const char* kRestoreKey = "start/restoreLastDesign";
constexpr const char* kLastDesignKey = "start/lastDesign";

const char* FolderKey(DesignDialog dialog) {
  return dialog == DesignDialog::open ? kOpenFolderKey : kSaveFolderKey;
}

QString Normalised(const QString& path) { return QDir::cleanPath(QDir(path).absolutePath()); }

}  // namespace

QStringList DesignFileMemory::RecentDesigns() const {
  QStringList recent = settings_.Value(kRecentKey).toStringList();
  recent.removeAll(QString());
  recent.removeDuplicates();
  return recent.mid(0, kMostRecentDesigns);
}

void DesignFileMemory::NoteRecent(const QString& path) {
  QStringList recent = RecentDesigns();
  const QString entry = Normalised(path);
  recent.removeAll(entry);
  recent.prepend(entry);
  settings_.SetValue(kRecentKey, recent.mid(0, kMostRecentDesigns));
}

void DesignFileMemory::ForgetRecent(const QString& path) {
  QStringList recent = RecentDesigns();
  recent.removeAll(Normalised(path));
  settings_.SetValue(kRecentKey, recent);
}

QString DesignFileMemory::LastFolder(DesignDialog dialog) const {
  return settings_.Value(FolderKey(dialog)).toString();
}

void DesignFileMemory::SetLastFolder(DesignDialog dialog, const QString& folder) {
  settings_.SetValue(FolderKey(dialog), folder);
}

bool DesignFileMemory::RestoresLastDesign() const {
  return settings_.Value(kRestoreKey, false).toBool();
}

void DesignFileMemory::SetRestoresLastDesign(bool restore) {
  settings_.SetValue(kRestoreKey, restore);
}

std::optional<DesignFileContent> DesignFileMemory::LastDesign() const {
  const QByteArray bytes = settings_.Value(kLastDesignKey).toByteArray();
  if (bytes.isEmpty()) return std::nullopt;
  QString problem;
  return ParseDesignFile(bytes, problem);
}

void DesignFileMemory::KeepLastDesign(const DesignFileContent& design) {
  if (UnwritableText(design).isEmpty()) settings_.SetValue(kLastDesignKey, DesignFileBytes(design));
}

}  // namespace tavolux
