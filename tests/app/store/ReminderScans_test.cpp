// When reminders fall due and notes expire, and what the checks do about
// it, on real tables with the clock set by each case.
#include <QDateTime>

#include "app/store/NoteFuncs.h"
#include "app/store/NoteTable.h"
#include "app/store/ReminderRules.h"
#include "app/store/ReminderScans.h"
#include "app/store/WriteProtocol.h"
#include "tests/app/store_fixture.h"

namespace qp {
namespace {

// Takes seconds too, so a case can fall mid-minute, as 10:00:30 does.
QDateTime At(int y, int m, int d, int h, int min, int s = 0) { return QDateTime(QDate(y, m, d), QTime(h, min, s)); }

// Each test gets a fresh store holding one new note, note_. The helpers rewrite that note and read
// it back by its record number.
class ReminderChecksTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store_ = OpenStore();
    note_ = NewNote(*store_);
  }
  // The store closes its tables, as the program does, before the engine
  // is reset.
  void TearDown() override {
    store_.reset();
    StoreTest::TearDown();
  }
  // Gives the test note a reminder; `lastDate` invalid: it never fired.
  void SetReminder(int type, QDate date, QTime time, QDate lastDate = {}, QTime lastTime = {}) {
    note_.alarmActive = true;
    note_.alarmType = type;
    note_.alarmDate = date;
    note_.alarmTime = time;
    // The schedule goes through the store like any edit. The last-fired fields are then put
    // straight into the record under a lock, so each case starts from exactly the firing history
    // it names.
    ASSERT_EQ(store_->updateNote(note_, Showing::Shown), StoreResult::Done);
    xb::TXbDbf& notes = store_->notes();
    // The table must stand on the note's record before the locked rewrite puts fields into it.
    notes.Go(note_.recNo);
    ASSERT_EQ(RewriteWithLock(notes,
                              [&] {
                                // With no last date, TIMEALMACT is emptied and DATEALMACT cleared,
                                // which reads as never fired. Otherwise the time is stored in
                                // TimeToText form, such as "10:0".
                                notes.PutField("TIMEALMACT",
                                               lastDate.isValid() ? TimeToText(lastTime).toStdString() : "");
                                if (lastDate.isValid())
                                  notes.PutFieldStr("DATEALMACT", DateToTableText(lastDate));
                                else
                                  notes.FieldByName("DATEALMACT")->Clear();
                                return true;
                              }),
              WriteOutcome::Written);
  }
  // toTrash defaults to false, so an expired note stays among the notes unless a case asks
  // otherwise.
  void SetExpiry(int type, QDate date, QTime time, bool toTrash = false) {
    note_.expires = true;
    note_.expireType = type;
    note_.expireDate = date;
    note_.expireTime = time;
    note_.expireToTrash = toTrash;
    ASSERT_EQ(store_->updateNote(note_, Showing::Shown), StoreResult::Done);
  }
  // Reads the schedule from the stored record, not from note_, so each answer reflects what the
  // table holds.
  bool DueAt(const QDateTime& now) {
    store_->notes().Go(note_.recNo);
    return IsReminderDue(ReadReminderSchedule(store_->notes()), now);
  }
  bool ExpiredAt(const QDateTime& now) {
    store_->notes().Go(note_.recNo);
    return IsNoteExpired(ReadExpirySchedule(store_->notes()), now);
  }
  // Trimmed before comparing, so any padding of the stored field is ignored.
  std::string Field(const char* name) {
    store_->notes().Go(note_.recNo);
    return Trimmed(store_->notes().GetField(name));
  }
  // Callbacks that record what the checks asked of the windows.
  CheckCallbacks Recording(bool windowExists = true) {
    CheckCallbacks callbacks;
    callbacks.hideNoteWindow = [this, windowExists](int recNo) {
      hidden_.append(recNo);
      return windowExists;
    };
    callbacks.openAlarm = [this](const NoteRecord& note) { alarms_.append(note.caption); };
    return callbacks;
  }

  std::unique_ptr<XbNoteStore> store_;
  NoteRecord note_;
  QList<int> hidden_;
  QStringList alarms_;
};

// One table-backed reminder case, in the order SetReminder takes its arguments, plus the moment
// and the expected answer.
struct ReminderCase {
  const char* name;
  int type;
  QDate alarmDate;
  QTime alarmTime;
  QDate lastDate;
  QTime lastTime;
  QDateTime now;
  bool due;
};

// Every case overwrites the same note's schedule and history, so none depends on the one before.
// Monthly from 31 January is due on 31 May but not on 30 April or 28 February. Yearly from 29
// February 2024 is due on 29 February 2028 but not on 28 February or 1 March 2027.
TEST_F(ReminderChecksTest, EachReminderTypeIsDueOnItsOwnDaysOnly) {
  const QTime ten(10, 0);
  const ReminderCase cases[] = {
      {"once, today, at its minute", kReminderOnce, QDate(2026, 6, 1), ten, {}, {}, At(2026, 6, 1, 10, 0, 30), true},
      {"once, today, a minute early", kReminderOnce, QDate(2026, 6, 1), ten, {}, {}, At(2026, 6, 1, 9, 59), false},
      {"once, for yesterday", kReminderOnce, QDate(2026, 5, 31), ten, {}, {}, At(2026, 6, 1, 11, 0), false},
      {"once, for tomorrow", kReminderOnce, QDate(2026, 6, 2), ten, {}, {}, At(2026, 6, 1, 11, 0), false},
      {"once, fell due while not running, same day", kReminderOnce, QDate(2026, 6, 1), ten, {}, {},
       At(2026, 6, 1, 23, 59), true},
      {"once, already fired", kReminderOnce, QDate(2026, 6, 1), ten, QDate(2026, 6, 1), ten, At(2026, 6, 1, 10, 1),
       false},
      {"once, time changed after firing", kReminderOnce, QDate(2026, 6, 1), QTime(10, 5), QDate(2026, 6, 1), ten,
       At(2026, 6, 1, 10, 5), true},
      {"once, changed time not yet come", kReminderOnce, QDate(2026, 6, 1), QTime(10, 5), QDate(2026, 6, 1), ten,
       At(2026, 6, 1, 10, 4), false},
      {"daily, fired yesterday", kReminderDaily, QDate(2020, 1, 1), ten, QDate(2026, 5, 31), ten,
       At(2026, 6, 1, 10, 0), true},
      {"daily, fired today", kReminderDaily, QDate(2020, 1, 1), ten, QDate(2026, 6, 1), ten, At(2026, 6, 1, 18, 0),
       false},
      {"weekdays, on Friday, set on a Saturday", kReminderWeekdays, QDate(2026, 6, 6), ten, {}, {},
       At(2026, 6, 5, 10, 0), true},
      {"weekdays, on Saturday", kReminderWeekdays, QDate(2026, 6, 1), ten, {}, {}, At(2026, 6, 6, 10, 0), false},
      {"weekdays, on Sunday", kReminderWeekdays, QDate(2026, 6, 1), ten, {}, {}, At(2026, 6, 7, 10, 0), false},
      {"weekly, same weekday", kReminderWeekly, QDate(2026, 5, 26), ten, {}, {}, At(2026, 6, 2, 10, 0), true},
      {"weekly, other weekday", kReminderWeekly, QDate(2026, 5, 26), ten, {}, {}, At(2026, 6, 3, 10, 0), false},
      {"monthly on the 31st, in May", kReminderMonthly, QDate(2026, 1, 31), ten, {}, {}, At(2026, 5, 31, 10, 0),
       true},
      {"monthly on the 31st, end of April", kReminderMonthly, QDate(2026, 1, 31), ten, {}, {},
       At(2026, 4, 30, 10, 0), false},
      {"monthly on the 31st, end of February", kReminderMonthly, QDate(2026, 1, 31), ten, {}, {},
       At(2026, 2, 28, 10, 0), false},
      {"yearly on 29 February, leap year", kReminderYearly, QDate(2024, 2, 29), ten, {}, {},
       At(2028, 2, 29, 10, 0), true},
      {"yearly on 29 February, 28th of a common year", kReminderYearly, QDate(2024, 2, 29), ten, {}, {},
       At(2027, 2, 28, 10, 0), false},
      {"yearly on 29 February, 1 March of a common year", kReminderYearly, QDate(2024, 2, 29), ten, {}, {},
       At(2027, 3, 1, 10, 0), false},
      {"unknown type acts as once", 9, QDate(2026, 6, 1), ten, {}, {}, At(2026, 6, 1, 10, 0), true},
      {"unknown type, other day", 9, QDate(2026, 5, 1), ten, {}, {}, At(2026, 6, 1, 10, 0), false},
  };
  for (const ReminderCase& c : cases) {
    SetReminder(c.type, c.alarmDate, c.alarmTime, c.lastDate, c.lastTime);
    EXPECT_EQ(DueAt(c.now), c.due) << c.name;
  }
}

// 6 June 2026 is a Saturday and 5 June a Friday, so only the first is due for the weekly reminder.
TEST_F(ReminderChecksTest, AReminderWithoutAValidDateTakesDayZeroASaturday) {
  // The field starts blank: a once-only reminder never fires, a weekly one
  // fires on Saturdays.
  SetReminder(kReminderOnce, {}, QTime(10, 0));
  EXPECT_FALSE(DueAt(At(2026, 6, 6, 10, 0)));
  SetReminder(kReminderWeekly, {}, QTime(10, 0));
  EXPECT_TRUE(DueAt(At(2026, 6, 6, 10, 0)));
  EXPECT_FALSE(DueAt(At(2026, 6, 5, 10, 0)));
}

// Only the active flag is cleared after a daily schedule is stored, and that alone must stop it
// being due.
TEST_F(ReminderChecksTest, AnInactiveReminderIsNeverDue) {
  SetReminder(kReminderDaily, QDate(2026, 6, 1), QTime(10, 0));
  note_.alarmActive = false;
  ASSERT_EQ(store_->updateNote(note_, Showing::Shown), StoreResult::Done);
  EXPECT_FALSE(DueAt(At(2026, 6, 1, 12, 0)));
}

struct ExpiryCase {
  const char* name;
  int type;
  QDate date;
  QTime time;
  QDateTime now;
  bool expired;
};

// Once at 18:00 yesterday has expired by 8:00 today. Every day at 18:00 is measured against
// today's 18:00, so it has not expired at 8:00.
TEST_F(ReminderChecksTest, ANoteExpiresFromItsMomentOn) {
  const QTime noon(12, 0);
  const ExpiryCase cases[] = {
      {"once today, before noon", 1, QDate(2026, 6, 1), noon, At(2026, 6, 1, 11, 59, 59), false},
      {"once today, at noon", 1, QDate(2026, 6, 1), noon, At(2026, 6, 1, 12, 0), true},
      {"once yesterday, early today", 1, QDate(2026, 5, 31), QTime(18, 0), At(2026, 6, 1, 8, 0), true},
      {"once tomorrow", 1, QDate(2026, 6, 2), noon, At(2026, 6, 1, 23, 0), false},
      {"every day at 18:00, next morning", kExpiresEveryDay, QDate(2026, 5, 31), QTime(18, 0),
       At(2026, 6, 1, 8, 0), false},
      {"every day at 18:00, at 18:00", kExpiresEveryDay, QDate(2026, 5, 31), QTime(18, 0), At(2026, 6, 1, 18, 0),
       true},
  };
  for (const ExpiryCase& c : cases) {
    SetExpiry(c.type, c.date, c.time);
    EXPECT_EQ(ExpiredAt(c.now), c.expired) << c.name;
  }
  // Turning expiry off must hold even years later.
  note_.expires = false;
  ASSERT_EQ(store_->updateNote(note_, Showing::Shown), StoreResult::Done);
  EXPECT_FALSE(ExpiredAt(At(2030, 1, 1, 0, 0))) << "no expiry";
}

// A firing records the date and time it fired for in DATEALMACT and TIMEALMACT. That record keeps
// later checks on the same day quiet. Moving the time to 10:05 no longer matches the record, so it
// fires once more at 10:05.
TEST_F(ReminderChecksTest, AReminderFiresOnceAndAgainWhenItsTimeChanges) {
  note_.caption = "Call the bank";
  SetReminder(kReminderOnce, QDate(2026, 6, 1), QTime(10, 0));
  clock_.time = At(2026, 6, 1, 10, 0, 30);
  EXPECT_TRUE(store_->checkReminders(Recording()));
  EXPECT_EQ(alarms_, QStringList{"Call the bank"});
  EXPECT_EQ(TableTextToDate(store_->notes().GetFieldDate("DATEALMACT")), QDate(2026, 6, 1));
  // Stored in TimeToText form, hence "10:0" rather than "10:00".
  EXPECT_EQ(Field("TIMEALMACT"), "10:0");
  EXPECT_EQ(Field("ALARMACT"), "Y");  // firing leaves the reminder active

  // A minute later the reminder is still past its time today, but the recorded firing stops a
  // second alarm.
  clock_.time = At(2026, 6, 1, 10, 1, 30);
  EXPECT_TRUE(store_->checkReminders(Recording()));
  EXPECT_EQ(alarms_.size(), 1) << "fired twice";

  note_.alarmTime = QTime(10, 5);
  ASSERT_EQ(store_->updateNote(note_, Showing::Shown), StoreResult::Done);
  // 10:04:59 is still before the new time, so the count stays at one.
  clock_.time = At(2026, 6, 1, 10, 4, 59);
  store_->checkReminders(Recording());
  EXPECT_EQ(alarms_.size(), 1);
  clock_.time = At(2026, 6, 1, 10, 5);
  store_->checkReminders(Recording());
  EXPECT_EQ(alarms_.size(), 2);
}

// While another program holds the record lock the firing cannot be recorded, yet the alarm still
// opens. Once the lock is released, the next check alarms again and records it. The third check
// then sees the record and stays quiet.
TEST_F(ReminderChecksTest, AReminderWhoseNoteIsLockedStillAlarmsAndStaysDue) {
  SetReminder(kReminderOnce, QDate(2026, 6, 1), QTime(10, 0));
  clock_.time = At(2026, 6, 1, 10, 0);
  auto other = OtherProgramNotes(folder());
  other->Go(note_.recNo);
  ASSERT_TRUE(other->RLock());
  store_->checkReminders(Recording());
  EXPECT_EQ(alarms_.size(), 1);
  other->UnLock();
  store_->checkReminders(Recording());
  EXPECT_EQ(alarms_.size(), 2) << "the unrecorded firing must come again";
  store_->checkReminders(Recording());
  EXPECT_EQ(alarms_.size(), 2);
}

// At start-up no window callback may run. The store writes SHOWING=N itself and keeps EXPIRES=Y,
// so the note drops out of showingNotes.
TEST_F(ReminderChecksTest, AtStartUpAnExpiredNoteIsStoredHiddenWithoutAnyWindow) {
  SetExpiry(1, QDate(2026, 5, 31), QTime(18, 0));
  clock_.time = At(2026, 6, 1, 8, 0);
  EXPECT_TRUE(store_->checkExpiredNotes(ExpiryCheck::StartUp, Recording()));
  EXPECT_TRUE(hidden_.isEmpty()) << "no window may be asked at start-up";
  EXPECT_EQ(Field("SHOWING"), "N");
  EXPECT_EQ(Field("EXPIRES"), "Y");
  EXPECT_TRUE(store_->showingNotes().isEmpty());
}

// No callbacks are passed. The note leaves the notes table, so readNote finds nothing at its
// record, and its copy in the trash is stored hidden.
TEST_F(ReminderChecksTest, AnExpiredNoteMarkedForTheTrashMovesThere) {
  note_.caption = "Old news";
  SetExpiry(1, QDate(2026, 5, 31), QTime(18, 0), /*toTrash=*/true);
  clock_.time = At(2026, 6, 1, 8, 0);
  EXPECT_TRUE(store_->checkExpiredNotes(ExpiryCheck::StartUp, {}));
  EXPECT_FALSE(store_->readNote(note_.recNo).has_value());
  store_->trash().GoTop();
  ASSERT_FALSE(store_->trash().IsEOF());
  EXPECT_EQ(Trimmed(store_->trash().GetField("DESC")), "Old news");
  EXPECT_EQ(store_->trash().GetField("SHOWING"), "N");
}

// From the timer the store first asks the note's window to hide it. Only when hideNoteWindow
// answers false does it write SHOWING=N itself. At 11:59 nothing has expired, so no window is
// asked.
TEST_F(ReminderChecksTest, FromTheTimerTheNotesWindowHidesItAndAShownAgainNoteIsHiddenAgain) {
  SetExpiry(1, QDate(2026, 6, 1), QTime(12, 0));
  clock_.time = At(2026, 6, 1, 11, 59);
  store_->checkExpiredNotes(ExpiryCheck::Timer, Recording());
  EXPECT_TRUE(hidden_.isEmpty());
  clock_.time = At(2026, 6, 1, 12, 0);
  store_->checkExpiredNotes(ExpiryCheck::Timer, Recording());
  // Asked by record number: HANDLE is whichever copy's window id on the
  // folder wrote it last.
  EXPECT_EQ(hidden_, QList<int>{note_.recNo});
  // Without a window of that note the store marks the note hidden itself.
  clock_.time = At(2026, 6, 1, 12, 10);
  store_->checkExpiredNotes(ExpiryCheck::Timer, Recording(/*windowExists=*/false));
  EXPECT_EQ(hidden_.size(), 2);
  EXPECT_EQ(Field("SHOWING"), "N");
  // Shown again through the manager, it is hidden again at the next check.
  ASSERT_EQ(store_->updateNote(note_, Showing::Shown), StoreResult::Done);
  clock_.time = At(2026, 6, 1, 12, 11);
  store_->checkExpiredNotes(ExpiryCheck::Timer, Recording(false));
  EXPECT_EQ(Field("SHOWING"), "N");
}

struct ExpiredListingCase {
  const char* name;
  Showing showing;
  bool toTrash;
  bool listed;
};

// ExpiredNotes lists an expired note only if a check would still change something, either hiding a
// shown note or moving one to the trash. A hidden note that stays among the notes is left out.
TEST_F(ReminderChecksTest, AnExpiredNoteIsListedOnlyWhileSomethingIsLeftToDo) {
  const ExpiredListingCase cases[] = {
      {"showing, stays among the notes", Showing::Shown, false, true},
      {"showing, goes to the trash", Showing::Shown, true, true},
      {"hidden, goes to the trash (the trash was locked)", Showing::Hidden, true, true},
      {"hidden, stays among the notes: nothing left to do", Showing::Hidden, false, false},
  };
  const QDateTime now = At(2026, 6, 1, 8, 0);
  for (const ExpiredListingCase& c : cases) {
    note_.expires = true;
    note_.expireType = 1;
    note_.expireDate = QDate(2026, 5, 31);
    note_.expireTime = QTime(18, 0);
    note_.expireToTrash = c.toTrash;
    ASSERT_EQ(store_->updateNote(note_, c.showing), StoreResult::Done) << c.name;
    EXPECT_EQ(ExpiredNotes(store_->notes(), now).contains(note_.recNo), c.listed) << c.name;
  }
  // Kept hidden, it stays so through the checks, and shown again it is
  // hidden again.
  clock_.time = now;
  // The loop left the note hidden and not bound for the trash, so the timer check must ask no
  // window and keep it hidden.
  EXPECT_TRUE(store_->checkExpiredNotes(ExpiryCheck::Timer, Recording(/*windowExists=*/false)));
  EXPECT_EQ(Field("SHOWING"), "N");
  EXPECT_TRUE(hidden_.isEmpty()) << "no window may be asked to hide a note already hidden";
  ASSERT_EQ(store_->updateNote(note_, Showing::Shown), StoreResult::Done);
  // Shown again, it is listed once more, and its window is asked by record number exactly once.
  EXPECT_TRUE(store_->checkExpiredNotes(ExpiryCheck::Timer, Recording(false)));
  EXPECT_EQ(Field("SHOWING"), "N");
  EXPECT_EQ(hidden_, QList<int>{note_.recNo});
}

// The checks walk the notes table, yet afterwards the tag the caller set, BOARD here, must still
// be current. At 10:00 the daily reminder is due and the every-day 9:00 expiry has passed, so each
// callback runs once.
TEST_F(ReminderChecksTest, ChecksLeaveTheCurrentIndexTagAsTheyFoundIt) {
  SetReminder(kReminderDaily, QDate(2026, 6, 1), QTime(10, 0));
  SetExpiry(kExpiresEveryDay, QDate(2026, 6, 1), QTime(9, 0));
  store_->notes().SetOrderToTag("BOARD");
  clock_.time = At(2026, 6, 1, 10, 0);
  store_->checkExpiredNotes(ExpiryCheck::Timer, Recording());
  store_->checkReminders(Recording());
  EXPECT_EQ(store_->notes().CurrentTag(), "BOARD");
  EXPECT_EQ(alarms_.size(), 1);
  EXPECT_EQ(hidden_.size(), 1);
}

}  // namespace
}  // namespace qp
