#include "cli/plan_book_outputs.h"

#include <algorithm>

#include "book/plan_book.h"
#include "cli/materials_options.h"
#include "cli/plan_files.h"
#include "cli/strength_options.h"
#include "export/table_dxf.h"

namespace tavolux {

namespace {

int WrongKind(const char* option, const char* kind, const std::string& path,
              const PlanStreams& streams) {
  Say(streams, "tavolux-plan: " +
                   Message(streams, QT_TRANSLATE_NOOP("PlanMessages", "%1 writes %2, not '%3'"),
                           {option, kind, path}));
  return 2;
}

}  // namespace

int WriteBookOutputs(PlanDesign& design, const PlanOptions& options, const PlanStreams& streams) {
  int status = 0;
  if (options.book) {
    if (OutputExtension(*options.book, "pdf") != "pdf")
      return WrongKind("--book", ".pdf", *options.book, streams);
    BookOptions book;
    book.paper = options.a4 ? BookPaper::a4 : BookPaper::letter;
    book.statusText = design.statusText;
    book.materials = MaterialsOptionsOf(options);
    if (!design.species.empty()) book.materials.species = design.species;
    book.strength = StrengthOptionsOf(options, design.species);
    const QByteArray bytes = PlanBookPdf(design.state, book);
    if (bytes.isEmpty()) {
      Say(streams, "tavolux-plan: " +
                       Message(streams,
                               QT_TRANSLATE_NOOP("PlanMessages",
                                                 "cannot write %1: the book could not be painted"),
                               {*options.book}));
      status = 1;
    } else if (!WriteOutputFile(*options.book, bytes, streams)) {
      status = 1;
    }
  }
  if (options.dxf) {
    if (OutputExtension(*options.dxf, "dxf") != "dxf")
      return WrongKind("--dxf", ".dxf", *options.dxf, streams);
    const std::string text = TableDxfText(design.state.design, design.state.imperialUnits);
    if (!WriteOutputFile(*options.dxf, QByteArray::fromStdString(text), streams))
      status = std::max(status, 1);
  }
  return status;
}

}  // namespace tavolux
