#pragma once
// The fonts tavolux-plan draws with.  Its drawings ask only for "Arial" and
// "Times New Roman" (and "MS Sans Serif" before a drawing names its font),
// which on a Debian system are drawn in their metric-compatible stand-ins
// Liberation Sans and Liberation Serif.  Loading the system's whole font
// configuration (some sixty XML files) costs a sheet process more than the
// drawing itself, so before Qt starts tavolux-plan gives fontconfig a small
// configuration of its own: the Liberation font folders, the three
// substitutions and the rendering settings of Debian's default
// configuration (slight hinting, antialiasing, the default LCD filter), so
// that every pixel comes out as under the system configuration.
namespace tavolux {

// Makes the small configuration fontconfig's current one; call before the
// QGuiApplication is made.  False, leaving fontconfig to load the system
// configuration as usual, when no Liberation font is found.
bool UsePlanFonts();

}  // namespace tavolux
