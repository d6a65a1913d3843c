#pragma once
// A user's text (a panel text, a path, a name from a file) as a message
// repeats it: every control character escaped, so that a terminal or a
// message box shows the whole text and nothing in it acts on the screen.
// Tab, newline and carriage return become \t, \n and \r; every other C0
// control and DEL become \xHH; the C1 controls (UTF-8 C2 80 to C2 9F)
// become \u0080 to \u009F.  Every other byte is kept, so escaping an
// escaped text changes nothing.
#include <string>
#include <string_view>

namespace tavolux {

[[nodiscard]] std::string EscapedText(std::string_view text);

}  // namespace tavolux
