#pragma once
// The language of the documents a user reads (the plan book, the sheet and
// the views, the materials and strength lists as text, the design check's
// messages), given explicitly to the code that writes them.  The layers
// below Qt mark their texts with QT_TRANSLATE_NOOP (defined here as Qt
// defines it, so that lupdate finds them) and ask an OutputTexts for the
// text in the reader's language; English is the texts as written.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace tavolux {

class OutputTexts {
 public:
  virtual ~OutputTexts() = default;
  // `source`, marked in `context`, in the reader's language; `source` itself
  // when the language has no translation of it.
  [[nodiscard]] virtual std::string Translated(const char* context, const char* source) const = 0;
  // Whether the texts are the English ones as written.
  [[nodiscard]] virtual bool IsEnglish() const = 0;
  // Whether the reader's decimal mark is a comma (German, French, Spanish).
  [[nodiscard]] virtual bool DecimalComma() const = 0;
  // The mark between a number's groups of thousands where the decimal mark
  // is a comma: "." in German, a no-break space in French.
  [[nodiscard]] virtual std::string GroupMark() const { return "."; }

  // The translation of `source` with %1, %2, ... replaced by `arguments` in
  // order (in one pass: an argument holding "%2" stays as it is).
  [[nodiscard]] std::string Filled(const char* context, const char* source,
                                   std::initializer_list<std::string_view> arguments) const;
  // A date in words in the reader's language: "Thursday, December 31, 2026"
  // is `english` itself.
  [[nodiscard]] virtual std::string LongDate(int year, int month, int day,
                                             const std::string& english) const = 0;
  // A text of numbers written the English way ("3,048.5 mm") with the
  // reader's marks ("3.048,5 mm").
  [[nodiscard]] std::string Number(std::string number) const;
};

// The texts as written, in English, with decimal points.
[[nodiscard]] const OutputTexts& EnglishTexts();

// `text` with %1 to %9 replaced by `arguments` in order, in one pass (so an
// argument holding "%2" stays as it is).
[[nodiscard]] std::string FilledText(std::string_view text,
                                     std::span<const std::string_view> arguments);
[[nodiscard]] inline std::string FilledText(std::string_view text,
                                            std::initializer_list<std::string_view> arguments) {
  return FilledText(text, std::span<const std::string_view>(arguments.begin(), arguments.size()));
}

}  // namespace tavolux
