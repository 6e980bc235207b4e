#pragma once
// When a note's reminder is due and when a note has expired: pure rules
// over the schedule a note record holds (NoteTable reads it) and a moment
// the caller gives (the program's clock), so every rule can be tested at
// any date and time without a table.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace qp {

// Reminder types as ALARMTYPE stores them; any other value acts as Once.
enum ReminderType {
  kReminderOnce = 0,
  kReminderDaily = 1,
  kReminderWeekdays = 2,
  kReminderWeekly = 3,
  kReminderMonthly = 4,
  kReminderYearly = 5,
};
// EXPIRETYPE of a note that expires every day; any other value expires once.
inline constexpr int kExpiresEveryDay = 2;

struct ReminderSchedule {
  bool active = false;         // ALARMACT
  int type = kReminderOnce;    // ALARMTYPE
  QDate date;                  // ALARMDATE; invalid when blank or impossible
  QTime time;                  // ALARMTIME; invalid when it cannot be read
  QDate lastDate;              // DATEALMACT: the target date it last fired for
  QTime lastTime;              // TIMEALMACT: the reminder time it fired for
};

struct ExpirySchedule {
  bool expires = false;  // EXPIRES
  int type = 1;          // EXPIRETYPE
  // EXPIREDATE as its "YYYYMMDD" key, compared as text: a blank date sorts
  // before every day and so counts as long past.
  QString dateKey;
  QTime time;  // EXPIRETIME; invalid when it cannot be read
};

// True when the note expires and its moment has come: every day from its
// time on, or from its time of its date on and every later day.
bool IsNoteExpired(const ExpirySchedule& expiry, const QDateTime& now);

// True when the reminder is active, today is its target date, its time has
// come and it has not yet fired for this target date and this time.
bool IsReminderDue(const ReminderSchedule& reminder, const QDateTime& now);

}  // namespace qp
