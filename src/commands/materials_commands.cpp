#include "commands/materials_commands.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <stdexcept>

#include "files/atomic_file.h"
#include "files/quoted_text.h"
#include "platform/platform.h"

namespace tavolux {

bool SaveMaterialsCsv(Platform& platform, const std::string& csv, const QString& suggestedName,
                      MaterialsCsvMemory& memory) {
  FileDialogOptions options;
  options.title = QStringLiteral("Save as CSV");
  options.filter = QString::fromLatin1(kCsvFilter);
  options.defaultSuffix = QStringLiteral("csv");
  options.initialFolder = memory.folder.isEmpty() ? platform.DesktopFolder() : memory.folder;
  options.suggestedName = suggestedName;
  const std::optional<QString> path = platform.SaveFileName(options);
  if (!path) return false;
  memory.folder = QFileInfo(*path).absolutePath();
  QString error;
  if (!WriteFileAtomically(*path, QByteArray::fromStdString(csv), error))
    throw std::runtime_error(
        QString("Cannot write %1: %2").arg(QuotedText(*path), error).toStdString());
  return true;
}

bool PrintMaterials(Platform& platform, QPrinter& printer,
                    const std::function<void(QPainter&, QPrinter&)>& paint) {
  if (!platform.RunPrintDialog(printer)) return false;
  QPainter painter;
  if (!painter.begin(&printer))
    throw std::runtime_error(QString("The printer %1 could not print the materials")
                                 .arg(QuotedText(printer.printerName()))
                                 .toStdString());
  paint(painter, printer);
  painter.end();
  if (printer.printerState() == QPrinter::Error)
    throw std::runtime_error(QString("The printer %1 could not print the materials")
                                 .arg(QuotedText(printer.printerName()))
                                 .toStdString());
  return true;
}

}  // namespace tavolux
