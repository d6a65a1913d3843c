#include "cli/model_outputs.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "canvas/painter_canvas.h"
#include "cli/plan_files.h"
#include "cli/plan_svg.h"
#include "cli/plan_views.h"
#include "measures/number_text.h"
#include "model/exploded_model.h"
#include "model/model_error.h"
#include "model/obj_format.h"
#include "model/stl_format.h"
#include "plans/pdf_creation_date.h"
#include "plans/sheet_bitmap.h"
#include "views/three_d_view.h"

namespace tavolux {

namespace {

constexpr int kScreenDotsPerInch = 96;
// The PDF page is the picture's size in points, one point a pixel.
constexpr int kPdfDotsPerInch = 72;

std::string Extension(std::string_view file, const char* streamKind) {
  return OutputExtension(std::string(file), streamKind);
}

QByteArray ThreeDViewPng(const ModelScene& scene, const ThreeDViewSettings& settings, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawThreeDView(scene, settings, size.width(), size.height(), canvas);
  }
  return PngBytes(image);
}

// Empty when the writer could not make the document; dated with `date`.
QByteArray PdfBytes(const ModelScene& scene, const ThreeDViewSettings& settings, QSize size,
                    const CalendarDate& date) {
  QByteArray document;
  QBuffer buffer(&document);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfDotsPerInch);
    const QPageLayout layout(QPageSize(QSizeF(size), QPageSize::Point), QPageLayout::Portrait,
                             QMarginsF(), QPageLayout::Point);
    if (!writer.setPageLayout(layout)) return {};
    QPainter painter(&writer);
    if (!painter.isActive()) return {};
    PainterCanvas canvas(painter);
    DrawThreeDView(scene, settings, size.width(), size.height(), canvas);
  }
  if (!document.trimmed().endsWith("%%EOF")) return {};
  SetPdfCreationDate(document, date);
  return document;
}

bool WriteView(const std::string& file, const ModelScene& scene, const ThreeDViewSettings& settings,
               QSize size, const CalendarDate& date, const PlanStreams& streams) {
  const std::string ext = Extension(file, "png");
  QByteArray bytes;
  if (ext == "svg") {
    bytes = SvgBytes({size, kScreenDotsPerInch, true}, [&](Canvas& canvas) {
      DrawThreeDView(scene, settings, size.width(), size.height(), canvas);
    });
  } else if (ext == "pdf") {
    bytes = PdfBytes(scene, settings, size, date);
    if (bytes.isEmpty()) {
      SayCannotWrite(streams, file, "the PDF page could not be painted");
      return false;
    }
  } else {
    bytes = ThreeDViewPng(scene, settings, size);
  }
  return WriteOutputFile(file, bytes, streams);
}

}  // namespace

bool IsModelViewFile(std::string_view file) {
  const std::string ext = Extension(file, "png");
  return ext == "png" || ext == "svg" || ext == "pdf";
}

bool IsModelFile(std::string_view file) {
  const std::string ext = Extension(file, "obj");
  return ext == "obj" || ext == "stl";
}

bool ParseCamera(std::string_view text, Camera& camera) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  double azimuth = 0, elevation = 0;
  if (ParseDecimal(text.substr(0, comma), azimuth) != ParseResult::ok ||
      ParseDecimal(text.substr(comma + 1), elevation) != ParseResult::ok ||
      !std::isfinite(azimuth) || !std::isfinite(elevation))
    return false;
  camera.azimuth = azimuth;
  camera.elevation = elevation;
  return true;
}

int WriteModelOutputs(const PlanDesign& design, const PlanOptions& options,
                      const PlanStreams& streams) {
  const TableDesign& d = design.state.design;
  TableModel model;
  try {
    model = BuildTableModel(d, MakeCutList(d));
  } catch (const ModelError& e) {
    Say(streams,
        "tavolux-plan: " + Message(streams,
                                   QT_TRANSLATE_NOOP("PlanMessages", "no model of this design: %1"),
                                   {e.what()}));
    return 1;
  }
  if (options.exploded) model = ExplodedModel(model);
  int status = 0;
  for (const std::string& file : options.models) {
    const std::string text =
        Extension(file, "obj") == "stl" ? BinaryStlBytes(model) : ObjText(model);
    if (!WriteOutputFile(file, QByteArray::fromStdString(text), streams)) status = 1;
  }
  if (options.modelViews.empty()) return status;
  const ModelScene scene(std::move(model));
  const ThreeDViewSettings settings{options.camera, options.labels};
  const QSize size(options.clientWidth, std::max(1, options.clientHeight - kPlanStatusBarHeight));
  for (const std::string& file : options.modelViews)
    if (!WriteView(file, scene, settings, size, design.state.date, streams)) status = 1;
  return status;
}

}  // namespace tavolux
