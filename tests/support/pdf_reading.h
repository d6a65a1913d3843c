#pragma once
// Reading back printed PDF files with poppler's command-line tools: text,
// page count and the page as a picture.
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

namespace tavolux::testing {

inline bool PopplerInstalled() {
  return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
         !QStandardPaths::findExecutable("pdfinfo").isEmpty() &&
         !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

inline QString ToolOutput(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of the PDF, laid out as on the page.
inline QString PdfText(const QString& path) {
  return ToolOutput("pdftotext", {"-layout", path, "-"});
}

// The first page of the PDF rasterised in grey at `dpi`; null when it is no
// PDF.
inline QImage PdfPageImage(const QString& path, int dpi) {
  const QString prefix = path + ".page";
  ToolOutput("pdftoppm", {"-r", QString::number(dpi), "-gray", "-singlefile", path, prefix});
  return QImage(prefix + ".pgm");
}

// The page count of the PDF; 0 when it is no PDF.
inline int PdfPages(const QString& path) {
  const QRegularExpressionMatch m =
      QRegularExpression("Pages:\\s+(\\d+)").match(ToolOutput("pdfinfo", {path}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}  // namespace tavolux::testing
