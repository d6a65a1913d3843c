#include "files/quoted_text.h"

#include "measures/escaped_text.h"

namespace tavolux {

QString QuotedText(const QString& text, qsizetype maxCharacters) {
  const bool cut = maxCharacters != kWholeText && text.size() > maxCharacters;
  QString shown =
      QString::fromStdString(EscapedText((cut ? text.left(maxCharacters) : text).toStdString()));
  if (cut) shown += QStringLiteral("...");
  return QLatin1Char('"') + shown + QLatin1Char('"');
}

}  // namespace tavolux
