#pragma once
// What the program remembers of design files between runs, in the user's
// settings (platform/settings.h): the recent designs, the folder each design dialog
// last showed, whether the last design is restored at start, and that last
// design itself (its file bytes, read back as strictly as a file).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "files/design_file.h"
#include "platform/settings.h"

namespace tavolux {

// The design dialogs, each remembering its own folder.
enum class DesignDialog { open, save };

inline constexpr int kMostRecentDesigns = 8;

class DesignFileMemory {
 public:
  // `settings` must outlive the memory.
  explicit DesignFileMemory(Settings& settings) : settings_(settings) {}

  // The recent designs, most recent first, at most kMostRecentDesigns.
  [[nodiscard]] QStringList RecentDesigns() const;
  // Puts a design at the head of the recent list.
  void NoteRecent(const QString& path);
  void ForgetRecent(const QString& path);

  // The folder the dialog last showed; empty when it never did.
  [[nodiscard]] QString LastFolder(DesignDialog dialog) const;
  void SetLastFolder(DesignDialog dialog, const QString& folder);

  // "Restore Last Design at Start"; off until the user turns it on.
  [[nodiscard]] bool RestoresLastDesign() const;
  void SetRestoresLastDesign(bool restore);

  // The design the window last closed with; nothing when none was kept or
  // what was kept does not read as a design.
  [[nodiscard]] std::optional<DesignFileContent> LastDesign() const;
  void KeepLastDesign(const DesignFileContent& design);

 private:
  Settings& settings_;
};

}  // namespace tavolux
