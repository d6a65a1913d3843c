#pragma once
// What Qt's JSON reader lets through in the strings of a JSON text: a \u
// escape of half a UTF-16 surrogate pair (a lone \ud800, or \udc00 with no
// \ud800 before it) names no character, and the reader turns it into "?"
// without a word.  A reader that must keep every text as written looks for
// one first.
#include <QByteArray>

namespace tavolux {

// Where a place in a text is, as an editor counts: line and column from 1,
// the column in characters (UTF-8 sequences), not bytes.
struct TextPlace {
  qsizetype line = 1;
  qsizetype column = 1;
};

// The place of byte `offset` of the UTF-8 text (clamped to its end).
[[nodiscard]] TextPlace PlaceOf(const QByteArray& text, qsizetype offset);

// The byte offset of the backslash of the first \u escape in a string of
// the JSON text that is half a surrogate pair; -1 when there is none.  The
// text must be well-formed JSON.
[[nodiscard]] qsizetype LoneSurrogateEscape(const QByteArray& json);

}  // namespace tavolux
