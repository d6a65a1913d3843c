#pragma once
// /api/texts: every text the web page shows (its labels, buttons, headings,
// hints, alternative texts, accessible names and its own error wording), in
// the language a request asks for, so that the page speaks the program's
// languages through the same translations as the window:
//   {"language": CODE,                  the language answered (en, de, fr, es)
//    "languages": [{"code", "name"}, ...]   every language, named in itself
//    "regions": [{"id", "name", "currency", "metric"}, ...]   the shipped
//                                         stock catalogues, named in the
//                                         language; metric when the region
//                                         measures lumber in cubic metres
//    "texts": {ENGLISH: TEXT, ...}}       each of the page's texts, keyed by
//                                         its English wording ("%1" marks
//                                         where the page puts a value)
// The preset titles are translated as the window's Pre-Settings menu has them.
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>

#include "drawing/translated_texts.h"

namespace tavolux {

// The language a request asks for: its `language` parameter when given,
// else the first language of its Accept-Language header (by quality) that
// Tavolux ships; "en" when none is.
[[nodiscard]] QString RequestLanguage(const std::string& parameter,
                                      const std::string& acceptLanguage);

// The translator of a shipped language, loaded from the program's
// translations; nullptr for English or a language not shipped.
[[nodiscard]] std::unique_ptr<QTranslator> LanguageTranslator(const QString& language);

// The translations of one run's --language (a shipped language, else
// English): the translator of its messages and the texts of its documents,
// both null for English.
class RunTranslations {
 public:
  explicit RunTranslations(const std::string& language);
  [[nodiscard]] const QTranslator* Translator() const { return translator_.get(); }
  [[nodiscard]] const OutputTexts* Texts() const { return texts_.get(); }

 private:
  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<TranslatedTexts> texts_;
};

// The /api/texts answer's JSON for a language that RequestLanguage chose.
[[nodiscard]] std::string PageTextsJson(const QString& language);

}  // namespace tavolux
