#include "commands/materials_commands.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <stdexcept>

#include "commands/dialog_texts.h"
#include "files/atomic_file.h"
#include "files/quoted_text.h"
#include "plans/pdf_creation_date.h"
#include "platform/platform.h"

namespace tavolux {

bool SaveMaterialsCsv(Platform& platform, const std::string& csv, const QString& suggestedName,
                      MaterialsCsvMemory& memory) {
  FileDialogOptions options;
  options.title = FileDialogText(QT_TRANSLATE_NOOP("FileDialogs", "Save as CSV"));
  options.filter = FileDialogText(kCsvFilter);
  options.defaultSuffix = QStringLiteral("csv");
  options.initialFolder = memory.folder.isEmpty() ? platform.DesktopFolder() : memory.folder;
  options.suggestedName = suggestedName;
  const std::optional<QString> path = platform.SaveFileName(options);
  if (!path) return false;
  memory.folder = QFileInfo(*path).absolutePath();
  QString error;
  if (!WriteFileAtomically(*path, QByteArray::fromStdString(csv), error))
    throw std::runtime_error(MessageText(QT_TRANSLATE_NOOP("MessageBoxes", "Cannot write %1: %2"))
                                 .arg(QuotedText(*path), error)
                                 .toStdString());
  return true;
}

namespace {

// The pages painted on a PDF in memory, written whole to the printer's file.
void PrintToPdfFile(const QPrinter& printer,
                    const std::function<void(QPainter&, QPagedPaintDevice&)>& paint) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    QPainter painter(&writer);
    if (painter.isActive()) paint(painter, writer);
  }
  const QString path = printer.outputFileName();
  QString reason =
      MessageText(QT_TRANSLATE_NOOP("MessageBoxes", "the materials could not be painted"));
  if (pdf.trimmed().endsWith("%%EOF")) {
    SetPdfCreationDate(pdf, CalendarDate{});
    if (WriteFileAtomically(path, pdf, reason)) return;
  }
  throw std::runtime_error(
      MessageText(QT_TRANSLATE_NOOP("MessageBoxes", "Cannot create file %1. %2"))
          .arg(QuotedText(path), reason)
          .toStdString());
}

}  // namespace

bool PrintMaterials(Platform& platform, QPrinter& printer,
                    const std::function<void(QPainter&, QPagedPaintDevice&)>& paint) {
  if (!platform.RunPrintDialog(printer)) return false;
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    PrintToPdfFile(printer, paint);
    return true;
  }
  QPainter painter;
  if (!painter.begin(&printer))
    throw std::runtime_error(
        MessageText(
            QT_TRANSLATE_NOOP("MessageBoxes", "The printer %1 could not print the materials"))
            .arg(QuotedText(printer.printerName()))
            .toStdString());
  paint(painter, printer);
  painter.end();
  if (printer.printerState() == QPrinter::Error)
    throw std::runtime_error(
        MessageText(
            QT_TRANSLATE_NOOP("MessageBoxes", "The printer %1 could not print the materials"))
            .arg(QuotedText(printer.printerName()))
            .toStdString());
  return true;
}

}  // namespace tavolux
