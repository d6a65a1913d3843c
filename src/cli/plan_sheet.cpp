#include "cli/plan_sheet.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "canvas/tee_canvas.h"
#include "cli/plan_files.h"
#include "cli/plan_svg.h"
#include "plans/plan_sheet_drawings.h"
#include "plans/plan_style.h"
#include "plans/printed_page.h"
#include "plans/printed_pdf.h"
#include "plans/sheet_bitmap.h"

namespace tavolux {

namespace {

// The printer resolution of --print, in dots per inch.
constexpr int kPrintDpi = 600;
constexpr double kMetresPerInch = 0.0254;

enum class PrintPaper { letter, a4 };

struct PrintOutput {
  std::string path;
  std::string statusText;  // the status text in force: it chooses the owner's notice
  PrintPaper paper = PrintPaper::letter;
  int pageWidth = 0;  // a bare page of that many printer pixels when both are set
  int pageHeight = 0;
};

PdfPage PrintedPdfPage(const PrintOutput& output) {
  return PortraitPdfPage(output.paper == PrintPaper::a4 ? QPageSize::A4 : QPageSize::Letter,
                         kPrintDpi);
}

// The W x H the printed sheet of the output is drawn on.
QSize PrintedArea(const PrintOutput& output) {
  if (output.pageWidth > 0 && output.pageHeight > 0) return {output.pageWidth, output.pageHeight};
  return PdfPagePixels(PrintedPdfPage(output));
}

int Written(bool written) { return written ? 0 : 1; }

// Each writer sets `drew` once it has drawn the sheet.
int WriteSheetFile(const DesignState& state, const std::string& path, const std::string& statusText,
                   TraceCanvas* trace, const PlanStreams& streams, bool& drew) {
  const std::string suffix = OutputExtension(path, "bmp");
  if (suffix != "bmp" && suffix != "png" && suffix != "svg") {
    Say(streams,
        "tavolux-plan: " +
            Message(streams, QT_TRANSLATE_NOOP("PlanMessages", "%1 writes %2, %3 or %4, not '%5'"),
                    {"--sheet", ".bmp", ".png", ".svg", path}));
    return 2;
  }
  if (trace) trace->BeginDrawing("sheet", plans::kSheetWidth, plans::kSheetHeight);
  drew = true;
  QImage sheet = NewSheetImage();
  if (suffix == "svg") {
    // The SVG's texts are sized for the resolution the bitmap is drawn at.
    const SvgPicture picture{sheet.size(), sheet.logicalDpiX(), false};
    const QByteArray svg = SvgBytes(picture, [&](Canvas& painted) {
      DrawTraced(painted, trace, [&](Canvas& canvas) {
        DrawPlans(state, canvas, plans::kSheetWidth, plans::kSheetHeight, statusText);
      });
    });
    return Written(WriteOutputFile(path, svg, streams));
  }
  PaintPlanSheet(state, sheet, statusText, trace);
  if (suffix == "png") return Written(WriteOutputFile(path, PngBytes(sheet), streams));
  return Written(WriteOutputFile(path, SheetBitmapContent(sheet), streams));
}

int WritePdf(const DesignState& state, const PrintOutput& output, TraceCanvas* trace,
             const PlanStreams& streams, bool& drew) {
  const PdfPage page = PrintedPdfPage(output);
  QByteArray pdf;
  QString error;
  if (!PrintedPdf(state, page, output.statusText, trace, pdf, error)) {
    SayCannotWrite(streams, output.path, error.toStdString());
    return 1;
  }
  drew = true;
  return Written(WriteOutputFile(output.path, pdf, streams));
}

int WriteBarePage(const DesignState& state, const PrintOutput& output, TraceCanvas* trace,
                  const PlanStreams& streams, bool& drew) {
  QImage page(output.pageWidth, output.pageHeight, QImage::Format_RGB32);
  if (page.isNull()) {
    SayCannotWrite(streams, output.path, "the page is too large");
    return 1;
  }
  page.fill(Qt::white);
  const int dotsPerMetre = static_cast<int>(kPrintDpi / kMetresPerInch + 0.5);
  page.setDotsPerMeterX(dotsPerMetre);
  page.setDotsPerMeterY(dotsPerMetre);
  if (trace) trace->BeginDrawing("print", page.width(), page.height());
  if (!PaintPrintedPage(state, page, output.statusText, trace)) {
    SayCannotWrite(streams, output.path, "the page could not be painted");
    return 1;
  }
  drew = true;
  return Written(WriteOutputFile(output.path, PngBytes(page), streams));
}

int WritePrintFile(const DesignState& state, const PrintOutput& output, TraceCanvas* trace,
                   const PlanStreams& streams, bool& drew) {
  const bool bare = output.pageWidth > 0 && output.pageHeight > 0;
  const std::string kind = bare ? "png" : "pdf";
  if (OutputExtension(output.path, kind) != kind) {
    Say(streams,
        "tavolux-plan: " +
            (bare ? Message(streams,
                            QT_TRANSLATE_NOOP("PlanMessages", "%1 writes %2 with %3, not '%4'"),
                            {"--print", ".png", "--page", output.path})
                  : Message(streams, QT_TRANSLATE_NOOP("PlanMessages", "%1 writes %2, not '%3'"),
                            {"--print", ".pdf", output.path})));
    return 2;
  }
  return bare ? WriteBarePage(state, output, trace, streams, drew)
              : WritePdf(state, output, trace, streams, drew);
}

}  // namespace

// The sheet, then the printed sheet: each drawn sheet's rings as drawn are
// the radius in force of what is drawn after it (design/design_state.h).
int WriteSheetOutputs(PlanDesign& design, const PlanOptions& options, TraceCanvas* trace,
                      const PlanStreams& streams) {
  int status = 0;
  DesignState& state = design.state;
  if (options.sheet) {
    const double drawnRadius =
        DrawnPlanRadius(state.design, plans::kSheetWidth, plans::kSheetHeight);
    bool drew = false;
    status = WriteSheetFile(state, *options.sheet, design.statusText, trace, streams, drew);
    if (drew) state.design.layoutCornerRadius = drawnRadius;
  }
  if (options.print) {
    PrintOutput output{*options.print, design.statusText};
    output.paper = options.a4 ? PrintPaper::a4 : PrintPaper::letter;
    output.pageWidth = options.pageWidth;
    output.pageHeight = options.pageHeight;
    const QSize page = PrintedArea(output);
    const double drawnRadius = PrintedPlanRadius(state.design, page.width(), page.height());
    bool drew = false;
    status = std::max(status, WritePrintFile(state, output, trace, streams, drew));
    if (drew) state.design.layoutCornerRadius = drawnRadius;
  }
  return status;
}

}  // namespace tavolux
