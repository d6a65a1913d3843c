#include "platform/ui_language.h"

#include <QLibraryInfo>

namespace tavolux {

namespace {

QString LanguageCode(const QString& locale) {
  QString code = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  code = code.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  return code == QLatin1String("c") || code == QLatin1String("posix") ? QStringLiteral("en") : code;
}

}  // namespace

QStringList ShippedLanguages() {
  return {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
}

QStringList WantedLanguages(const QString& option,
                            const std::function<QString(const char*)>& environment) {
  QStringList wanted;
  if (!option.isEmpty()) wanted << LanguageCode(option);
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.isEmpty()) break;
  }
  const QString localeName = locale.section(QLatin1Char('.'), 0, 0);
  const bool cLocale = localeName == QLatin1String("C") || localeName == QLatin1String("POSIX");
  // gettext reads LANGUAGE only when a locale other than C is set.
  if (!locale.isEmpty() && !cLocale)
    for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts))
      wanted << LanguageCode(entry);
  if (!locale.isEmpty()) wanted << LanguageCode(locale);
  return wanted;
}

QString ChosenLanguage(const QStringList& wanted) {
  for (const QString& language : wanted) {
    if (language == QLatin1String("en")) break;
    if (ShippedLanguages().contains(language)) return language;
  }
  return QStringLiteral("en");
}

QString UnshippedLanguageNotice(const QString& option, const QString& chosen) {
  const QString code = LanguageCode(option);
  if (option.isEmpty() || code == QLatin1String("en") || ShippedLanguages().contains(code))
    return QString();
  const QString used = chosen == QLatin1String("de")   ? QStringLiteral("German")
                       : chosen == QLatin1String("fr") ? QStringLiteral("French")
                       : chosen == QLatin1String("es") ? QStringLiteral("Spanish")
                                                       : QStringLiteral("English");
  return QStringLiteral("no translation for \"%1\"; using %2").arg(option, used);
}

bool LoadTranslation(QTranslator& translator, const QString& language) {
  if (!ShippedLanguages().contains(language)) return false;
  return translator.load(QStringLiteral(":/i18n/tavolux_%1.qm").arg(language));
}

bool LoadQtTranslation(QTranslator& translator, const QString& language) {
  if (!ShippedLanguages().contains(language)) return false;
  return translator.load(QStringLiteral("qtbase_%1").arg(language),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace tavolux
