// The alarm window through its controls: where it appears, its sound and
// replays, snoozing, its buttons' layout, and two alarms at once.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLibrary>
#include <QTest>

#include "app/ui/Alarm.h"

namespace qp {
namespace {

// Records each file passed to play instead of playing it, so the tests count rings with
// played.size() and check which file was asked for.
class CountingSound : public Sound {
 public:
  void play(const QString& file) override { played.append(file); }
  QStringList played;
};

// SetUp writes an empty Reminder.wav and points the preferences at it, so the sound file exists;
// WithoutRepeatsOrSoundItRingsOnceOrNever shows that a file that does not exist is never handed to
// the sound.
class AlarmWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    preferences_.soundFile = folder_.filePath("Reminder.wav");
    QFile wave(preferences_.soundFile);
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
  }
  // The window is made with new and no parent, so the caller owns it: a unique_ptr where it stays
  // open, or a QPointer where Ok or Return ends with the window deleting itself.
  TFrmAlarm* Open(const QString& caption = "Dentist") {
    NoteRecord note;
    note.caption = caption;
    auto* alarm = new TFrmAlarm(note, preferences_, sound_);
    alarm->show();
    return alarm;
  }
  // Invoking the timeout signal by name emits it at once on this thread, so the alarm's slot runs
  // without waiting out minutes of interval.
  static void Fire(QTimer& timer) { QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection); }
  static QPushButton* Button(QWidget* alarm, const char* name) { return alarm->findChild<QPushButton*>(name); }

  QTemporaryDir folder_;
  Preferences preferences_;
  CountingSound sound_;
};

// Positions 0 to 3 are corners: the right x is 1024 - 300 = 724 and the bottom y is 768 - 250 =
// 518. Position 4 and the out-of-range 9 both give the usual place, (207, 195). On the second
// screen, corner 3 is 1024 + 1280 - 300 = 2004 and 1024 - 250 = 774.
TEST_F(AlarmWindowTest, ItGoesToTheChosenCornerOrItsUsualPlace) {
  const QRect screen(0, 0, 1024, 768);
  const QSize window(300, 250);
  const struct {
    int position;
    QPoint at;
  } cases[] = {{0, {0, 0}}, {1, {724, 0}}, {2, {0, 518}}, {3, {724, 518}}, {4, {207, 195}}, {9, {207, 195}}};
  for (const auto& c : cases) EXPECT_EQ(TFrmAlarm::placeFor(c.position, screen, window), c.at) << c.position;
  // On a second screen the corner is that screen's.
  EXPECT_EQ(TFrmAlarm::placeFor(3, QRect(1024, 0, 1280, 1024), window), QPoint(2004, 774));
}

// The usual place (207, 195) would overflow a 400 x 300 screen, so it is pulled in to 400 - 253 =
// 147 and 300 - 230 = 70. A window larger than its screen keeps the screen's top-left. A screen
// starting at x = -1280 puts corner 1 at -1280 + 1280 - 300 = -300. On the offset screen the usual
// place becomes 1024 + 207 = 1231 and 100 + 195 = 295.
TEST_F(AlarmWindowTest, ItStaysOnTheScreenWhateverItsSize) {
  const struct {
    int position;
    QRect screen;
    QSize window;
    QPoint at;
  } cases[] = {
      {4, QRect(0, 0, 400, 300), QSize(253, 230), {147, 70}},       // the usual place moves in
      {3, QRect(0, 0, 200, 150), QSize(253, 230), {0, 0}},          // larger than the screen
      {1, QRect(-1280, 0, 1280, 1024), QSize(300, 250), {-300, 0}},  // a screen left of the primary
      {4, QRect(1024, 100, 800, 600), QSize(300, 250), {1231, 295}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TFrmAlarm::placeFor(c.position, c.screen, c.window), c.at) << c.position << " " << c.screen.width();
}

// A note on screen, one far off any screen, and a null geometry all give the primary screen's
// top-left for corner 0. The window is never shown here, so its place is already set when
// construction ends.
TEST_F(AlarmWindowTest, ItOpensOnTheNotesScreenOrThePrimaryOne) {
  const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
  preferences_.reminderPosition = 0;
  for (QRect noteGeometry : {QRect(50, 60, 200, 180), QRect(-9000, -9000, 200, 180), QRect()}) {
    NoteRecord note;
    note.geometry = noteGeometry;
    TFrmAlarm alarm(note, preferences_, sound_);
    EXPECT_EQ(alarm.pos(), primary.topLeft()) << noteGeometry.x();
  }
}

// Snooze and Ok once lay under a bottom panel: the window, frame and
// buttons included, lies in its corner of the screen's free area.
TEST_F(AlarmWindowTest, InEveryCornerTheWholeWindowIsOnTheFreeArea) {
  const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
  for (int position : {0, 1, 2, 3}) {
    SCOPED_TRACE(position);
    preferences_.reminderPosition = position;
    std::unique_ptr<TFrmAlarm> alarm(Open());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alarm.get()));
    QTest::qWait(0);  // the frame is known once the window shows
    const QRect outer = alarm->frameGeometry();
    EXPECT_TRUE(free.contains(outer)) << outer.x() << "," << outer.y();
    // Each corner pins exactly two edges to the free area: 0 top-left, 1 top-right, 2 bottom-left,
    // 3 bottom-right. The other two edges must not touch.
    EXPECT_EQ(outer.left() == free.left(), position == 0 || position == 2);
    EXPECT_EQ(outer.right() == free.right(), position == 1 || position == 3);
    EXPECT_EQ(outer.top() == free.top(), position == 0 || position == 1);
    EXPECT_EQ(outer.bottom() == free.bottom(), position == 2 || position == 3);
  }
}

// Return answers Ok, Escape snoozes: neither loses the reminder by mistake.
TEST_F(AlarmWindowTest, ReturnPressesOkAndEscapeSnoozes) {
  // Escape only hides the window and starts the snooze. Firing the snooze brings it back. Return
  // then closes the window, and its deletion is deferred, so the test waits for the QPointer to
  // clear.
  QPointer<TFrmAlarm> alarm(Open());
  QTest::keyClick(alarm, Qt::Key_Escape);
  EXPECT_FALSE(alarm->isVisible());
  EXPECT_TRUE(alarm->snoozeTimer().isActive());
  Fire(alarm->snoozeTimer());
  ASSERT_TRUE(alarm->isVisible());
  QTest::keyClick(alarm, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return alarm.isNull(); }, 2000));
}

// Intervals are read as minutes: 3 gives 3 x 60000 ms. A negative or zero repeat gives no replays.
// A snooze below one minute becomes 60000 ms. 100000 minutes would overflow an int of
// milliseconds, so both timers stop at 2147483647.
TEST_F(AlarmWindowTest, IntervalsFromAHandEditedConfigurationNeverRingWithoutPause) {
  const struct {
    int repeat, snooze;
    bool replays;
    int replayMs, snoozeMs;
  } cases[] = {
      {-1, 0, false, 0, 60000},
      {3, -5, true, 3 * 60000, 60000},
      {100000, 100000, true, 2147483647, 2147483647},
  };
  for (const auto& c : cases) {
    preferences_.repeatInterval = c.repeat;
    preferences_.snoozeInterval = c.snooze;
    std::unique_ptr<TFrmAlarm> alarm(Open());
    EXPECT_EQ(alarm->replayTimer().isActive(), c.replays) << c.repeat;
    if (c.replays) EXPECT_EQ(alarm->replayTimer().interval(), c.replayMs) << c.repeat;
    EXPECT_EQ(alarm->snoozeTimer().interval(), c.snoozeMs) << c.snooze;
  }
}

// Default preferences replay every 10 minutes. Showing the window rings once, and each replay
// rings once more.
TEST_F(AlarmWindowTest, ItRingsWhenShownAndAgainAtEachReplay) {
  std::unique_ptr<TFrmAlarm> alarm(Open());
  EXPECT_EQ(sound_.played, QStringList{preferences_.soundFile});
  EXPECT_TRUE(alarm->replayTimer().isActive());
  EXPECT_EQ(alarm->replayTimer().interval(), 10 * 60000);
  Fire(alarm->replayTimer());
  EXPECT_EQ(sound_.played.size(), 2);
}

// All three windows stay alive and sound_ counts across them, so the count stays at the single
// ring from the first. Neither the silent window nor the one with a missing file adds to it.
TEST_F(AlarmWindowTest, WithoutRepeatsOrSoundItRingsOnceOrNever) {
  preferences_.repeatInterval = 0;
  std::unique_ptr<TFrmAlarm> once(Open());
  EXPECT_EQ(sound_.played.size(), 1);
  EXPECT_FALSE(once->replayTimer().isActive());
  preferences_.repeatInterval = 10;
  preferences_.playSound = false;
  std::unique_ptr<TFrmAlarm> silent(Open());
  EXPECT_EQ(sound_.played.size(), 1);
  EXPECT_FALSE(silent->replayTimer().isActive());
  // A sound file that is gone plays nothing and says nothing.
  preferences_.playSound = true;
  preferences_.soundFile = folder_.filePath("gone.wav");
  std::unique_ptr<TFrmAlarm> missing(Open());
  EXPECT_EQ(sound_.played.size(), 1);
}

// While snoozed, the replays stop. When the 5-minute snooze fires, the window shows, rings again
// and restarts its replays, and the snooze timer is left inactive.
TEST_F(AlarmWindowTest, SnoozeHidesItAndItComesBackRinging) {
  std::unique_ptr<TFrmAlarm> alarm(Open());
  QTest::mouseClick(Button(alarm.get(), "BtnSnooze"), Qt::LeftButton);
  EXPECT_FALSE(alarm->isVisible());
  EXPECT_FALSE(alarm->replayTimer().isActive());
  EXPECT_TRUE(alarm->snoozeTimer().isActive());
  EXPECT_EQ(alarm->snoozeTimer().interval(), 5 * 60000);
  Fire(alarm->snoozeTimer());
  EXPECT_TRUE(alarm->isVisible());
  EXPECT_FALSE(alarm->snoozeTimer().isActive());
  EXPECT_TRUE(alarm->replayTimer().isActive());
  EXPECT_EQ(sound_.played.size(), 2);
}

// Snoozing the second window leaves the first ringing. The first, resized to 400 x 300, places its
// buttons at 118 and 198. The second, never resized, must differ, so the layout belongs to each
// window.
TEST_F(AlarmWindowTest, TwoAlarmsRingSnoozeAndLayOutTheirButtonsEachOnTheirOwn) {
  QPointer<TFrmAlarm> first = Open("First");
  std::unique_ptr<TFrmAlarm> second(Open("Second"));
  EXPECT_EQ(sound_.played.size(), 2);
  QTest::mouseClick(Button(second.get(), "BtnSnooze"), Qt::LeftButton);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->replayTimer().isActive());
  first->resize(400, 300);
  EXPECT_EQ(Button(first, "BtnSnooze")->x(), 118);
  EXPECT_EQ(Button(first, "BtnOk")->x(), 198);
  EXPECT_NE(Button(second.get(), "BtnSnooze")->x(), 118);
  // Ok closes and frees the window; the other stays snoozed.
  QTest::mouseClick(Button(first, "BtnOk"), Qt::LeftButton);
  // Runs the pending deleteLater now, so the QPointer is already null on the next line.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(second->snoozeTimer().isActive());
}

// The message handlers below are capture-less lambdas converted to the plain function pointer
// QtMessageHandler, so they reach this list through a function-local static.
QStringList& Messages() {
  static QStringList all;
  return all;
}

TEST(DesktopSoundTest, WithoutASoundDeviceItPlaysNothingAndSaysNothing) {
  // The test machines have no sound device: neither a missing file nor the
  // missing device may put anything in the log, nor stop the program.
  const QString content = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../app/data/sounds/");
  // The test needs the real sound from the sources. Relative names, a missing name and an absolute
  // path are all played.
  ASSERT_TRUE(QFile::exists(content + "Reminder.wav"));
  Messages().clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { Messages().append(text); });
  {
    DesktopSound sound(content, QStringLiteral(QP_SOUND_MODULE));
    for (const char* file : {"Reminder.wav", "Expand.wav", "missing.wav"}) sound.play(file);
    sound.play(content + "Reminder.wav");
    QTest::qWait(300);  // lets the player report what it would report
  }
  // The handler is restored only after the block ends, so messages from destroying the sound are
  // caught too.
  qInstallMessageHandler(previous);
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("\n").toStdString();
}

TEST(DesktopSoundTest, TheSoundModuleLoadsAndPlays) {
  // The program links no sound library: the module is what plays, so it
  // must load and make a player wherever there is an output to play to.
  QLibrary module(QStringLiteral(QP_SOUND_MODULE));
  // The player factory is looked up by its exported name. A null result means the module did not
  // load or lacks the symbol, and errorString says why.
  const auto make = reinterpret_cast<MakeSoundPlayerFunction>(module.resolve(kMakeSoundPlayerName));
  ASSERT_NE(make, nullptr) << module.errorString().toStdString();
  const std::unique_ptr<SoundPlayer> player(make());
  // A module that loads but returns no player means there is no output here, and the test skips.
  if (!player) GTEST_SKIP() << "no sound output on this machine: the module loaded, nothing to play to";
  player->play(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../app/data/sounds/Reminder.wav"));
  QTest::qWait(300);
}

TEST(DesktopSoundTest, WithoutItsModuleItStaysSilentAndSaysWhy) {
  Messages().clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { Messages().append(text); });
  {
    DesktopSound sound(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../../app/data/"),
                       QStringLiteral("/nonexistent/quillpad-sound.so"));
    sound.play("Reminder.wav");
    sound.play("Expand.wav");
  }
  qInstallMessageHandler(previous);
  // Two plays plus the sound's destruction must yield exactly one message, so the missing module
  // is reported once and not once per play.
  ASSERT_EQ(Messages().size(), 1) << Messages().join("\n").toStdString();
  EXPECT_TRUE(Messages().first().contains("plays no sounds")) << Messages().first().toStdString();
}

}  // namespace
}  // namespace qp
