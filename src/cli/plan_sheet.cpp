#include "cli/plan_sheet.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <memory>

#include "canvas/painter_canvas.h"
#include "canvas/tee_canvas.h"
#include "canvas/trace_canvas.h"
#include "design/compute_design.h"
#include "design/design_error.h"
#include "design/presets.h"
#include "files/atomic_file.h"
#include "plans/plan_sheet_drawings.h"
#include "plans/plan_style.h"
#include "plans/printed_page.h"
#include "plans/sheet_bitmap.h"

namespace tavolux {

namespace {

// Custom designs are numbered 0 to 99999999.
constexpr quint32 kDesignNumberBound = 100000000;
// The printer resolution of --print, in dots per inch.
constexpr int kPrintDpi = 600;
constexpr double kMetresPerInch = 0.0254;

int Failure(const std::string& path, const QString& reason) {
  std::cerr << "tavolux-plan: cannot write " << path << ": " << reason.toStdString() << "\n";
  return 1;
}

QString Suffix(const std::string& path) {
  return QFileInfo(QString::fromStdString(path)).suffix().toLower();
}

int WriteBytes(const std::string& path, const QByteArray& bytes) {
  QString error;
  if (!WriteFileAtomically(QString::fromStdString(path), bytes, error)) return Failure(path, error);
  return 0;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray SvgBytes(DesignState& state, const std::string& statusText, Canvas* trace) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(QSize(plans::kSheetWidth, plans::kSheetHeight));
  svg.setViewBox(QRect(0, 0, plans::kSheetWidth, plans::kSheetHeight));
  QPainter painter(&svg);
  PainterCanvas painted(painter);
  DrawTraced(painted, trace, [&](Canvas& canvas) {
    DrawPlans(state, canvas, plans::kSheetWidth, plans::kSheetHeight, statusText);
  });
  painter.end();
  return bytes;
}

// The printer's PDF mode writes to a named file: it goes to a private folder
// first and replaces the target only when complete.
int WritePdf(DesignState& state, const PrintOutput& output, TraceCanvas* trace) {
  QTemporaryDir folder;
  if (!folder.isValid()) return Failure(output.path, folder.errorString());
  const QString draft = folder.filePath("page.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setResolution(kPrintDpi);
  printer.setPageSize(QPageSize(output.paper == PrintPaper::a4 ? QPageSize::A4 : QPageSize::Letter));
  printer.setOutputFileName(draft);
  if (trace) trace->BeginDrawing("print", printer.width(), printer.height());
  if (!PaintPrintedPage(state, printer, output.statusText, trace))
    return Failure(output.path, QStringLiteral("the printer could not start the page"));
  QFile pdf(draft);
  if (!pdf.open(QIODevice::ReadOnly)) return Failure(output.path, pdf.errorString());
  return WriteBytes(output.path, pdf.readAll());
}

int WriteBarePage(DesignState& state, const PrintOutput& output, TraceCanvas* trace) {
  QImage page(output.pageWidth, output.pageHeight, QImage::Format_RGB32);
  if (page.isNull()) return Failure(output.path, QStringLiteral("the page is too large"));
  page.fill(Qt::white);
  const int dotsPerMetre = static_cast<int>(kPrintDpi / kMetresPerInch + 0.5);
  page.setDotsPerMeterX(dotsPerMetre);
  page.setDotsPerMeterY(dotsPerMetre);
  if (trace) trace->BeginDrawing("print", page.width(), page.height());
  if (!PaintPrintedPage(state, page, output.statusText, trace))
    return Failure(output.path, QStringLiteral("the page could not be painted"));
  return WriteBytes(output.path, PngBytes(page));
}

}  // namespace

std::string LayoutDesignId(const std::string& statusText) {
  if (statusText != kCustomDesignStatus) return statusText;
  return statusText + " " + std::to_string(QRandomGenerator::securelySeeded().bounded(kDesignNumberBound));
}

int WriteSheetFile(DesignState& state, const std::string& path, const std::string& statusText,
                   TraceCanvas* trace) {
  const QString suffix = Suffix(path);
  if (suffix != "bmp" && suffix != "png" && suffix != "svg") {
    std::cerr << "tavolux-plan: --sheet writes .bmp, .png or .svg, not '" << path << "'\n";
    return 2;
  }
  if (trace) trace->BeginDrawing("sheet", plans::kSheetWidth, plans::kSheetHeight);
  if (suffix == "svg") return WriteBytes(path, SvgBytes(state, statusText, trace));
  QImage sheet = NewSheetImage();
  PaintPlanSheet(state, sheet, statusText, trace);
  if (suffix == "png") return WriteBytes(path, PngBytes(sheet));
  QString error;
  if (!WriteSheetBitmap(sheet, QString::fromStdString(path), error)) return Failure(path, error);
  return 0;
}

int WritePrintFile(DesignState& state, const PrintOutput& output, TraceCanvas* trace) {
  const bool bare = output.pageWidth > 0 && output.pageHeight > 0;
  const QString suffix = Suffix(output.path);
  if (suffix != (bare ? "png" : "pdf")) {
    std::cerr << "tavolux-plan: --print writes " << (bare ? ".png with --page" : ".pdf")
              << ", not '" << output.path << "'\n";
    return 2;
  }
  return bare ? WriteBarePage(state, output, trace) : WritePdf(state, output, trace);
}

int RunSheetOptions(int& argc, char** argv, DesignState& state, const PanelTexts& panel,
                    const PlanOptions& options) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::unique_ptr<QGuiApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
  try {
    ComputeDesign(state, panel, options.clientWidth, options.clientHeight);
  } catch (const DesignError& e) {
    std::cerr << WithFullStop(e.what()) << "\n";
    return 1;
  }
  // The status text in force, as for the views: a preset's own while its
  // design is unchanged, the custom design's otherwise.
  const PresetDesign* preset = options.preset.empty() ? nullptr : FindPreset(options.preset);
  const std::string statusText = options.status ? *options.status
                                 : preset && options.sets.empty()
                                     ? std::string(preset->statusText)
                                     : std::string(kCustomDesignStatus);
  if (options.id)
    state.designId = *options.id;
  else if (options.views.empty())
    state.designId = LayoutDesignId(statusText);

  TraceCanvas trace;
  TraceCanvas* traced = options.trace ? &trace : nullptr;
  int status = 0;
  if (options.sheet) status = std::max(status, WriteSheetFile(state, *options.sheet, statusText, traced));
  if (options.print) {
    PrintOutput output{*options.print, statusText};
    output.paper = options.a4 ? PrintPaper::a4 : PrintPaper::letter;
    output.pageWidth = options.pageWidth;
    output.pageHeight = options.pageHeight;
    status = std::max(status, WritePrintFile(state, output, traced));
  }
  if (traced) {
    // The views of this run wrote their drawings to the trace file first.
    QByteArray text;
    if (!options.views.empty()) {
      QFile earlier(QString::fromStdString(*options.trace));
      if (earlier.open(QIODevice::ReadOnly)) text = earlier.readAll();
    }
    text += QByteArray::fromStdString(trace.text());
    status = std::max(status, WriteBytes(*options.trace, text));
  }
  return status;
}

}  // namespace tavolux
