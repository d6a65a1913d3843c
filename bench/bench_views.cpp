// Each main-window view painted on a 1920 x 1080 image (a 1920 x 1099 client
// with its 19-pixel status bar), against merely clearing that image, in the
// same run.
//   bench_views [--benchmark_...]   the ratio is BM_View/NAME / BM_ClearImage.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>

#include "canvas/painter_canvas.h"
#include "design/compute_design.h"
#include "design/presets.h"
#include "octagon_design.h"
#include "views/deck_board_detail.h"
#include "views/gusset_detail.h"
#include "views/support_detail.h"
#include "views/table_layout.h"

namespace {

using namespace tavolux;

const ViewMetrics kWindow{1920, 1099, 19};

QImage& ViewImage() {
  static QImage image(kWindow.cw, kWindow.ch - kWindow.sb, QImage::Format_RGB32);
  return image;
}

void BM_ClearImage(benchmark::State& st) {
  QImage& image = ViewImage();
  for (auto _ : st) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
  }
}
BENCHMARK(BM_ClearImage)->Unit(benchmark::kMicrosecond);

enum class View { layout, support, seat, tableTop, gusset };

void BM_View(benchmark::State& st, View view) {
  QImage& image = ViewImage();
  const DesignState state = bench::OctagonDesign(kWindow.cw, kWindow.ch);
  for (auto _ : st) {
    QPainter painter(&image);
    PainterCanvas canvas(painter);
    switch (view) {
      case View::layout:
        DrawLayoutView(state, kWindow, canvas);
        break;
      case View::support:
        DrawSupportDetail(state, kWindow, canvas);
        break;
      case View::seat:
        DrawSeatDetail(state, kWindow, canvas);
        break;
      case View::tableTop:
        DrawTableTopDetail(state, kWindow, canvas);
        break;
      case View::gusset:
        DrawGussetDetail(state, kWindow, canvas);
        break;
    }
  }
}
BENCHMARK_CAPTURE(BM_View, layout, View::layout)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, support, View::support)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, seat, View::seat)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, tabletop, View::tableTop)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_View, gusset, View::gusset)->Unit(benchmark::kMicrosecond);

}  // namespace
