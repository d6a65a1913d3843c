#pragma once
// The Materials window's two commands that ask the desktop.
//
// SaveMaterialsCsv: the save dialog (CSV filter, the suggested name, starting
// in the folder last used or the desktop); the CSV text written whole to the
// chosen path, replacing it atomically.  Cancel writes nothing.  True when
// written; a file that cannot be written is raised for the caller.
//
// PrintMaterials: the print dialog on the printer (Cancel prints nothing),
// then `paint` with a painter open on the printer, which starts new pages
// itself; the job ended.  A print to a PDF file (the dialog's print to file)
// is painted in memory on the printer's page layout and resolution, without
// a creation date (the same lists, the same bytes), and written whole to the
// file through the atomic writer.  True when printed; a printer that cannot
// print or a file that cannot be written is raised for the caller.
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace tavolux {

class Platform;

inline constexpr const char* kCsvFilter = QT_TRANSLATE_NOOP("FileDialogs", "CSV File (*.csv)");

struct MaterialsCsvMemory {
  QString folder;  // where the next save dialog starts
};

bool SaveMaterialsCsv(Platform& platform, const std::string& csv, const QString& suggestedName,
                      MaterialsCsvMemory& memory);

bool PrintMaterials(Platform& platform, QPrinter& printer,
                    const std::function<void(QPainter&, QPagedPaintDevice&)>& paint);

}  // namespace tavolux
