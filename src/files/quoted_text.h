#pragma once
// A user's text (a path, a name read from a file) as a message made with Qt
// repeats it: in double quotes, with every control character escaped as
// measures/escaped_text.h escapes them.
#include <QString>

namespace tavolux {

inline constexpr qsizetype kWholeText = -1;

// The text quoted and escaped; with `maxCharacters` (not kWholeText), a
// longer text is cut to that many characters and "..." follows it inside the
// quotes.
[[nodiscard]] QString QuotedText(const QString& text, qsizetype maxCharacters = kWholeText);

}  // namespace tavolux
