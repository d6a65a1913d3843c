#pragma once
// The documents' texts in a language Qt's translation system holds: each text
// looked up in one translator (the run's or the window's chosen language),
// English when the translator lacks it.  One object may serve several threads
// (a batch's lines): the lookups take turns.
#include <QString>
#include <QTranslator>
#include <mutex>

#include "measures/output_texts.h"

namespace tavolux {

class TranslatedTexts final : public OutputTexts {
 public:
  // `translator` (may be null: English) must outlive this object; `language`
  // is the two-letter code of its language ("de").
  TranslatedTexts(const QTranslator* translator, const QString& language);
  std::string Translated(const char* context, const char* source) const override;
  bool DecimalComma() const override;
  bool IsEnglish() const override;
  std::string LongDate(int year, int month, int day, const std::string& english) const override;
  std::string GroupMark() const override;

 private:
  const QTranslator* translator_;
  QString language_;
  mutable std::mutex lookup_;
  bool decimalComma_;
  std::string groupMark_;
};

}  // namespace tavolux
