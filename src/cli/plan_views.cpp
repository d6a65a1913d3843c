#include "cli/plan_views.h"

#include <algorithm>
#include <memory>

#include <QImage>
#include <QPainter>

#include "canvas/painter_canvas.h"
#include "canvas/tee_canvas.h"
#include "cli/plan_files.h"
#include "cli/plan_svg.h"
#include "plans/sheet_bitmap.h"
#include "views/deck_board_detail.h"
#include "views/gusset_detail.h"
#include "views/support_detail.h"
#include "views/table_layout.h"

namespace tavolux {

namespace {

// 96 dots per inch, the screen the drawings' point sizes are made for.
constexpr int kScreenDotsPerInch = 96;
constexpr int kScreenDotsPerMetre = 3780;

// The status text each Details command leaves after drawing.
std::string ViewStatusText(const std::string& name) {
  if (name == "layout") return "Table Layout";
  if (name == "support") return "Support Detail";
  if (name == "seat") return "Seat Detail";
  if (name == "tabletop") return "Table Top Detail";
  return "Gusset Detail";
}

// The image every view of a run draws on, its painter canvas and the canvas
// that draws on it and the trace at once.
struct PlanSurface {
  ViewMetrics metrics;
  QImage image;
  std::unique_ptr<QPainter> painter;
  std::unique_ptr<PainterCanvas> imageCanvas;
  std::unique_ptr<TeeCanvas> canvas;

  PlanSurface(const ViewMetrics& m, TraceCanvas& trace)
      : metrics(m), image(m.cw, std::max(m.ch - m.sb, 1), QImage::Format_RGB32) {
    image.setDotsPerMeterX(kScreenDotsPerMetre);
    image.setDotsPerMeterY(kScreenDotsPerMetre);
    image.fill(Qt::white);
    painter = std::make_unique<QPainter>(&image);
    imageCanvas = std::make_unique<PainterCanvas>(*painter);
    canvas = std::make_unique<TeeCanvas>(*imageCanvas, trace);
  }
  ~PlanSurface() {
    canvas.reset();
    imageCanvas.reset();
    painter.reset();
  }
};

void DrawNamedView(const std::string& name, const DesignState& state, const ViewMetrics& m,
                   Canvas& canvas) {
  if (name == "layout") {
    DrawLayoutView(state, m, canvas);
  } else if (name == "support") {
    DrawSupportDetail(state, m, canvas);
  } else if (name == "seat") {
    DrawSeatDetail(state, m, canvas);
  } else if (name == "tabletop") {
    DrawTableTopDetail(state, m, canvas);
  } else {
    DrawGussetDetail(state, m, canvas);
  }
}

// Draws one view on the image (and on an SVG when the file is one) and
// writes the file.
bool DrawAndWriteView(const std::string& name, const std::string& file, const DesignState& state,
                      PlanSurface& surface, TraceCanvas& trace, const PlanStreams& streams) {
  const ViewMetrics& m = surface.metrics;
  trace.BeginDrawing(name, surface.image.width(), surface.image.height());
  const std::string ext = OutputExtension(file, "png");
  QByteArray bytes;
  if (ext == "svg") {
    const SvgPicture picture{surface.image.size(), kScreenDotsPerInch, true};
    bytes = SvgBytes(picture, [&](Canvas& svg) {
      svg.SetPen(surface.canvas->pen());
      svg.SetFont(surface.canvas->font());
      TeeCanvas both(*surface.canvas, svg);
      DrawNamedView(name, state, m, both);
    });
  } else {
    DrawNamedView(name, state, m, *surface.canvas);
    bytes = ext == "bmp" ? BitmapBytes(surface.image) : PngBytes(surface.image);
  }
  return WriteOutputFile(file, bytes, streams);
}

}  // namespace

bool IsPlanViewName(std::string_view name) {
  return std::find(kPlanViewNames.begin(), kPlanViewNames.end(), name) != kPlanViewNames.end();
}

bool IsPlanViewFile(std::string_view file) {
  const std::string ext = OutputExtension(std::string(file), "png");
  return ext == "png" || ext == "bmp" || ext == "svg";
}

bool DrawPlanViews(PlanDesign& design, const PlanOptions& options, TraceCanvas& trace,
                   const PlanStreams& streams) {
  const ViewMetrics metrics{options.clientWidth, options.clientHeight, kPlanStatusBarHeight};
  PlanSurface surface(metrics, trace);
  std::string statusText = design.statusText;  // the status bar's text as each view starts
  bool first = true;
  for (const auto& [name, file] : options.views) {
    const bool designCommand = first && name == "layout";
    first = false;
    if (name == "layout") {
      if (!designCommand && !ComputePlanDesign(design, options, streams)) return false;
      // The design command of a preset keeps the preset's title.
      SetLayoutIdentity(design, statusText, designCommand && design.preset);
    }
    const bool written = DrawAndWriteView(name, file, design.state, surface, trace, streams);
    if (!designCommand) statusText = ViewStatusText(name);
    if (!written) return false;
  }
  return true;
}

}  // namespace tavolux
