// The whole plan book of the octagon adult table made in memory (Letter),
// against the printed plan sheet alone as a one-page PDF at the book's
// resolution, in the same run.  The book's pages and bytes are reported as
// counters.
//   bench_book [--benchmark_...]   the ratio is BM_PlanBook / BM_PrintedSheet.
#include <benchmark/benchmark.h>

#include "book/plan_book.h"
#include "octagon_design.h"
#include "plans/printed_pdf.h"

namespace {

using namespace tavolux;

void BM_PrintedSheet(benchmark::State& st) {
  DesignState state = bench::OctagonDesign();
  const PdfPage page = PortraitPdfPage(QPageSize::Letter, kBookDotsPerInch);
  for (auto _ : st) {
    QByteArray pdf;
    QString error;
    if (!PrintedPdf(state, page, "Octagon Adult Table", nullptr, pdf, error))
      st.SkipWithError(error.toStdString().c_str());
    benchmark::DoNotOptimize(pdf.data());
  }
}
BENCHMARK(BM_PrintedSheet)->Unit(benchmark::kMillisecond);

void BM_PlanBook(benchmark::State& st) {
  DesignState state = bench::OctagonDesign();
  BookOptions options;
  options.paper = BookPaper::letter;
  options.statusText = "Octagon Adult Table";
  QByteArray pdf;
  BookLayout layout;
  for (auto _ : st) {
    pdf = PlanBookPdf(state, options, &layout);
    if (pdf.isEmpty()) st.SkipWithError("the book could not be painted");
  }
  st.counters["pages"] = static_cast<double>(layout.pageAreas.size());
  st.counters["bytes"] = static_cast<double>(pdf.size());
}
BENCHMARK(BM_PlanBook)->Unit(benchmark::kMillisecond);

}  // namespace
