// The note properties dialog through its controls: the reminder type list,
// the enabling rules, the font and colour choices, filling and taking the
// values back; and through a note window, what OK and Cancel store.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTest>

#include "app/ui/NoteProps.h"
#include "richtext/RichEdit.h"
#include "tests/app/controller_fixture.h"

namespace qp {
namespace {

class NotePropsTest : public ::testing::Test {
 protected:
  // The reminder list spells out weekday and month names and ordinals, so the locale is fixed to
  // US English here and put back to C afterwards, leaving other tests unaffected.
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
  // Every field is set away from its default so that a round trip through fill() and values()
  // shows each one. The reminder is type 3 on Tuesday 2 June 2026, and expiry type 2 is the one
  // shown by the every-day radio button.
  static NoteRecord Note() {
    NoteRecord n;
    n.caption = "Dentist";
    n.rtf = "{\\rtf1 Tuesday at ten}";
    n.color = 0x00CCFFCC;
    n.stayOnTop = true;
    // The created date is a plain string, and LblDateCreated shows it exactly as given.
    n.created = "6/1/2026";
    n.alarmActive = true;
    n.alarmType = 3;
    n.alarmDate = QDate(2026, 6, 2);
    n.alarmTime = QTime(10, 0);
    n.expires = true;
    n.expireType = 2;
    n.expireDate = QDate(2026, 6, 9);
    n.expireTime = QTime(18, 30);
    n.expireToTrash = false;
    n.capFontName = "Sans Serif";
    n.capFontSize = 9;
    n.capFontColor = 0x00800000;
    return n;
  }
  // Reads the reminder type combo's entries in list order.
  QStringList Types() {
    QStringList texts;
    for (int i = 0; i < type_->count(); ++i) texts.append(type_->itemText(i));
    return texts;
  }

  FakeHelp help_;
  FakePickers pickers_;
  // Members are built in declaration order, so help_ and pickers_ exist before the dialog takes
  // them. The two Child lookups below run only after dialog_ is built.
  TFrmNoteProps dialog_{help_, pickers_};
  QComboBox* type_ = Child<QComboBox>(&dialog_, "CmBxReminderType");
  QCalendarWidget* calendar_ = Child<QCalendarWidget>(&dialog_, "MonthCalendar1");
};

// The first entry is the chosen day written out in full. The others repeat daily, on weekdays, on
// that weekday, on that day of the month with its ordinal (3 gives "3rd", 22 gives "22nd", 11
// gives "11th"), and yearly.
TEST_F(NotePropsTest, TheReminderTypeListFollowsTheCalendarAndKeepsItsChoice) {
  dialog_.fill(Note());
  const struct {
    QDate date;
    QStringList texts;
  } cases[] = {
      {QDate(2024, 3, 11),
       {"Monday, March 11, 2024", "Every Day", "Every Weekday", "Every Monday", "Every Month on the 11th",
        "Every Year on March 11"}},
      {QDate(2024, 3, 3),
       {"Sunday, March 3, 2024", "Every Day", "Every Weekday", "Every Sunday", "Every Month on the 3rd",
        "Every Year on March 3"}},
      {QDate(2025, 2, 20),
       {"Thursday, February 20, 2025", "Every Day", "Every Weekday", "Every Thursday", "Every Month on the 20th",
        "Every Year on February 20"}},
      {QDate(2025, 8, 22),
       {"Friday, August 22, 2025", "Every Day", "Every Weekday", "Every Friday", "Every Month on the 22nd",
        "Every Year on August 22"}},
  };
  for (const auto& c : cases) {
    // setSelectedDate emits the calendar's selectionChanged, and the dialog rebuilds the type list
    // from that signal.
    calendar_->setSelectedDate(c.date);  // as a click in the calendar does
    EXPECT_EQ(Types(), c.texts) << c.date.toString().toStdString();
    // fill() chose type 3, and rebuilding the list for a new date must keep index 3 selected.
    EXPECT_EQ(type_->currentIndex(), 3) << "the chosen type stays chosen";
  }
}

// The table encodes three rules. The reminder controls follow "active" alone. The expiry controls
// follow "not never". The expiry date also needs "once": for example, active with once unchecked
// leaves the date off while the other expiry controls stay on.
TEST_F(NotePropsTest, TheControlsAreEnabledAsTheChecksSay) {
  dialog_.fill(Note());
  auto* active = Child<QCheckBox>(&dialog_, "CkBxReminderIsActive");
  auto* never = Child<QCheckBox>(&dialog_, "CkBxNeverExpires");
  auto* once = Child<QRadioButton>(&dialog_, "RbExpiresOnce");
  auto* everyDay = Child<QRadioButton>(&dialog_, "RbExpiresEveryday");
  QWidget* reminderControls[] = {type_, calendar_, Child<QTimeEdit>(&dialog_, "EdReminderTime")};
  QWidget* expiryControls[] = {once, everyDay, Child<QTimeEdit>(&dialog_, "EdExpireTime"),
                               Child<QCheckBox>(&dialog_, "CkBxMoveToTrash")};
  auto* date = Child<QDateEdit>(&dialog_, "EdExpireDate");
  const struct {
    bool active, never, once;
    bool reminderOn, expiryOn, dateOn;
  } cases[] = {
      {true, false, true, true, true, true},   {false, false, true, false, true, true},
      {true, false, false, true, true, false}, {true, true, true, true, false, false},
      {false, true, false, false, false, false},
  };
  for (const auto& c : cases) {
    active->setChecked(c.active);
    never->setChecked(c.never);
    (c.once ? once : everyDay)->setChecked(true);
    for (QWidget* w : reminderControls) EXPECT_EQ(w->isEnabled(), c.reminderOn) << w->objectName().toStdString();
    for (QWidget* w : expiryControls) EXPECT_EQ(w->isEnabled(), c.expiryOn) << w->objectName().toStdString();
    EXPECT_EQ(date->isEnabled(), c.dateOn) << c.active << c.never << c.once;
  }
}

// The first half checks that untouched controls give back what fill() put in. The second half
// changes each control and reads the new values.
TEST_F(NotePropsTest, WhatItIsFilledWithComesBackUnlessAControlChangedIt) {
  const NoteRecord note = Note();
  dialog_.fill(note);
  EXPECT_EQ(Child<QLabel>(&dialog_, "LblDateCreated")->text(), "6/1/2026");
  EXPECT_TRUE(Child<QCheckBox>(&dialog_, "CkBxShowing")->isChecked());
  EXPECT_TRUE(Child<QRadioButton>(&dialog_, "RbExpiresEveryday")->isChecked());
  // values() is given the note the dialog was filled from.
  NoteRecord back = dialog_.values(note);
  EXPECT_EQ(back.caption, note.caption);
  EXPECT_EQ(back.color, note.color);
  EXPECT_EQ(back.stayOnTop, true);
  EXPECT_EQ(back.alarmType, 3);
  EXPECT_EQ(back.alarmDate, note.alarmDate);
  EXPECT_EQ(back.alarmTime, note.alarmTime);
  EXPECT_EQ(back.expires, true);
  EXPECT_EQ(back.expireType, 2);
  EXPECT_EQ(back.expireDate, note.expireDate);
  EXPECT_EQ(back.expireTime, note.expireTime);
  EXPECT_EQ(back.expireToTrash, false);
  EXPECT_EQ(back.capFontName, "Sans Serif");
  EXPECT_EQ(back.capFontSize, 9);
  EXPECT_EQ(back.capFontColor, note.capFontColor);
  EXPECT_TRUE(Child<RichEdit>(&dialog_, "RichEditProp")->toPlainText() == "Tuesday at ten");

  Child<QLineEdit>(&dialog_, "EdDescription")->setText("Dentist moved");
  Child<QCheckBox>(&dialog_, "CkBxStayOnTop")->setChecked(false);
  Child<QCheckBox>(&dialog_, "CkBxNeverExpires")->setChecked(true);
  Child<QCheckBox>(&dialog_, "CkBxShowing")->setChecked(false);
  calendar_->setSelectedDate(QDate(2026, 6, 5));
  // Index 0 is the written-out date entry, so the type becomes 0. In these tests the list index
  // and the stored code are the same number (0, 1, 3).
  type_->setCurrentIndex(0);
  Child<QTimeEdit>(&dialog_, "EdReminderTime")->setTime(QTime(14, 45));
  Child<QRadioButton>(&dialog_, "RbExpiresOnce")->setChecked(true);
  back = dialog_.values(note);
  EXPECT_EQ(back.caption, "Dentist moved");
  EXPECT_FALSE(back.stayOnTop);
  EXPECT_FALSE(back.expires);
  // Checking RbExpiresOnce below gives expiry type 1, and type 1 is kept even though Never expires
  // turns expires off.
  EXPECT_EQ(back.expireType, 1);
  EXPECT_EQ(back.alarmType, 0);
  EXPECT_EQ(back.alarmDate, QDate(2026, 6, 5));
  EXPECT_EQ(back.alarmTime, QTime(14, 45));
  // Showing comes from showing(), not from the returned record.
  EXPECT_FALSE(dialog_.showing());
}

// Typed text counts when it names an entry, ignoring case and outer spaces. "every month on the
// 2nd" gives 4 because the note's date is the 2nd. Text that names no entry, such as an empty
// string or "7", leaves the filled type 3.
TEST_F(NotePropsTest, ATypedReminderTypeCountsOnlyWhenItNamesAnEntry) {
  const struct {
    const char* typed;
    int type;
  } cases[] = {
      {"Every Weekday", 2}, {"  every day ", 1}, {"every month on the 2nd", 4}, {"Every other Tuesday", 3},
      {"", 3},              {"7", 3},
  };
  for (const auto& c : cases) {
    dialog_.fill(Note());  // type 3, for the 2nd of June
    type_->setEditText(c.typed);
    EXPECT_EQ(dialog_.values(Note()).alarmType, c.type) << c.typed;
  }
  // A stored code the list does not hold stays when nothing is chosen.
  NoteRecord odd = Note();
  // 8 is past the six entries (0 to 5), so fill() selects nothing and values() keeps the stored
  // code.
  odd.alarmType = 8;
  dialog_.fill(odd);
  EXPECT_EQ(type_->currentIndex(), -1);
  EXPECT_EQ(dialog_.values(odd).alarmType, 8);
}

// The pickers answer in turn from their queues, and nullopt stands for a cancelled picker. The
// fonts are the bold 20 point Serif, then a cancel. The colours are red for the note, a cancel,
// then blue for the caption.
TEST_F(NotePropsTest, FontAndColourChoicesReachTheValuesAndCancelKeepsThem) {
  dialog_.fill(Note());
  QFont big("Serif", 20);
  big.setBold(true);
  pickers_.fonts = {big, std::nullopt};
  pickers_.colors = {QColor(255, 0, 0), std::nullopt, QColor(0, 0, 255)};
  auto click = [this](const char* name) { Child<QPushButton>(&dialog_, name)->click(); };
  click("Button2");  // font: sizes stay within 6..12, without style
  // The font dialog opens on the stored caption size of 9.
  EXPECT_EQ(pickers_.fontAskedWith.back().pointSize(), 9);
  click("Button2");  // cancelled
  click("Button1");  // note colour: red
  click("Button1");  // cancelled
  click("BtnCaptionColor");
  const NoteRecord back = dialog_.values(Note());
  EXPECT_EQ(back.capFontName, "Serif");
  // The chosen 20 points come back clamped to the upper limit of 12, and the family is kept.
  EXPECT_EQ(back.capFontSize, 12);
  // Colours are stored with red in the low byte: red (255,0,0) gives 0x000000FF, and the caption's
  // blue gives 0x00FF0000.
  EXPECT_EQ(back.color, 0x000000FFu);
  EXPECT_EQ(back.capFontColor, 0x00FF0000u);
  // The second note-colour request opens on red, the first choice, because its own answer was a
  // cancel.
  EXPECT_EQ(pickers_.colorAskedWith[1], QColor(255, 0, 0)) << "the dialog opens on the colour shown";
}

// Runs the dialog from a live note window, so that OK and Cancel reach the store through the
// controller.
class NotePropsWindowTest : public ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    ControllerTest::TearDown();
  }
  // Runs `answer` on the dialog once it is up, then triggers `item` of the
  // note's Options menu.
  void WithDialog(TFrmNote* note, const char* item, std::function<void(TFrmNoteProps*)> answer) {
    // The Options menu item opens the dialog modally, so trigger() returns only after it closes. A
    // zero timer queued first runs inside that modal loop and finds the dialog. answered shows it
    // did run, which makes the reference captures valid.
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TFrmNoteProps*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      answer(dialog);
      answered = true;
    });
    note->optionsMenu()->findChild<QAction*>(item)->trigger();
    EXPECT_TRUE(answered);
  }
};

// Set Reminder opens on page 2. The record is read straight after OK with no other step, so OK
// must already have stored it.
TEST_F(NotePropsWindowTest, SetReminderOpensOnItsPageAndOkStoresTheReminderAtOnce) {
  const NoteRecord stored = Stored("Call Ann", QRect(10, 10, 180, 160), true);
  Start();
  TFrmNote* note = OnlyNote();
  WithDialog(note, "SetReminder1", [](TFrmNoteProps* dialog) {
    EXPECT_EQ(dialog->findChild<QTabWidget*>()->currentIndex(), 2);
    Child<QCheckBox>(dialog, "CkBxReminderIsActive")->setChecked(true);
    Child<QCalendarWidget>(dialog, "MonthCalendar1")->setSelectedDate(QDate(2026, 6, 1));
    Child<QComboBox>(dialog, "CmBxReminderType")->setCurrentIndex(1);
    Child<QTimeEdit>(dialog, "EdReminderTime")->setTime(QTime(9, 6));
    Child<QLineEdit>(dialog, "EdDescription")->setText("Call Ann back");
    dialog->accept();
  });
  const NoteRecord record = Record(stored.recNo);
  EXPECT_TRUE(record.alarmActive);
  EXPECT_EQ(record.alarmType, 1);
  EXPECT_EQ(record.alarmTime, QTime(9, 6));
  EXPECT_EQ(record.caption, "Call Ann back");
  EXPECT_EQ(note->caption(), "Call Ann back");
  // The next check fires it.
  clock_.time = QDateTime(QDate(2026, 6, 1), QTime(9, 6, 10));
  controller_->timerCheckTimer();
  EXPECT_EQ(alarms_.captions, QStringList{"Call Ann back"});
}

// Cancel must leave both the window's text and the stored RTF alone. OK with Showing unchecked
// stores the dialog's text and closes the window.
TEST_F(NotePropsWindowTest, CancelChangesNothingAndAnUncheckedShowingHidesTheNote) {
  const NoteRecord stored = Stored("Keep me", QRect(10, 10, 180, 160), true);
  Start();
  TFrmNote* note = OnlyNote();
  WithDialog(note, "NoteProperties1", [](TFrmNoteProps* dialog) {
    EXPECT_EQ(dialog->findChild<QTabWidget*>()->currentIndex(), 0);
    Child<RichEdit>(dialog, "RichEditProp")->setPlainText("Edited in the dialog");
    dialog->reject();
  });
  EXPECT_EQ(note->plainText(), "Keep me");
  EXPECT_EQ(Record(stored.recNo).rtf, stored.rtf);

  WithDialog(note, "NoteProperties1", [](TFrmNoteProps* dialog) {
    Child<RichEdit>(dialog, "RichEditProp")->setPlainText("Hidden with this text");
    Child<QCheckBox>(dialog, "CkBxShowing")->setChecked(false);
    dialog->accept();
  });
  // Lets the closed window go before the list of windows is checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(controller_->noteWindows().isEmpty());
  const NoteRecord record = Record(stored.recNo);
  EXPECT_FALSE(record.showing);
  EXPECT_TRUE(QString::fromUtf8(record.rtf).contains("Hidden with this text"));
}

}  // namespace
}  // namespace qp
