#pragma once
// File > Export Plan Book...: the plan book of the panel's design written as
// one PDF through the desktop seam.
//
// RunExportBookCommand, in order: ComputeDesign from the panel texts and the
// design check; the save dialog (filter kPdfFilter, the design's title as the
// suggested name, starting in the folder last used or the desktop; Cancel
// ends the command and writes nothing); the book made in memory on the
// paper given (its buy list of `region`'s stock, prices and currency; the
// default stock when null), then written whole to the chosen path, replacing it
// atomically.  Returns the number of pages written, 0 when cancelled.  A text
// that does not convert, a design the check refuses, or a book that cannot be
// made or written is raised for the caller.
#include <QCoreApplication>
#include <QString>
#include <string_view>

#include "book/book_page.h"
#include "design/design_state.h"
#include "design/panel_texts.h"

namespace tavolux {

class Platform;
struct StockCatalogue;

inline constexpr const char* kPdfFilter = QT_TRANSLATE_NOOP("FileDialogs", "PDF Files (*.pdf)");

struct BookExportMemory {
  QString folder;  // where the next save dialog starts
};

[[nodiscard]] int RunExportBookCommand(DesignState& state, const PanelTexts& panel, int clientWidth,
                                       int clientHeight, std::string_view statusText,
                                       BookPaper paper, Platform& platform,
                                       BookExportMemory& memory,
                                       const StockCatalogue* region = nullptr);

}  // namespace tavolux
