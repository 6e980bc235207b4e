#include "app/store/ReminderRules.h"

namespace qp {

namespace {

// A date that cannot be read counts as day 0 of the date arithmetic, 30
// December 1899, so repeating reminders still compare against a real
// weekday, day and month.
QDate OrDayZero(const QDate& date) { return date.isValid() ? date : QDate(1899, 12, 30); }

// A time that cannot be read counts as midnight, so it never silences a
// reminder for good.
bool TimeHasCome(const QTime& now, const QTime& at) { return !at.isValid() || now >= at; }

// The day a reminder of `type` aims at when checked on `today`, or an
// invalid date when it is not meant for today at all.
QDate TargetDate(int type, const QDate& alarmDate, const QDate& today) {
  switch (type) {
    case kReminderDaily: return today;
    case kReminderWeekdays: return today.dayOfWeek() >= Qt::Saturday ? QDate() : today;
    case kReminderWeekly: return alarmDate.dayOfWeek() == today.dayOfWeek() ? today : QDate();
    case kReminderMonthly: return alarmDate.day() == today.day() ? today : QDate();
    case kReminderYearly:
      return alarmDate.month() == today.month() && alarmDate.day() == today.day() ? today : QDate();
    case kReminderOnce:
    default: return alarmDate;
  }
}

}  // namespace

bool IsNoteExpired(const ExpirySchedule& expiry, const QDateTime& now) {
  if (!expiry.expires) return false;
  if (expiry.type == kExpiresEveryDay) return TimeHasCome(now.time(), expiry.time);
  const QString todayKey = now.date().toString("yyyyMMdd");
  if (expiry.dateKey < todayKey) return true;
  if (expiry.dateKey == todayKey) return TimeHasCome(now.time(), expiry.time);
  return false;
}

bool IsReminderDue(const ReminderSchedule& reminder, const QDateTime& now) {
  if (!reminder.active) return false;
  const QDate today = now.date();
  const QDate target = TargetDate(reminder.type, OrDayZero(reminder.date), today);
  if (target != today) return false;
  if (!TimeHasCome(now.time(), reminder.time)) return false;
  // It fires once per target date and reminder time: a new time on the
  // same day makes it due again.
  return reminder.lastDate != target || reminder.lastTime != reminder.time;
}

}  // namespace qp
