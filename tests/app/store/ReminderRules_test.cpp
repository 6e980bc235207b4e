// The reminder and expiry rules on their own: a schedule and a moment, no
// table. (ReminderScans_test runs the same rules on real tables.)
#include "app/store/ReminderRules.h"

#include <gtest/gtest.h>

namespace qp {
namespace {

// Local date and time to the minute; seconds are always zero here.
QDateTime At(int y, int m, int d, int h, int min) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

// Each schedule is {active, type, target date, time, date fired, time fired}. A once-only reminder
// is due on its date from its time on, unless it already fired for that same time. A firing
// recorded for 9:00 does not stop one set for 10:00. Monthly from 31 January does not fall back to
// 30 April. An unknown type (9) behaves as once-only, and an unreadable time as midnight.
TEST(ReminderRules, AReminderIsDueOnItsTargetDayFromItsTimeOnceForEachTime) {
  const QTime ten(10, 0);
  const struct {
    const char* name;
    ReminderSchedule reminder;
    QDateTime now;
    bool due;
  } cases[] = {
      {"inactive", {false, kReminderDaily, QDate(2026, 6, 1), ten, {}, {}}, At(2026, 6, 1, 11, 0), false},
      {"once, at its minute", {true, kReminderOnce, QDate(2026, 6, 1), ten, {}, {}}, At(2026, 6, 1, 10, 0), true},
      {"once, a minute early", {true, kReminderOnce, QDate(2026, 6, 1), ten, {}, {}}, At(2026, 6, 1, 9, 59), false},
      {"once, another day", {true, kReminderOnce, QDate(2026, 6, 2), ten, {}, {}}, At(2026, 6, 1, 11, 0), false},
      {"once, fired for this time", {true, kReminderOnce, QDate(2026, 6, 1), ten, QDate(2026, 6, 1), ten},
       At(2026, 6, 1, 11, 0), false},
      {"once, fired for an earlier time", {true, kReminderOnce, QDate(2026, 6, 1), ten, QDate(2026, 6, 1), QTime(9, 0)},
       At(2026, 6, 1, 11, 0), true},
      {"daily, fired yesterday", {true, kReminderDaily, QDate(2020, 1, 1), ten, QDate(2026, 5, 31), ten},
       At(2026, 6, 1, 10, 0), true},
      {"weekdays, on Sunday", {true, kReminderWeekdays, QDate(2026, 6, 1), ten, {}, {}}, At(2026, 6, 7, 10, 0), false},
      {"weekly, same weekday", {true, kReminderWeekly, QDate(2026, 5, 26), ten, {}, {}}, At(2026, 6, 2, 10, 0), true},
      {"monthly, other day", {true, kReminderMonthly, QDate(2026, 1, 31), ten, {}, {}}, At(2026, 4, 30, 10, 0), false},
      {"yearly, its day", {true, kReminderYearly, QDate(2020, 6, 1), ten, {}, {}}, At(2026, 6, 1, 10, 0), true},
      {"an unknown type acts as once", {true, 9, QDate(2026, 6, 1), ten, {}, {}}, At(2026, 6, 1, 10, 0), true},
      {"a time that cannot be read counts as midnight", {true, kReminderOnce, QDate(2026, 6, 1), QTime(), {}, {}},
       At(2026, 6, 1, 0, 0), true},
      // A blank date reads as 30 December 1899, a Saturday.
      {"weekly with a blank date, on a Saturday", {true, kReminderWeekly, QDate(), ten, {}, {}},
       At(2026, 6, 6, 10, 0), true},
      {"once with a blank date never comes", {true, kReminderOnce, QDate(), ten, {}, {}}, At(2026, 6, 6, 10, 0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsReminderDue(c.reminder, c.now), c.due);
  }
}

// The expiry date is given as table text YYYYMMDD. A blank one counts as long past, so a once-only
// expiry with it has already happened. Every-day expiry ignores the date: a 2030 date still
// expires on 1 June 2026 from noon on. Expiry is inclusive of its minute: 12:00 expires and 11:59
// does not.
TEST(ReminderRules, ANoteExpiresFromItsMomentOnOrEveryDay) {
  const QTime noon(12, 0);
  const struct {
    const char* name;
    ExpirySchedule expiry;
    QDateTime now;
    bool expired;
  } cases[] = {
      {"does not expire", {false, 1, "20260101", noon}, At(2026, 6, 1, 13, 0), false},
      {"once, its day before its time", {true, 1, "20260601", noon}, At(2026, 6, 1, 11, 59), false},
      {"once, its day at its time", {true, 1, "20260601", noon}, At(2026, 6, 1, 12, 0), true},
      {"once, a later day", {true, 1, "20260531", noon}, At(2026, 6, 1, 0, 0), true},
      {"once, an earlier day", {true, 1, "20260602", noon}, At(2026, 6, 1, 23, 0), false},
      {"once, a blank date is long past", {true, 1, "        ", noon}, At(2026, 6, 1, 0, 0), true},
      {"every day, before the time", {true, kExpiresEveryDay, "20300101", noon}, At(2026, 6, 1, 11, 0), false},
      {"every day, from the time on", {true, kExpiresEveryDay, "20300101", noon}, At(2026, 6, 1, 12, 30), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsNoteExpired(c.expiry, c.now), c.expired);
  }
}

}  // namespace
}  // namespace qp
