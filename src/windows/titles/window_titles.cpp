#include "windows/titles/window_titles.h"

#include <QCoreApplication>
#include <QDate>

#include "measures/date_text.h"

namespace tavolux {

namespace {

constexpr const char* kDays[] = {
    QT_TRANSLATE_NOOP("Dates", "Monday"),    QT_TRANSLATE_NOOP("Dates", "Tuesday"),
    QT_TRANSLATE_NOOP("Dates", "Wednesday"), QT_TRANSLATE_NOOP("Dates", "Thursday"),
    QT_TRANSLATE_NOOP("Dates", "Friday"),    QT_TRANSLATE_NOOP("Dates", "Saturday"),
    QT_TRANSLATE_NOOP("Dates", "Sunday")};
constexpr const char* kMonths[] = {
    QT_TRANSLATE_NOOP("Dates", "January"),   QT_TRANSLATE_NOOP("Dates", "February"),
    QT_TRANSLATE_NOOP("Dates", "March"),     QT_TRANSLATE_NOOP("Dates", "April"),
    QT_TRANSLATE_NOOP("Dates", "May"),       QT_TRANSLATE_NOOP("Dates", "June"),
    QT_TRANSLATE_NOOP("Dates", "July"),      QT_TRANSLATE_NOOP("Dates", "August"),
    QT_TRANSLATE_NOOP("Dates", "September"), QT_TRANSLATE_NOOP("Dates", "October"),
    QT_TRANSLATE_NOOP("Dates", "November"),  QT_TRANSLATE_NOOP("Dates", "December")};

QString DateWord(const char* word) { return QCoreApplication::translate("Dates", word); }

}  // namespace

QString ShownDate(const CalendarDate& date) {
  const QDate day(date.year, date.month, date.day);
  if (!day.isValid() || FormatDateText(date).empty()) return QString();
  // %1 the weekday, %2 the month, %3 the day of the month, %4 the year.
  return QCoreApplication::translate("Dates", "%1,  %2 %3, %4")
      .arg(DateWord(kDays[day.dayOfWeek() - 1]), DateWord(kMonths[date.month - 1]),
           QString::number(date.day), QString::number(date.year));
}

QString ShownTitle(const DesignState& state, std::string_view gap) {
  const QString title = QCoreApplication::translate("Status", state.productTitle.c_str());
  const QString date = FormatDateText(state.date) == state.dateText
                           ? ShownDate(state.date)
                           : QString::fromStdString(state.dateText);
  return title + QString::fromUtf8(gap.data(), static_cast<qsizetype>(gap.size())) + date;
}

}  // namespace tavolux
