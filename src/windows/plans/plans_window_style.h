#pragma once
// Geometry and texts of the Plans window, in pixels.
#include <QCoreApplication>
#include <QRect>

namespace tavolux::plans {

inline constexpr const char* kPlansCaption = QT_TRANSLATE_NOOP("PlansWindow", "   Plans");
inline constexpr QRect kPlansWindowPlace{203, 103, 808, 591};
inline constexpr int kButtonBarHeight = 41;
inline constexpr int kButtonBarBevel = 3;
inline constexpr QRect kSaveButtonPlace{16, 8, 75, 25};
inline constexpr QRect kPrintButtonPlace{96, 8, 75, 25};
inline constexpr QRect kGoBackButtonPlace{632, 8, 139, 25};
inline constexpr const char* kPlansFontName = "MS Sans Serif";
inline constexpr int kPlansFontPoints = 8;

// The save dialog.
inline constexpr const char* kBitmapFilter =
    QT_TRANSLATE_NOOP("FileDialogs", "Bitmap Image (*.bmp)");
inline constexpr const char* kBitmapSuffix = "bmp";

}  // namespace tavolux::plans
