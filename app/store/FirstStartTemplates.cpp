#include "app/store/FirstStartTemplates.h"

#include <QCoreApplication>

#include "app/model/NoteRecord.h"
#include "app/store/NoteTable.h"
#include "app/store/WriteProtocol.h"
#include "engine/dataset/uxbfds.h"
#include "richtext/RtfWriter.h"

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
QByteArray Rtf(const QByteArray& body) {
  return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Sans Serif;}}\\f0\\fs20 ") + body + "}";
}

// A text of the templates in the user's language, as RTF text. Each is
// marked for lupdate where it is written (QT_TRANSLATE_NOOP).
QByteArray T(const char* text) {
  return RtfWriter::escaped(QCoreApplication::translate("FirstStartTemplates", text));
}

QByteArray Bold(const QByteArray& text) { return "{\\b " + text + "}"; }

QString Name(const char* text) { return QCoreApplication::translate("FirstStartTemplates", text); }

// The welcome note's text in the user's language. The names of commands
// in it are those of the menus, translated alike.
QByteArray WelcomeText() {
  const auto item = [](const char* title, const char* text) { return Bold(T(title)) + " " + T(text) + "\\par "; };
  return Bold(T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Welcome to Quillpad"))) + "\\par " +
         T(QT_TRANSLATE_NOOP("FirstStartTemplates",
                             "Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its "
                             "icon, a yellow note, in your panel's system tray. On a desktop without a tray a small "
                             "window called Quillpad stands in for it.")) +
         "\\par\\par " +
         item(QT_TRANSLATE_NOOP("FirstStartTemplates", "Make a note:"),
              QT_TRANSLATE_NOOP("FirstStartTemplates",
                                "double-click the icon, or click it once to choose a template (a to-do list, a "
                                "phone message...).")) +
         item(QT_TRANSLATE_NOOP("FirstStartTemplates", "Hide a note:"),
              QT_TRANSLATE_NOOP("FirstStartTemplates",
                                "the button at the top right of its strip. Hidden notes are kept.")) +
         item(QT_TRANSLATE_NOOP("FirstStartTemplates", "Find notes again:"),
              QT_TRANSLATE_NOOP("FirstStartTemplates",
                                "right-click the icon. Notes lists them all, Show All Notes brings back every one, "
                                "Notes & Reminders searches them.")) +
         T(QT_TRANSLATE_NOOP("FirstStartTemplates",
                             "Notes store themselves as you type. The button at the top left of a note opens its "
                             "menu, with Help.")) +
         "\\par\\par " +
         T(QT_TRANSLATE_NOOP("FirstStartTemplates", "This note can be thrown away: Trash Note in its menu, or Ctrl+T.")) +
         "\\par";
}

// The To-Do List as earlier versions made it, numbered lines: in English,
// as every version before the translations wrote it, or else in the
// user's language (see UpgradeToDoTemplate).
TemplateContent NumberedToDoTemplate(bool translated) {
  const QByteArray heading = translated ? T(QT_TRANSLATE_NOOP("FirstStartTemplates", "To do, <DATE>"))
                                        : QByteArray("To do, <DATE>");
  return {translated ? Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "To-Do List")) : QStringLiteral("To-Do List"),
          kPaleGreen, 2, 240, 260, kFontName, 9, kDarkGreen,
          Rtf(Bold(heading) + "\\par\\par 1. <C>\\par 2. \\par 3. \\par")};
}

bool SameTemplate(const TemplateContent& a, const TemplateContent& b) {
  return a.name == b.name && a.color == b.color && a.position == b.position && a.width == b.width &&
         a.height == b.height && a.fontName == b.fontName && a.fontSize == b.fontSize && a.fontColor == b.fontColor &&
         a.rtf == b.rtf;
}

bool IsNumberedToDoTemplate(const TemplateContent& t) {
  return SameTemplate(t, NumberedToDoTemplate(false)) || SameTemplate(t, NumberedToDoTemplate(true));
}

}  // namespace

TemplateContent ToDoTemplate() {
  // Three open boxes (U+2610, Checklist.h), the caret after the first.
  return {Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "To-Do List")), kPaleGreen, 2, 240, 260, kFontName, 9,
          kDarkGreen,
          //: Keep <DATE>: a new note puts today's date there
          Rtf(Bold(T(QT_TRANSLATE_NOOP("FirstStartTemplates", "To do, <DATE>"))) +
              "\\par\\par \\u9744? <C>\\par \\u9744? \\par \\u9744? \\par")};
}

bool UpgradeToDoTemplate(xb::TXbDbf& defaults) {
  constexpr int kNumber = 2;
  if (defaults.ReadOnly() || defaults.RecordCount() < kNumber) return true;
  defaults.Go(kNumber);
  if (!IsNumberedToDoTemplate(ReadTemplateContent(defaults))) return true;
  return RewriteWithLock(defaults, [&] {
           // Looked at again under the lock: another copy may have
           // changed it (or upgraded it) meanwhile.
           if (!IsNumberedToDoTemplate(ReadTemplateContent(defaults))) return false;
           PutTemplateFields(defaults, ToDoTemplate());
           return true;
         }) == WriteOutcome::Written;
}

NoteRecord WelcomeNote(const QDate& today, double scale) {
  NoteRecord welcome;
  welcome.caption = Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "Welcome to Quillpad"));
  welcome.rtf = Rtf(WelcomeText());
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

// The ready-made templates are made in the language of the first start:
// names and texts are the user's own data from then on. The markers
// (<DATE>, <TIME>, <LONGDATE>, <C>) are the same in every language.
std::vector<TemplateContent> FirstStartTemplates() {
  std::vector<TemplateContent> t;
  t.push_back({Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "Plain Note")), kDefaultNoteColor, 0, 200, 180, kFontName,
               9, 0, QByteArray()});
  t.push_back(ToDoTemplate());
  t.push_back({Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "Phone Message")), kPaleBlue, 0, 250, 200, kFontName, 9,
               kDarkBlue,
               Rtf(Bold(T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Phone message"))) + " <DATE> <TIME>\\par " +
                   T(QT_TRANSLATE_NOOP("FirstStartTemplates", "From:")) + " <C>\\par " +
                   T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Number:")) + " \\par " +
                   T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Message:")) + " \\par")});
  t.push_back({Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "Meeting Notes")), kPalePink, 0, 280, 300, kFontName, 9,
               kPlum,
               //: Keep <LONGDATE>: a new note puts today's date there, written out
               Rtf(Bold(T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Meeting, <LONGDATE>"))) + "\\par " +
                   T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Present:")) + " <C>\\par\\par " +
                   Bold(T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Decisions"))) + "\\par\\par " +
                   Bold(T(QT_TRANSLATE_NOOP("FirstStartTemplates", "Actions"))) + "\\par")});
  for (int n = static_cast<int>(t.size()) + 1; n <= 10; ++n) t.push_back(RemovedTemplate(n));
  return t;
}

// Stays English whatever the language: it is what marks a template as not
// in use (the windows name it in the user's language).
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
