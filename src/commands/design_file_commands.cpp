#include "commands/design_file_commands.h"

#include <QDir>
#include <QFileInfo>

#include "commands/dialog_texts.h"
#include "platform/handler_guard.h"

namespace tavolux {

namespace {

QString InitialFolder(Platform& platform, const DesignFileMemory& memory, DesignDialog dialog) {
  const QString folder = memory.LastFolder(dialog);
  return folder.isEmpty() || !QFileInfo(folder).isDir() ? platform.DesktopFolder() : folder;
}

// The design dialog's options: design files, starting in the folder the
// same dialog chose last; saving asks before replacing a file.
FileDialogOptions DesignDialogOptions(Platform& platform, const DesignFileMemory& memory,
                                      DesignDialog dialog) {
  FileDialogOptions options;
  options.title = dialog == DesignDialog::open
                      ? FileDialogText(QT_TRANSLATE_NOOP("FileDialogs", "Open Design"))
                      : FileDialogText(QT_TRANSLATE_NOOP("FileDialogs", "Save Design As"));
  options.filter = FileDialogText(kDesignFilter);
  options.defaultSuffix = QString::fromLatin1(kDesignFileSuffix);
  options.initialFolder = InitialFolder(platform, memory, dialog);
  options.confirmOverwrite = dialog == DesignDialog::save;
  return options;
}

std::optional<QString> Write(Platform& platform, DesignFileMemory& memory,
                             const DesignFileContent& design, const QString& path) {
  QString message;
  if (!WriteDesignFile(path, design, message, platform.Texts())) {
    ShowFailure(platform, message.toUtf8().constData());
    return std::nullopt;
  }
  memory.NoteRecent(path);
  return path;
}

}  // namespace

bool ConfirmUnsavedChanges(Platform& platform, bool unsaved, const QString& name,
                           const std::function<bool()>& save) {
  if (!unsaved) return true;
  const QString text =
      name.isEmpty()
          ? MessageText(QT_TRANSLATE_NOOP(
                "MessageBoxes", "The design has changes that are not saved. Save them first?"))
          : MessageText(
                QT_TRANSLATE_NOOP("MessageBoxes",
                                  "The design %1 has changes that are not saved. Save them first?"))
                .arg(name);
  switch (platform.AskSaveChanges(text)) {
    case SaveChoice::save:
      return save();
    case SaveChoice::discard:
      return true;
    case SaveChoice::cancel:
      return false;
  }
  return false;
}

std::optional<OpenedDesign> OpenDesignCommand(Platform& platform, DesignFileMemory& memory) {
  const std::optional<QString> path =
      platform.OpenFileName(DesignDialogOptions(platform, memory, DesignDialog::open));
  if (!path) return std::nullopt;
  memory.SetLastFolder(DesignDialog::open, QFileInfo(*path).absolutePath());
  return OpenDesignFile(platform, memory, *path);
}

std::optional<OpenedDesign> OpenDesignFile(Platform& platform, DesignFileMemory& memory,
                                           const QString& path) {
  QString message;
  std::optional<DesignFileContent> content = ReadDesignFile(path, message, platform.Texts());
  if (!content) {
    ShowFailure(platform, message.toUtf8().constData());
    return std::nullopt;
  }
  memory.NoteRecent(path);
  return OpenedDesign{QFileInfo(path).absoluteFilePath(), std::move(*content)};
}

std::optional<QString> SaveDesignCommand(Platform& platform, DesignFileMemory& memory,
                                         const DesignFileContent& design, const QString& path,
                                         const QString& suggestedName) {
  if (path.isEmpty()) return SaveDesignAsCommand(platform, memory, design, suggestedName);
  return Write(platform, memory, design, path);
}

std::optional<QString> SaveDesignAsCommand(Platform& platform, DesignFileMemory& memory,
                                           const DesignFileContent& design,
                                           const QString& suggestedName) {
  FileDialogOptions options = DesignDialogOptions(platform, memory, DesignDialog::save);
  options.suggestedName = suggestedName;
  const std::optional<QString> path = platform.SaveFileName(options);
  if (!path) return std::nullopt;
  memory.SetLastFolder(DesignDialog::save, QFileInfo(*path).absolutePath());
  return Write(platform, memory, design, *path);
}

QString SuggestedDesignName(const QString& text) {
  QString name;
  for (QChar c : text.trimmed())
    name += (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QChar(' ') : c;
  return name.trimmed() + QLatin1Char('.') + QLatin1String(kDesignFileSuffix);
}

}  // namespace tavolux
