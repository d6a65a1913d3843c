// One frame of the 3D view of the octagon adult table on a 1280 x 1024
// image, against drawing the layout view (plan and side section) on an image
// of the same size, in the same run; beside them, building the model and its
// partition tree, which happens once per placement, not per frame.
//   bench_model [--benchmark_...]   the ratio is BM_ThreeDFrame/* / BM_LayoutView.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "canvas/painter_canvas.h"
#include "design/compute_design.h"
#include "design/presets.h"
#include "materials/cut_list.h"
#include "model/exploded_model.h"
#include "octagon_design.h"
#include "views/table_layout.h"
#include "views/three_d_view.h"

namespace {

using namespace tavolux;

constexpr int kWidth = 1280, kHeight = 1024;
// The client area whose image above the status bar is 1280 x 1024.
const ViewMetrics kWindow{kWidth, kHeight + 19, 19};

TableModel OctagonModel() {
  const TableDesign design = bench::OctagonDesign(kWindow.cw, kWindow.ch).design;
  return BuildTableModel(design, MakeCutList(design));
}

QImage& FrameImage() {
  static QImage image(kWidth, kHeight, QImage::Format_RGB32);
  return image;
}

void BM_LayoutView(benchmark::State& st) {
  QImage& image = FrameImage();
  const DesignState state = bench::OctagonDesign(kWindow.cw, kWindow.ch);
  for (auto _ : st) {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawLayoutView(state, kWindow, canvas);
  }
}
BENCHMARK(BM_LayoutView)->Unit(benchmark::kMillisecond);

void BM_ThreeDFrame(benchmark::State& st, bool exploded, bool labels) {
  QImage& image = FrameImage();
  const TableModel model = OctagonModel();
  const ModelScene scene(exploded ? ExplodedModel(model) : model);
  ThreeDViewSettings settings;
  settings.labels = labels;
  for (auto _ : st) {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    DrawThreeDView(scene, settings, kWidth, kHeight, canvas);
    // Each frame turns the table a little, as a drag does.
    settings.camera.azimuth += 1;
  }
}
BENCHMARK_CAPTURE(BM_ThreeDFrame, assembled, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThreeDFrame, exploded, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ThreeDFrame, labelled, false, true)->Unit(benchmark::kMillisecond);

void BM_SceneBuild(benchmark::State& st) {
  const TableDesign design = bench::OctagonDesign(kWindow.cw, kWindow.ch).design;
  for (auto _ : st) {
    const ModelScene scene(BuildTableModel(design, MakeCutList(design)));
    benchmark::DoNotOptimize(scene.radius());
  }
}
BENCHMARK(BM_SceneBuild)->Unit(benchmark::kMillisecond);

}  // namespace
