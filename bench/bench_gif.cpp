// The plan sheet bitmap converted into a GIF file: ours against ImageMagick's
// `convert` on the same bitmap, in the same run.
//   bench_gif --benchmark_enable_random_interleaving=true --benchmark_repetitions=10
// Speed ratio: BM_ImageMagickConvertProcess / BM_PlanGifProcess (whole
// processes, start-up included on both sides); BM_ConvertBitmapFile is our
// conversion inside the program (load, encode, atomic write with the file
// synced to disk) and BM_EncodeInMemory the encoding alone.  Each reports
// the GIF's size in bytes as gif_bytes.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "octagon_design.h"
#include "design/compute_design.h"
#include "design/presets.h"
#include "export/bitmap_file.h"
#include "export/conversion_flags.h"
#include "export/convert_bitmap_file.h"
#include "plans/sheet_bitmap.h"

namespace {

using namespace tavolux;

// The octagon adult table's plan sheet, saved as the Plans window saves it.
struct PlanSheetBitmap {
  QTemporaryDir dir;
  QString path = dir.filePath("plan.bmp");
  PlanSheetBitmap() {
    DesignState state = bench::OctagonDesign();
    QImage sheet = NewSheetImage();
    PaintPlanSheet(state, sheet, kOctagonAdultPreset.statusText);
    QString error;
    WriteSheetBitmap(sheet, path, error);
  }
};

const PlanSheetBitmap& Sheet() {
  static PlanSheetBitmap sheet;
  return sheet;
}

void RunProcess(benchmark::State& st, const QString& program, const QStringList& arguments,
                const QString& output) {
  for (auto _ : st) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
      st.SkipWithError(("failed: " + program.toStdString()).c_str());
      return;
    }
  }
  st.counters["gif_bytes"] = double(QFileInfo(output).size());
}

void BM_ImageMagickConvertProcess(benchmark::State& st) {
  QTemporaryDir dir;
  const QString gif = dir.filePath("magick.gif");
  RunProcess(st, "convert", {Sheet().path, gif}, gif);
}
BENCHMARK(BM_ImageMagickConvertProcess)->Unit(benchmark::kMillisecond);

void BM_PlanGifProcess(benchmark::State& st) {
  QTemporaryDir dir;
  const QString gif = dir.filePath("ours.gif");
  RunProcess(st, TAVOLUX_PLAN_PATH, {"--gif", Sheet().path, gif}, gif);
}
BENCHMARK(BM_PlanGifProcess)->Unit(benchmark::kMillisecond);

void BM_ConvertBitmapFile(benchmark::State& st) {
  QTemporaryDir dir;
  const QString gif = dir.filePath("ours.gif");
  for (auto _ : st) {
    if (!ConvertBitmapFile(Sheet().path, gif).Written()) {
      st.SkipWithError("conversion failed");
      return;
    }
  }
  st.counters["gif_bytes"] = double(QFileInfo(gif).size());
}
BENCHMARK(BM_ConvertBitmapFile)->Unit(benchmark::kMillisecond);

void BM_EncodeInMemory(benchmark::State& st) {
  QImage bitmap;
  QString error;
  LoadBitmapFile(Sheet().path, bitmap, error);
  QByteArray gif;
  for (auto _ : st) {
    BitmapToGifBytes(bitmap, kConversionInterlaced, kConversionTransparent,
                     TransparentColourOf(bitmap), gif);
    benchmark::DoNotOptimize(gif.constData());
  }
  st.counters["gif_bytes"] = double(gif.size());
}
BENCHMARK(BM_EncodeInMemory)->Unit(benchmark::kMillisecond);

}  // namespace

