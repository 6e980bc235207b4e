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

}  // namespace

// The ready-made templates are made in the language of the first start:
// names and texts are the user's own data from then on. The markers
// (<DATE>, <TIME>, <LONGDATE>, <C>) are the same in every language.
std::vector<TemplateContent> FirstStartTemplates() {
  std::vector<TemplateContent> t;
  t.push_back({Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "Plain Note")), kDefaultNoteColor, 0, 200, 180, kFontName,
               9, 0, QByteArray()});
  t.push_back({Name(QT_TRANSLATE_NOOP("FirstStartTemplates", "To-Do List")), kPaleGreen, 2, 240, 260, kFontName, 9,
               kDarkGreen,
               //: Keep <DATE>: a new note puts today's date there
               Rtf(Bold(T(QT_TRANSLATE_NOOP("FirstStartTemplates", "To do, <DATE>"))) +
                   "\\par\\par 1. <C>\\par 2. \\par 3. \\par")});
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
