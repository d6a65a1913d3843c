#include "cli/plan_views.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <set>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "canvas/painter_canvas.h"
#include "canvas/tee_canvas.h"
#include "canvas/trace_canvas.h"
#include "design/compute_design.h"
#include "design/design_error.h"
#include "files/atomic_file.h"
#include "views/deck_board_detail.h"
#include "views/gusset_detail.h"
#include "views/side_section.h"
#include "views/support_detail.h"
#include "views/table_layout.h"
#include "views/view_host.h"

namespace tavolux {

namespace {

// 96 dots per inch, the screen the drawings' point sizes are made for.
constexpr int kScreenDotsPerMetre = 3780;

// The status bar and menu of a window that is not there.
class PlanViewHost : public ViewHost {
 public:
  explicit PlanViewHost(std::string status) : status_(std::move(status)) {}
  std::string StatusText() const override { return status_; }
  void SetStatusText(const std::string& text) override { status_ = text; }
  void SetMenuItemEnabled(std::string_view item, bool enabled) override {
    if (enabled)
      enabled_.emplace(item);
    else
      enabled_.erase(std::string(item));
  }
  long long FreshRandomBelow(long long bound) override {
    std::mt19937_64 generator(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return std::uniform_int_distribution<long long>(0, bound - 1)(generator);
  }

 private:
  std::string status_;
  std::set<std::string, std::less<>> enabled_;
};

std::string LowerExtension(std::string_view file) {
  size_t dot = file.rfind('.');
  if (dot == std::string_view::npos) return "";
  std::string ext(file.substr(dot + 1));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// The status text each Details command leaves after drawing.
std::string ViewStatusText(const std::string& name) {
  if (name == "layout") return "Table Layout";
  if (name == "support") return "Support Detail";
  if (name == "seat") return "Seat Detail";
  if (name == "tabletop") return "Table Top Detail";
  return "Gusset Detail";
}

// Everything one run draws on: the image, its painter canvas and the trace.
struct PlanSurface {
  ViewMetrics metrics;
  QImage image;
  std::unique_ptr<QPainter> painter;
  std::unique_ptr<PainterCanvas> imageCanvas;
  TraceCanvas trace;
  std::unique_ptr<TeeCanvas> canvas;  // the image and the trace at once

  explicit PlanSurface(const ViewMetrics& m)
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

void DrawNamedView(const std::string& name, DesignState& state, const ViewMetrics& m,
                   Canvas& canvas, ViewHost& host) {
  if (name == "layout") {
    DrawTableLayout(state, m, canvas, host);
    DrawSideSection(state, m, canvas);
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
// writes the file.  False with the reason on standard error when the file
// cannot be written.
bool DrawAndWriteView(const std::string& name, const std::string& file, DesignState& state,
                      PlanSurface& surface, ViewHost& host) {
  const ViewMetrics& m = surface.metrics;
  surface.trace.BeginDrawing(name, surface.image.width(), surface.image.height());
  QByteArray bytes;
  const std::string ext = LowerExtension(file);
  if (ext == "svg") {
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(surface.image.size());
    generator.setViewBox(QRect(QPoint(0, 0), surface.image.size()));
    generator.setResolution(surface.image.logicalDpiX());
    QPainter svgPainter(&generator);
    svgPainter.fillRect(QRect(QPoint(0, 0), surface.image.size()), Qt::white);
    PainterCanvas svgCanvas(svgPainter);
    svgCanvas.SetPen(surface.canvas->pen());
    svgCanvas.SetFont(surface.canvas->font());
    TeeCanvas both(*surface.canvas, svgCanvas);
    DrawNamedView(name, state, m, both, host);
    svgPainter.end();
  } else {
    DrawNamedView(name, state, m, *surface.canvas, host);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    surface.image.save(&buffer, ext == "bmp" ? "BMP" : "PNG");
  }
  QString error;
  if (!WriteFileAtomically(QString::fromStdString(file), bytes, error)) {
    std::cerr << "tavolux-plan: cannot write " << file << ": " << error.toStdString() << "\n";
    return false;
  }
  return true;
}

bool WriteTrace(const std::string& file, const std::string& text) {
  QString error;
  if (!WriteFileAtomically(QString::fromStdString(file), QByteArray::fromStdString(text),
                           error)) {
    std::cerr << "tavolux-plan: cannot write " << file << ": " << error.toStdString() << "\n";
    return false;
  }
  return true;
}

}  // namespace

bool IsPlanViewName(std::string_view name) {
  return name == "layout" || name == "support" || name == "seat" || name == "tabletop" ||
         name == "gusset";
}

bool IsPlanViewFile(std::string_view file) {
  std::string ext = LowerExtension(file);
  return ext == "png" || ext == "bmp" || ext == "svg";
}

int RunPlanViews(DesignState& state, const PanelTexts& panel, const PlanOptions& options,
                 const PlanViewRun& run) {
  if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
      !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "tavolux-plan";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
  if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);

  const ViewMetrics metrics{options.clientWidth, options.clientHeight, kPlanStatusBarHeight};
  auto compute = [&]() -> bool {
    try {
      ComputeDesign(state, panel, metrics.cw, metrics.ch);
      return true;
    } catch (const DesignError& e) {
      std::cerr << WithFullStop(e.what()) << "\n";
      return false;
    }
  };
  if (!compute()) return 1;

  PlanViewHost host(run.initialStatus);
  int status = 0;
  {
    PlanSurface surface(metrics);
    bool first = true;
    for (const auto& [name, file] : options.views) {
      const bool designCommand = first && name == "layout";
      if (name == "layout" && !designCommand && !compute()) {
        status = 1;
        break;
      }
      state.presetRunning = designCommand && run.presetDesign;
      const bool written = DrawAndWriteView(name, file, state, surface, host);
      state.presetRunning = false;
      if (!designCommand) host.SetStatusText(ViewStatusText(name));
      first = false;
      if (!written) {
        status = 1;
        break;
      }
    }
    if (options.trace && !WriteTrace(*options.trace, surface.trace.text())) status = 1;
  }
  return status;
}

}  // namespace tavolux
