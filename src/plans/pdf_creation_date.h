#pragma once
// Qt's PDF writer dates every document with the second it was made.  A
// Tavolux document is dated instead with the day its plans carry, so that the
// same input gives the same bytes, or carries no date at all.
#include <QByteArray>

#include "measures/date_text.h"

namespace tavolux {

// Puts `date` as the /CreationDate of the document's information dictionary
// ("D:20260102", a day without a time), or takes the entry out when the date
// is not set, and moves the offsets of the cross-reference table and of
// startxref to match.  The document must be laid out as Qt's writer lays it
// out: one cross-reference table with an entry per object, a trailer naming
// the /Info object with a /CreationDate.  A document laid out otherwise is
// left as it is.
void SetPdfCreationDate(QByteArray& pdf, const CalendarDate& date);

}  // namespace tavolux
