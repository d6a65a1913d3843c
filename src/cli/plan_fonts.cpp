#include "cli/plan_fonts.h"

#include <fontconfig/fontconfig.h>

namespace tavolux {

namespace {

// Both Liberation packages' folders, as the system configuration scans them;
// fontconfig prefers the newer version of a family found in both.
constexpr const char* kPlanFontConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/liberation</dir>
  <dir>/usr/share/fonts/truetype/liberation2</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <alias binding="same"><family>Arial</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Times New Roman</family><accept><family>Liberation Serif</family></accept></alias>
  <alias binding="same"><family>MS Sans Serif</family><accept><family>Liberation Sans</family></accept></alias>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
</fontconfig>
)";

}  // namespace

bool UsePlanFonts() {
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  const auto* text = reinterpret_cast<const FcChar8*>(kPlanFontConfiguration);
  const bool built =
      FcConfigParseAndLoadFromMemory(config, text, FcTrue) && FcConfigBuildFonts(config);
  const FcFontSet* fonts = built ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  const bool found = fonts && fonts->nfont > 0 && FcConfigSetCurrent(config);
  FcConfigDestroy(config);  // the current configuration keeps its own reference
  return found;
}

}  // namespace tavolux
