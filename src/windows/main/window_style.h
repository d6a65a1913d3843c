#pragma once
// The look of the main window and its design panel: colours, fonts and the
// designed window size, each with one home.
#include <QColor>
#include <QFont>
#include <QString>

namespace tavolux {

inline const QColor kPanelGreen{0, 128, 0};
inline const QColor kWindowWhite{255, 255, 255};
inline const QColor kEchoYellow{255, 255, 0};
inline const QColor kEditBlue{0, 0, 255};
inline const QColor kLumberMaroon{128, 0, 0};
inline const QColor kDesignButtonRed{255, 0, 0};
inline const QColor kCloseButtonNavy{0, 0, 128};
inline const QColor kChosenUnitBlack{0, 0, 0};
inline const QColor kUnitMarkBlack{0, 0, 0};  // the dot of the chosen unit button
inline const QColor kPanelText{255, 255, 255};
inline const QColor kBadBoxRed{255, 0, 0};  // the frame of a box that holds no number

inline constexpr const char* kControlFontName = "MS Sans Serif";
// Where the control font is missing, the nearest in metrics that is at hand.
inline constexpr const char* kControlFontStandIn = "Liberation Sans";
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kPanelFontPixels = 13;
inline constexpr int kDesignButtonFontPixels = 24;
inline constexpr int kComboItemHeight = 16;

// The window as designed: outer size and place before it is maximised.
inline constexpr int kDesignedLeft = 192;
inline constexpr int kDesignedTop = 107;
inline constexpr int kDesignedWidth = 648;
inline constexpr int kDesignedHeight = 460;
inline constexpr int kStatusBarHeight = 19;

// Makes the stand-in serve wherever the control font is asked for.
inline void InstallControlFontStandIn() {
  QFont::insertSubstitution(QString::fromLatin1(kControlFontName),
                            QString::fromLatin1(kControlFontStandIn));
}

// A control font of the given pixel size.
inline QFont ControlFont(int pixels, bool bold) {
  QFont font(QString::fromLatin1(kControlFontName));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace tavolux
