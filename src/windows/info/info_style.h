#pragma once
// Colours, fonts and sizes of the illustration window and the About box.
#include <QColor>
#include <QFont>
#include <QString>

namespace tavolux::info_style {

// Where a window font is missing, the font at hand nearest to it in metrics.
inline constexpr const char* kSansStandIn = "Liberation Sans";
inline constexpr const char* kSerifStandIn = "Liberation Serif";

// Fonts are given by character height in pixels.
inline QFont PixelFont(const char* family, int pixels, bool bold = false, bool underline = false) {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QString::fromLatin1(kSansStandIn));
  QFont::insertSubstitution(QStringLiteral("Arial"), QString::fromLatin1(kSansStandIn));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QString::fromLatin1(kSerifStandIn));
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

// Illustration window.
inline constexpr int kIllustrationClientWidth = 616;
inline constexpr int kIllustrationClientHeight = 279;
inline const QColor kIllustrationFontColour(0, 0, 255);
inline constexpr const char* kWindowFontFamily = "MS Sans Serif";
inline constexpr const char* kPageFontFamily = "Times New Roman";
inline constexpr const char* kCloseFontFamily = "Arial";
inline const QColor kCloseFontColour(255, 0, 0);
inline const QColor kPicturePanelColour(255, 255, 255);
inline constexpr int kPicturePanelWidth = 608;
inline constexpr int kPicturePanelHeight = 242;

// About box.
inline constexpr int kAboutClientWidth = 498;
inline constexpr int kAboutClientHeight = 292;
inline const QColor kAboutBackground(0, 128, 0);
inline const QColor kMaroon(128, 0, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kLinkHover(0, 0, 255);
inline const QColor kLinkPressed(255, 0, 0);
inline const QColor kMemoBackground(252, 253, 225);

}  // namespace tavolux::info_style
