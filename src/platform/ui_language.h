#pragma once
// The language of the window's texts: the one asked for with --language, else
// the locale's, as gettext reads it (LANGUAGE, a colon-separated list, unless
// the locale is "C" or "POSIX"; then LC_ALL, LC_MESSAGES, LANG).  English is
// the program's own language and needs no translation; German, French and
// Spanish are shipped (translations/tavolux_*.ts, built into the program).
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>

namespace tavolux {

// The languages Tavolux has translations for.
[[nodiscard]] QStringList ShippedLanguages();

// The languages wanted, most wanted first, each as its two-letter code
// ("de_AT.UTF-8" is "de"); `option` (--language) first when given.
// `environment` reads a variable ("" when unset).
[[nodiscard]] QStringList WantedLanguages(const QString& option,
                                          const std::function<QString(const char*)>& environment);

// The first wanted language that is shipped, or "en" when none is (English
// asked for, or a language Tavolux lacks).
[[nodiscard]] QString ChosenLanguage(const QStringList& wanted);

// What to say when --language names a language Tavolux has no translation
// of: no translation for "xx"; using English (the language used instead, as
// `chosen` gives it, named in English); empty when `option` is empty,
// English or shipped.
[[nodiscard]] QString UnshippedLanguageNotice(const QString& option, const QString& chosen);

// Loads the translation of `language` into `translator`; false for English
// or a language not shipped.
bool LoadTranslation(QTranslator& translator, const QString& language);

// Loads Qt's own texts in `language` (the standard buttons, the file and
// print dialogs) from Qt's translations folder (Debian's
// qt6-translations-l10n); false for English or when they are not installed.
bool LoadQtTranslation(QTranslator& translator, const QString& language);

}  // namespace tavolux
