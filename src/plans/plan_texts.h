#pragma once
// The fixed texts of the plan sheet: the owner's notice of line 19 (one for
// custom designs, one for presets) and the version text of the footer line.
#include "measures/output_texts.h"

namespace tavolux::plans {

inline constexpr const char* kCustomDesignNotice = QT_TRANSLATE_NOOP(
    "Drawings", "  Custom design: for the owner's own use. Check all sizes before cutting.");
inline constexpr const char* kPresetDesignNotice = QT_TRANSLATE_NOOP(
    "Drawings", "  Tavolux preset design: plans for the owner's own use, not for resale.");
inline constexpr const char* kFooterVersionText = QT_TRANSLATE_NOOP(
    "Drawings", " Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001");
// Between the version text and the web address.
inline constexpr const char* kFooterGap = "     ";

}  // namespace tavolux::plans
