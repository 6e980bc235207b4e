#include "app/store/FirstStartTemplates.h"

#include "app/model/NoteRecord.h"
#include "app/store/NoteTable.h"
#include "app/store/WriteProtocol.h"
#include "engine/dataset/uxbfds.h"

namespace qp {

namespace {

// 0x00BBGGRR
constexpr quint32 kPaleGreen = 0x00CCFFCC;
constexpr quint32 kPaleBlue = 0x00FFE8CC;
constexpr quint32 kPalePink = 0x00E0D0FF;
constexpr quint32 kDarkBlue = 0x00800000;
constexpr quint32 kDarkGreen = 0x00006400;
constexpr quint32 kPlum = 0x00800080;

const char kFontName[] = "Sans Serif";

// A template text: RTF with the date and time placeholders a new note
// fills in, and <C> where the caret starts.
QByteArray Rtf(const char* body) {
  return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Sans Serif;}}\\f0\\fs20 ") + body + "}";
}

const char kWelcomeText[] =
    "{\\b Welcome to Quillpad}\\par "
    "Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its "
    "icon, a yellow note, in your panel's system tray. On a desktop without a tray a small "
    "window called Quillpad stands in for it.\\par\\par "
    "{\\b Make a note:} double-click the icon, or click it once to choose a template "
    "(a to-do list, a phone message...).\\par "
    "{\\b Hide a note:} the button at the top right of its strip. Hidden notes are kept.\\par "
    "{\\b Find notes again:} right-click the icon. Notes lists them all, Show All Notes brings "
    "back every one, Notes & Reminders searches them.\\par "
    "Notes store themselves as you type. The button at the top left of a note opens its menu, "
    "with Help.\\par\\par "
    "This note can be thrown away: Trash Note in its menu, or Ctrl+T.\\par";

}  // namespace

NoteRecord WelcomeNote(const QDate& today, double scale) {
  NoteRecord welcome;
  welcome.caption = QStringLiteral("Welcome to Quillpad");
  welcome.rtf = Rtf(kWelcomeText);
  // The screen's own pixels; the window moves it wholly onto the screen it
  // opens on.
  const auto px = [scale](int logical) { return static_cast<int>(logical * scale + 0.5); };
  welcome.geometry = QRect(px(360), px(80), px(360), px(340));
  welcome.capFontName = QString::fromLatin1(kFontName);
  welcome.capFontSize = 9;
  welcome.alarmDate = welcome.expireDate = today;
  welcome.alarmTime = welcome.expireTime = QTime(0, 0);
  welcome.showing = true;
  welcome.board = QStringLiteral("1");
  return welcome;
}

std::vector<TemplateContent> FirstStartTemplates() {
  std::vector<TemplateContent> t;
  t.push_back({"Plain Note", kDefaultNoteColor, 0, 200, 180, kFontName, 9, 0, QByteArray()});
  t.push_back({"To-Do List", kPaleGreen, 2, 240, 260, kFontName, 9, kDarkGreen,
               Rtf("{\\b To do, <DATE>}\\par\\par 1. <C>\\par 2. \\par 3. \\par")});
  t.push_back({"Phone Message", kPaleBlue, 0, 250, 200, kFontName, 9, kDarkBlue,
               Rtf("{\\b Phone message} <DATE> <TIME>\\par From: <C>\\par Number: \\par Message: \\par")});
  t.push_back({"Meeting Notes", kPalePink, 0, 280, 300, kFontName, 9, kPlum,
               Rtf("{\\b Meeting, <LONGDATE>}\\par Present: <C>\\par\\par {\\b Decisions}\\par\\par {\\b Actions}\\par")});
  for (int n = static_cast<int>(t.size()) + 1; n <= 10; ++n) t.push_back(RemovedTemplate(n));
  return t;
}

TemplateContent RemovedTemplate(int number) {
  return {QStringLiteral("Template %1 - Not Set").arg(number), kDefaultNoteColor, 0, 120, 120, "MS Sans Serif", 8, 0,
          QByteArray()};
}

bool AddMissingTemplates(xb::TXbDbf& defaults) {
  const std::vector<TemplateContent> all = FirstStartTemplates();
  for (int n = defaults.RecordCount() + 1; n <= static_cast<int>(all.size()); ++n) {
    defaults.ClearRecord();
    PutTemplateFields(defaults, all[static_cast<size_t>(n - 1)]);
    for (const char* flag : {field::kMinimized, field::kShowing, field::kAlarmAct, field::kExpires})
      PutFieldFlag(defaults, flag, false);
    if (AppendWithLock(defaults) != WriteOutcome::Written) return false;
  }
  return true;
}

}  // namespace qp
