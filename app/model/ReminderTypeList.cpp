#include "app/model/ReminderTypeList.h"

#include <QCoreApplication>

#include "app/model/OrdinalDay.h"

namespace qp {

namespace {

// Each weekday has a text of its own: in many languages "every" takes the
// gender or case of the day's name.
const char* const kEveryWeekday[] = {
    QT_TRANSLATE_NOOP("ReminderTypeList", "Every Monday"),   QT_TRANSLATE_NOOP("ReminderTypeList", "Every Tuesday"),
    QT_TRANSLATE_NOOP("ReminderTypeList", "Every Wednesday"), QT_TRANSLATE_NOOP("ReminderTypeList", "Every Thursday"),
    QT_TRANSLATE_NOOP("ReminderTypeList", "Every Friday"),   QT_TRANSLATE_NOOP("ReminderTypeList", "Every Saturday"),
    QT_TRANSLATE_NOOP("ReminderTypeList", "Every Sunday"),
};

}  // namespace

QStringList ReminderTypeTexts(const QDate& date, const QLocale& locale) {
  const QString onceFormat = QCoreApplication::translate(
      "ReminderTypeList", "dddd, MMMM d, yyyy", "Date format of a reminder due once (QLocale: dddd weekday, MMMM month)");
  const QString yearlyFormat = QCoreApplication::translate(
      "ReminderTypeList", "MMMM d", "Date format of a yearly reminder: the month and the day (QLocale's letters)");
  const char* const everyMonth = "Every Month on the %1";
  const QString monthly = QCoreApplication::translate("ReminderTypeList", "Every Month on the %1", "%1: the day of the month");
  // English writes the day with its ordinal ending ("the 11st", by the last
  // digit); a translation writes the day as its language does, around the
  // number alone.
  const QString day = QString::number(date.day());
  return {
      locale.toString(date, onceFormat),
      QCoreApplication::translate("ReminderTypeList", "Every Day"),
      QCoreApplication::translate("ReminderTypeList", "Every Weekday"),
      QCoreApplication::translate("ReminderTypeList", kEveryWeekday[date.dayOfWeek() - 1]),
      monthly.arg(monthly == QLatin1String(everyMonth) ? OrdinalSuffix(day) : day),
      QCoreApplication::translate("ReminderTypeList", "Every Year on %1").arg(locale.toString(date, yearlyFormat)),
  };
}

int ReminderTypeForText(const QStringList& entries, const QString& typed, int previous) {
  const QString wanted = typed.trimmed();
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].compare(wanted, Qt::CaseInsensitive) == 0) return i;
  return previous;
}

}  // namespace qp
