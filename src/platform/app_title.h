#pragma once
// The application title: shown as the caption of every message box.  Window
// titles are set per window and never include it.
namespace tavolux {

inline constexpr const char* kApplicationTitle = "Tavolux Round Patio D_Idedod";

}  // namespace tavolux
