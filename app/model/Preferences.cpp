/*
 * Loads and saves the preferences as INI keys under [Configuration] and [Reminder], and turns the
 * repeat and snooze boxes' text into minutes. LoadPreferences reads one snapshot of the file and
 * falls back to a default for each absent key. SavePreferences writes the keys in turn and stops
 * at the first failed write. LeadingInteger parses an optional sign and leading ASCII digits,
 * holding the value at the int maximum, and the two minute functions bound its result.
 */
#include "app/model/Preferences.h"

#include "app/model/ProgramFolder.h"

#include <algorithm>
#include <limits>

#include "components/IniFile.h"

namespace qp {

namespace {

const QString kConf = QStringLiteral("Configuration");
const QString kRem = QStringLiteral("Reminder");

}  // namespace

Preferences LoadPreferences(const QString& configFile, const QString& contentFolder, int absentPosition) {
  // Read once for all of them.
  const IniFile ini = IniFile(configFile).snapshot();
  Preferences p;
  p.loadAtStartup = ini.readBool(kConf, "LoadAtStartup", true);
  p.backupFiles = ini.readBool(kConf, "BackupFiles", false);
  // The value is held to 0..kMaxBackupGenerations: 1000 reads as 365 and -3 as 0.
  p.backupGenerations = std::clamp(ini.readInteger(kConf, "BackupGenerations", 7), 0, kMaxBackupGenerations);
  p.emptyTrash = ini.readBool(kConf, "EmptyTrash", false);
  p.enableSounds = ini.readBool(kConf, "EnableSounds", true);
  p.enableUrl = ini.readBool(kConf, "EnableURL", true);
  p.strikeTicked = ini.readBool(kConf, "StrikeTickedItems", true);
  p.enableTaskbarIcon = ini.readBool(kConf, "EnableTaskbarIcon", true);
  // Present and blank is off; absent is the default.
  p.globalShortcut = ini.readString(kConf, "GlobalShortcut", kDefaultGlobalShortcut).trimmed();
  p.playSound = ini.readBool(kRem, "PlaySound", true);
  // The default is the installed sound's path, or "" when there is no content folder.
  p.soundFile = ini.readString(kRem, "SoundFile", SoundFileIn(contentFolder, "Reminder.wav"));
  p.repeatInterval = ini.readInteger(kRem, "RepeatInterval", 10);
  p.snoozeInterval = ini.readInteger(kRem, "SnoozeInterval", 5);
  p.reminderPosition = ini.readInteger(kRem, "ReminderPosition", absentPosition);
  return p;
}

bool SavePreferences(const QString& configFile, const Preferences& p, QString* error) {
  IniFile ini(configFile);
  // The && chain stops at the first failed write, so the keys after it keep their old values in
  // the file.
  const bool ok = ini.writeBool(kConf, "LoadAtStartup", p.loadAtStartup) &&
                  ini.writeBool(kConf, "BackupFiles", p.backupFiles) &&
                  ini.writeInteger(kConf, "BackupGenerations", p.backupGenerations) &&
                  ini.writeBool(kConf, "EmptyTrash", p.emptyTrash) &&
                  ini.writeBool(kConf, "EnableSounds", p.enableSounds) &&
                  ini.writeBool(kConf, "EnableURL", p.enableUrl) &&
                  ini.writeBool(kConf, "StrikeTickedItems", p.strikeTicked) &&
                  ini.writeBool(kConf, "EnableTaskbarIcon", p.enableTaskbarIcon) &&
                  ini.writeString(kConf, "GlobalShortcut", p.globalShortcut) &&
                  ini.writeBool(kRem, "PlaySound", p.playSound) && ini.writeString(kRem, "SoundFile", p.soundFile) &&
                  ini.writeInteger(kRem, "RepeatInterval", p.repeatInterval) &&
                  ini.writeInteger(kRem, "SnoozeInterval", p.snoozeInterval) &&
                  ini.writeInteger(kRem, "ReminderPosition", p.reminderPosition);
  if (!ok && error) *error = ini.errorString();
  return ok;
}

int LeadingInteger(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  bool negative = false;
  // A sign is read only as the first character after trimming; a lone "-" gives 0.
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  qint64 value = 0;
  // The check unicode() < 128 stops the number at non-ASCII digits, which isDigit() also accepts.
  // For example, " -12ab" reads 12, then gives -12.
  for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i) {
    value = value * 10 + (t[i].unicode() - '0');
    // The boxes take four characters; a longer text from elsewhere is held
    // at the largest int rather than wrapping round.
    if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
  }
  // A held value negates to -2147483647, not to the int minimum.
  return static_cast<int>(negative ? -value : value);
}

int RepeatMinutesFromText(const QString& text) { return std::max(0, LeadingInteger(text)); }

int SnoozeMinutesFromText(const QString& text) {
  const int minutes = LeadingInteger(text);
  // Input of "", "0" or "-5" gives 1 minute, whereas the repeat box reads "-5" as 0.
  return minutes <= 0 ? 1 : minutes;
}

}  // namespace qp
