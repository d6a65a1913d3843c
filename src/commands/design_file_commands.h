#pragma once
// The design file commands that ask the desktop: Open Design..., a recent
// design or a file named at start, Save Design, Save Design As..., and the
// unsaved-changes question before a design is closed or replaced.  Files are
// read strictly and written through the atomic writer (files/design_file.h);
// a refusal is shown in an error box and changes nothing.
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

#include "commands/design_file_memory.h"
#include "files/design_file.h"
#include "platform/platform.h"

namespace tavolux {

inline constexpr const char* kDesignFilter =
    QT_TRANSLATE_NOOP("FileDialogs", "Tavolux Designs (*.tavolux)");

struct OpenedDesign {
  QString path;
  DesignFileContent content;
};

// Before the design in hand is closed or replaced: when it has unsaved
// changes, asks whether to save them.  Save runs `save`, which returns
// whether the design was saved; true when the caller may go on.
[[nodiscard]] bool ConfirmUnsavedChanges(Platform& platform, bool unsaved, const QString& name,
                                         const std::function<bool()>& save);

// Open Design...: the open dialog (starting in the folder it last showed,
// else the desktop), then the file read; nothing when cancelled or refused.
[[nodiscard]] std::optional<OpenedDesign> OpenDesignCommand(Platform& platform,
                                                            DesignFileMemory& memory);

// Reads a design file chosen otherwise (the recent list, the command line);
// nothing, after the error box, when it is refused.  A design read becomes
// the most recent one.
[[nodiscard]] std::optional<OpenedDesign> OpenDesignFile(Platform& platform,
                                                         DesignFileMemory& memory,
                                                         const QString& path);

// Save Design: writes the design to `path`, or asks for a name as Save Design
// As... does when it has none.  The path written, or nothing when cancelled
// or when the file could not be written (after the error box).
[[nodiscard]] std::optional<QString> SaveDesignCommand(Platform& platform, DesignFileMemory& memory,
                                                       const DesignFileContent& design,
                                                       const QString& path,
                                                       const QString& suggestedName);

// Save Design As...: the save dialog (filter kDesignFilter, suffix .tavolux,
// the overwrite question), then the file written.
[[nodiscard]] std::optional<QString> SaveDesignAsCommand(Platform& platform,
                                                         DesignFileMemory& memory,
                                                         const DesignFileContent& design,
                                                         const QString& suggestedName);

// The name a new design's save dialog suggests for a status text or title:
// the text with characters no file name should hold replaced by blanks.
[[nodiscard]] QString SuggestedDesignName(const QString& text);

}  // namespace tavolux
