#include "commands/export_dxf_command.h"

#include <QFileInfo>
#include <stdexcept>

#include "design/checked_design.h"
#include "export/table_dxf.h"
#include "files/atomic_file.h"
#include "files/quoted_text.h"
#include "platform/platform.h"

namespace tavolux {

bool RunExportDxfCommand(DesignState& state, const PanelTexts& panel, int clientWidth,
                         int clientHeight, Platform& platform, DxfExportMemory& memory) {
  ComputeCheckedDesign(state, panel, {clientWidth, clientHeight});
  FileDialogOptions options;
  options.title = QStringLiteral("Export Pieces as DXF");
  options.filter = QString::fromLatin1(kDxfFilter);
  options.defaultSuffix = QStringLiteral("dxf");
  options.initialFolder = memory.folder.isEmpty() ? platform.DesktopFolder() : memory.folder;
  options.suggestedName = QString::fromStdString(state.designTitle).simplified() + ".dxf";
  const std::optional<QString> path = platform.SaveFileName(options);
  if (!path) return false;
  memory.folder = QFileInfo(*path).absolutePath();

  const QByteArray drawing =
      QByteArray::fromStdString(TableDxfText(state.design, state.imperialUnits));
  QString reason;
  if (!WriteFileAtomically(*path, drawing, reason))
    throw std::runtime_error(
        QString("Cannot create file %1. %2").arg(QuotedText(*path), reason).toStdString());
  return true;
}

}  // namespace tavolux
