#pragma once
// File > Export Pieces as DXF...: every piece of the panel's design at full
// size with its bolt holes, one layer per kind of piece, as the DXF drawing
// tavolux-plan --dxf writes (export/table_dxf.h), through the desktop seam.
//
// RunExportDxfCommand, in order: the design computed from the panel texts
// and checked; the save dialog (filter kDxfFilter, the design's title as the
// suggested name, starting in the folder last used or the desktop; Cancel
// ends the command and writes nothing); the drawing, in inches or in
// millimetres as the panel shows lengths, written whole to the chosen path,
// replacing it atomically.  True when a file was written, false when
// cancelled.  A text that does not convert, a design the check refuses, or a
// file that cannot be written is raised for the caller.
#include <QCoreApplication>
#include <QString>

#include "design/design_state.h"
#include "design/panel_texts.h"

namespace tavolux {

class Platform;

inline constexpr const char* kDxfFilter = QT_TRANSLATE_NOOP("FileDialogs", "DXF Drawings (*.dxf)");

struct DxfExportMemory {
  QString folder;  // where the next save dialog starts
};

[[nodiscard]] bool RunExportDxfCommand(DesignState& state, const PanelTexts& panel, int clientWidth,
                                       int clientHeight, Platform& platform,
                                       DxfExportMemory& memory);

}  // namespace tavolux
