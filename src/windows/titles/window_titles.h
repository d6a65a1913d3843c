#pragma once
// The windows' titles in the window's language: the product's title and the
// day's date as the language writes them.  With no translation installed they
// are the English texts the design state keeps, character for character.
#include <QString>
#include <string_view>

#include "design/design_state.h"

namespace tavolux {

// The date as FormatDateText writes it ("Tuesday,  December 22, 2026"), in
// the window's language (context "Dates"); empty for a date that is not a day.
QString ShownDate(const CalendarDate& date);

// The product's title, `gap`, and the design's date, in the window's language.
QString ShownTitle(const DesignState& state, std::string_view gap);

}  // namespace tavolux
