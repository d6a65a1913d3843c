#pragma once
// The program's pictures, drawn from the octagon adult preset's computed
// design: the illustration window's two photographs and two drawings, the
// About banner, the program icon and the button and menu glyphs.
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

#include "design/design_state.h"

namespace tavolux::assets {

// The frame of supports and legs being put together in a workshop, 345 x 217.
QImage WorkshopPicture(const DesignState& state);
// The finished table in use under a parasol, 218 x 233.
QImage ParasolPicture(const DesignState& state);
// A carpenter's square marking the deck angle on a board, with notes, 428 x 206.
QImage SquareDrawing(const DesignState& state);
// The table and seat from the side with the leg in line with the seat, 428 x 206.
QImage TippingDrawing(const DesignState& state);
// The product title in green lettering, 432 x 36.
QImage AboutBanner();
// The table seen from above, 32 x 32, transparent round it.
QImage ProgramIcon(const DesignState& state);
// The 16 x 16 glyphs of the buttons and menu items, each with its file name.
std::vector<std::pair<QString, QImage>> Glyphs();

}  // namespace tavolux::assets
