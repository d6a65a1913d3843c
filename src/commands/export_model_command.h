#pragma once
// File > Export 3D Model...: the assembled table as the model file
// tavolux-plan --model writes, a Wavefront OBJ or a binary STL (by the
// chosen file's extension), through the desktop seam.
//
// RunExportModelCommand, in order: the design computed from the panel texts
// and checked; the save dialog (filter kModelFilter, the design's title as
// the suggested name with .obj, starting in the folder last used or the
// desktop; Cancel ends the command and writes nothing); the model built and
// written whole to the chosen path, replacing it atomically.  True when a
// file was written, false when cancelled.  A text that does not convert, a
// design the check refuses, a design no model can be built of, a file named
// neither .obj nor .stl, or a file that cannot be written is raised for the
// caller.
#include <QCoreApplication>
#include <QString>

#include "design/design_state.h"
#include "design/panel_texts.h"

namespace tavolux {

class Platform;

inline constexpr const char* kModelFilter =
    QT_TRANSLATE_NOOP("FileDialogs", "OBJ Models (*.obj);;STL Models (*.stl)");

struct ModelExportMemory {
  QString folder;  // where the next save dialog starts
};

[[nodiscard]] bool RunExportModelCommand(DesignState& state, const PanelTexts& panel,
                                         int clientWidth, int clientHeight, Platform& platform,
                                         ModelExportMemory& memory);

}  // namespace tavolux
