#pragma once
// The file name an export's save dialog suggests: the design's title and the
// file's suffix.  Before any drawing has named the design, the title its
// layout would give it, so the name is never the bare suffix (a hidden file).
#include <QString>

#include "design/design_state.h"
#include "views/table_layout.h"

namespace tavolux {

inline QString SuggestedFileName(const DesignState& state, const char* suffix) {
  const std::string& title = state.designTitle;
  const QString named =
      QString::fromStdString(title.empty() ? LayoutDesignTitle(state.design.sideCount) : title)
          .simplified();
  return named + QLatin1Char('.') + QLatin1String(suffix);
}

}  // namespace tavolux
