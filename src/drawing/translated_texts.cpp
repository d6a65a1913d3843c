#include "drawing/translated_texts.h"

#include <QDate>
#include <QLocale>

namespace tavolux {

TranslatedTexts::TranslatedTexts(const QTranslator* translator, const QString& language)
    : translator_(translator),
      language_(language),
      decimalComma_(translator && QLocale(language).decimalPoint() == QStringLiteral(",")) {
  // A narrow no-break space (French) is written as a no-break space, which
  // every font of the documents has.
  QString group = QLocale(language).groupSeparator();
  if (group == QChar(0x202F)) group = QChar(0x00A0);
  groupMark_ = group.toStdString();
}

std::string TranslatedTexts::Translated(const char* context, const char* source) const {
  if (!translator_) return source;
  const std::lock_guard<std::mutex> lock(lookup_);
  const QString text = translator_->translate(context, source);
  return text.isEmpty() ? std::string(source) : text.toStdString();
}

bool TranslatedTexts::DecimalComma() const { return decimalComma_; }

bool TranslatedTexts::IsEnglish() const { return translator_ == nullptr; }

std::string TranslatedTexts::LongDate(int year, int month, int day,
                                      const std::string& english) const {
  if (!translator_) return english;
  return QLocale(language_).toString(QDate(year, month, day), QLocale::LongFormat).toStdString();
}

std::string TranslatedTexts::GroupMark() const { return groupMark_; }

}  // namespace tavolux
