// Config.cfg's preferences read and written back, the interval boxes'
// reading, and the start-at-login entry's place and text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/model/Autostart.h"
#include "app/model/Preferences.h"
#include "components/IniFile.h"
#include "tests/app/scoped_env.h"

namespace qp {
namespace {

// The leading signed number is read, with surrounding blanks skipped and the text cut at the first
// non-digit. No number gives 0, and an overflow clamps at the int maximum. The repeat interval
// raises negatives to 0, and the snooze interval raises anything below 1 to 1, so "-3" gives 0 and
// 1.
TEST(PreferencesTest, IntervalBoxesReadAsTheirLeadingNumber) {
  const struct {
    const char* text;
    int number, repeat, snooze;
  } cases[] = {
      {"10", 10, 10, 10}, {"-3", -3, 0, 1}, {"0", 0, 0, 1},     {"", 0, 0, 1},      {"abc", 0, 0, 1},
      {"12x", 12, 12, 12}, {" 7 ", 7, 7, 7}, {"+4", 4, 4, 4},    {"-", 0, 0, 1},     {"9999", 9999, 9999, 9999},
      {"99999999999", 2147483647, 2147483647, 2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LeadingInteger(c.text), c.number) << c.text;
    EXPECT_EQ(RepeatMinutesFromText(c.text), c.repeat) << c.text;
    EXPECT_EQ(SnoozeMinutesFromText(c.text), c.snooze) << c.text;
  }
}

TEST(PreferencesTest, WhatIsSavedLoadsBackAndAbsentKeysReadAsDefaults) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Config.cfg");
  // The file does not exist yet, so every key reads its default. The default sound is the content
  // folder plus "sounds/Reminder.wav".
  Preferences fresh = LoadPreferences(file, "/content/");
  EXPECT_TRUE(fresh.loadAtStartup);
  EXPECT_EQ(fresh.soundFile, "/content/sounds/Reminder.wav");
  EXPECT_EQ(fresh.reminderPosition, 4);
  EXPECT_EQ(fresh.backupGenerations, 7);
  EXPECT_TRUE(fresh.strikeTicked);
  EXPECT_EQ(fresh.globalShortcut, "Ctrl+Alt+N");
  // The third argument is the reminder position used when the key is absent.
  EXPECT_EQ(LoadPreferences(file, "/content/", 3).reminderPosition, 3);

  Preferences p;
  p.loadAtStartup = false;
  p.backupFiles = true;
  p.emptyTrash = true;
  p.enableSounds = false;
  p.enableUrl = false;
  p.enableTaskbarIcon = false;
  p.playSound = false;
  // The leading and inner spaces check that the name comes back unchanged rather than trimmed.
  p.soundFile = " /sounds/bell chime.wav";
  p.repeatInterval = 0;
  p.snoozeInterval = 15;
  p.reminderPosition = 1;
  p.backupGenerations = 30;
  p.strikeTicked = false;
  p.globalShortcut = "Meta+Shift+F9";
  ASSERT_TRUE(SavePreferences(file, p));
  const Preferences back = LoadPreferences(file, "/content/");
  EXPECT_EQ(back.loadAtStartup, false);
  EXPECT_EQ(back.backupFiles, true);
  EXPECT_EQ(back.emptyTrash, true);
  EXPECT_EQ(back.enableSounds, false);
  EXPECT_EQ(back.enableUrl, false);
  EXPECT_EQ(back.enableTaskbarIcon, false);
  EXPECT_EQ(back.playSound, false);
  EXPECT_EQ(back.soundFile, p.soundFile);
  EXPECT_EQ(back.repeatInterval, 0);
  EXPECT_EQ(back.snoozeInterval, 15);
  EXPECT_EQ(back.reminderPosition, 1);
  EXPECT_EQ(back.backupGenerations, 30);
  EXPECT_FALSE(back.strikeTicked);
  EXPECT_EQ(back.globalShortcut, "Meta+Shift+F9");
  // A blank shortcut is off, not the default again.
  p.globalShortcut.clear();
  ASSERT_TRUE(SavePreferences(file, p));
  EXPECT_EQ(LoadPreferences(file, "/content/").globalShortcut, "");
  // Booleans are stored as 1 and 0, as other versions read them.
  EXPECT_EQ(IniFile(file).readString("Configuration", "BackupFiles"), "1");
  EXPECT_EQ(IniFile(file).readString("Configuration", "LoadAtStartup"), "0");
}

TEST(PreferencesTest, ASoundFileNameThatWouldBreakTheFileIsRefusedWithAReason) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Config.cfg");
  Preferences p;
  // A line break in the value would start a new line in the ini file, so the save returns false
  // and fills the error text.
  p.soundFile = "two\nlines.wav";
  QString error;
  EXPECT_FALSE(SavePreferences(file, p, &error));
  EXPECT_FALSE(error.isEmpty());
}

class AutostartTest : public ::testing::Test {
 protected:
  // Each test starts with XDG_CONFIG_HOME set to "/tmp/cfg", which a test can change through xdg_.
  ScopedEnv xdg_{"XDG_CONFIG_HOME", "/tmp/cfg"};
};

TEST_F(AutostartTest, TheEntryGoesToTheUsersConfigurationFolder) {
  EXPECT_EQ(AutostartEntryPath(), "/tmp/cfg/autostart/quillpad.desktop");
  // An empty or relative XDG_CONFIG_HOME is ignored, and the entry falls back to ~/.config in the
  // home folder.
  for (const char* ignored : {"", "relative/cfg"}) {
    xdg_.set(ignored);
    EXPECT_EQ(AutostartEntryPath(), QDir::homePath() + "/.config/autostart/quillpad.desktop") << ignored;
  }
}

// A plain path stays unquoted, and a path with a space is quoted. Inside the quotes, a "$" or a
// quote mark gets a backslash, which the file's string escaping doubles, so two backslashes
// precede it.
TEST_F(AutostartTest, TheExecLineRunsThisProgramWhateverItsPath) {
  const struct {
    const char* path;
    const char* exec;
  } cases[] = {
      {"/usr/bin/quillpad", "Exec=/usr/bin/quillpad\n"},
      {"/opt/my apps/quillpad", "Exec=\"/opt/my apps/quillpad\"\n"},
      {"/opt/$HOME/quillpad", "Exec=\"/opt/\\\\$HOME/quillpad\"\n"},
      {"/opt/a\"b/quillpad", "Exec=\"/opt/a\\\\\"b/quillpad\"\n"},
  };
  for (const auto& c : cases) {
    const QString text = AutostartEntryText(c.path);
    // Only the Exec line is checked, and the whole entry is printed when it is missing.
    EXPECT_TRUE(text.contains(c.exec)) << c.path << "\n" << text.toStdString();
  }
}

// Below 0 reads as 0, above the limit reads as kMaxBackupGenerations, and a non-number reads as
// the default 7.
TEST(PreferencesTest, TheNumberOfDatedBackupsIsReadWithinItsRange) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Config.cfg");
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"0", 0}, {"14", 14}, {"-2", 0}, {"100000", kMaxBackupGenerations}, {"many", 7}};
  for (const auto& c : cases) {
    // The raw text is written directly, bypassing SavePreferences, so out-of-range and non-numeric
    // values can be stored.
    ASSERT_TRUE(IniFile(file).writeString("Configuration", "BackupGenerations", c.stored));
    EXPECT_EQ(LoadPreferences(file, "/content/").backupGenerations, c.read) << c.stored;
  }
}

}  // namespace
}  // namespace qp
