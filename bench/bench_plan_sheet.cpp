// The plan sheet as the Save command makes it: the four parts drawn on the
// 681 x 941 image and the image written as a bitmap file, against writing a
// blank sheet image of the same size, in the same run.
//   bench_plan_sheet --benchmark_enable_random_interleaving=true
//                    --benchmark_repetitions=10
// The ratio is BM_DrawAndWriteSheet / BM_WriteBlankSheet; BM_PaintSheet is
// the drawing alone.  Writing ends with the file synced to disk, which
// dominates both.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "octagon_design.h"
#include "plans/sheet_bitmap.h"

namespace {

using namespace tavolux;

using bench::OctagonDesign;

void BM_WriteBlankSheet(benchmark::State& st) {
  QTemporaryDir dir;
  const QString path = dir.filePath("blank.bmp");
  for (auto _ : st) {
    QImage sheet = NewSheetImage();
    QString error;
    if (!WriteSheetBitmap(sheet, path, error)) st.SkipWithError(error.toStdString().c_str());
  }
}
BENCHMARK(BM_WriteBlankSheet)->Unit(benchmark::kMillisecond);

void BM_DrawAndWriteSheet(benchmark::State& st) {
  QTemporaryDir dir;
  const QString path = dir.filePath("plan.bmp");
  DesignState state = OctagonDesign();
  for (auto _ : st) {
    QImage sheet = NewSheetImage();
    PaintPlanSheet(state, sheet, "Octagon Adult Table");
    QString error;
    if (!WriteSheetBitmap(sheet, path, error)) st.SkipWithError(error.toStdString().c_str());
  }
}
BENCHMARK(BM_DrawAndWriteSheet)->Unit(benchmark::kMillisecond);

// The drawing alone, without the file.
void BM_PaintSheet(benchmark::State& st) {
  DesignState state = OctagonDesign();
  for (auto _ : st) {
    QImage sheet = NewSheetImage();
    PaintPlanSheet(state, sheet, "Octagon Adult Table");
    benchmark::DoNotOptimize(sheet.constBits());
  }
}
BENCHMARK(BM_PaintSheet)->Unit(benchmark::kMillisecond);

}  // namespace

