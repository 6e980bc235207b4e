#pragma once
// Where a note record meets a table: the names of the fields and tags the
// program uses, a record read as a NoteRecord (or a template, or the
// schedule of its reminder and expiry), the window's fields put into the
// record buffer, and what a write's outcome means to the windows. Table
// text crosses through TableCodec, and what DESC and CAPFONTNAM cannot hold
// is kept in the memo (NoteExtras.h); nothing else of the store spells a
// field name or converts a field.
#include <QString>
#include <exception>
#include <memory>
#include <string>

#include "app/model/NoteFields.h"
#include "app/model/NoteRecord.h"
#include "app/model/TemplateContent.h"
#include "app/store/ReminderRules.h"
#include "app/store/WriteProtocol.h"

namespace xb {
class TXbDbf;
}

namespace qp {

// The fields of notes.dbf, Trash.dbf and defaults.dbf the program reads or
// writes (notes_fields.h defines them all).
namespace field {
inline constexpr char kHandle[] = "HANDLE";
inline constexpr char kDesc[] = "DESC";
inline constexpr char kMemo[] = "MEMO";
inline constexpr char kColor[] = "COLOR";
inline constexpr char kLeft[] = "LEFT";
inline constexpr char kTop[] = "TOP";
inline constexpr char kWidth[] = "WIDTH";
inline constexpr char kHeight[] = "HEIGHT";
inline constexpr char kMinimized[] = "MINIMIZED";
inline constexpr char kShowing[] = "SHOWING";
inline constexpr char kStayOnTop[] = "STAYONTOP";
inline constexpr char kDateCreate[] = "DATECREATE";
inline constexpr char kNoteBoard[] = "NOTEBOARD";
inline constexpr char kAlarmAct[] = "ALARMACT";
inline constexpr char kAlarmType[] = "ALARMTYPE";
inline constexpr char kAlarmDate[] = "ALARMDATE";
inline constexpr char kAlarmTime[] = "ALARMTIME";
inline constexpr char kDateAlmAct[] = "DATEALMACT";  // the day the reminder last fired
inline constexpr char kTimeAlmAct[] = "TIMEALMACT";  // the reminder time it fired for
inline constexpr char kExpires[] = "EXPIRES";
inline constexpr char kExpireType[] = "EXPIRETYPE";
inline constexpr char kExpireDate[] = "EXPIREDATE";
inline constexpr char kExpireTime[] = "EXPIRETIME";
inline constexpr char kExpireTrsh[] = "EXPIRETRSH";
inline constexpr char kCapFontNam[] = "CAPFONTNAM";
inline constexpr char kCapFontSiz[] = "CAPFONTSIZ";
inline constexpr char kCapFontCol[] = "CAPFONTCOL";
// Where an imported note came from: its program's prefix and the id it has
// there ("xp:1700000000-12345", "tb:GUID"), so a later import leaves it
// alone; blank for the program's own notes. A field other dBASE programs
// copy with the record and otherwise leave alone.
inline constexpr char kSourceId[] = "CHAR1";
}  // namespace field

// The tags of the notes and trash tables' index.
namespace tag {
inline constexpr char kBoard[] = "BOARD";
inline constexpr char kHandle[] = "HANDLE";
inline constexpr char kShowing[] = "SHOWING";
inline constexpr char kAlarmAct[] = "ALARMACT";
inline constexpr char kExpireAct[] = "EXPIREACT";
}  // namespace tag

// The widths of DESC and CAPFONTNAM: a caption or font name keeps at most
// this many characters.
inline constexpr int kCaptionLength = 50;
inline constexpr int kFontNameLength = 50;

// A notes or trash table component on the file `path`, not yet open, its
// fields declared; `name` starts its alias, which is made unique in the
// process, as several stores (a dialog, a command, a test) open their own.
std::unique_ptr<xb::TXbDbf> MakeNotesTable(const char* name, const QString& path, bool readOnly);

// The decoded, trimmed text of a character field; a logical field as a flag
// ("Y" is on).
QString FieldText(xb::TXbDbf& table, const char* name);
// The current record's caption as typed: DESC, or the text the memo keeps
// for it (NoteExtras.h); DESC alone when the memo cannot be read.
QString CaptionText(xb::TXbDbf& table);
bool FieldFlag(xb::TXbDbf& table, const char* name);
void PutFieldText(xb::TXbDbf& table, const char* name, const QString& text);
void PutFieldFlag(xb::TXbDbf& table, const char* name, bool on);

// The current record of `table` as a NoteRecord. A text that cannot be
// read leaves rtf empty and says why in textError.
NoteRecord ReadNoteRecord(xb::TXbDbf& table);
// What the current note is called (NoteTitle.h): its caption, or the first
// words of its text, read only when it has no caption; never throws.
QString NoteTitleOf(xb::TXbDbf& table);
// Puts `fields` of the note into the current record of `notes`, the others
// left as they are (inside RewriteWithLock's put).
void PutNoteFields(xb::TXbDbf& notes, const NoteRecord& note, NoteFields fields);

// The current record of defaults.dbf as the template dialog shows it.
TemplateContent ReadTemplateContent(xb::TXbDbf& defaults);
// Puts a template's fields into the current record of `defaults`
// (STAYONTOP "N"), ready for a write under lock.
void PutTemplateFields(xb::TXbDbf& defaults, const TemplateContent& content);

// When the current note's reminder fires and when it expires.
ReminderSchedule ReadReminderSchedule(xb::TXbDbf& notes);
ExpirySchedule ReadExpirySchedule(xb::TXbDbf& notes);
// Records in the current note that its reminder fired today for its time.
void PutReminderFired(xb::TXbDbf& notes, const QDate& today);

// The message of a write whose text another program's memo lock refused
// (its own memo write, or a backup reading the files whole).
QString TextsLockedText();
// `what`, followed by the engine's error text when its error state holds one
// (else by the exception's text, when one ended the command).
QString WithEngineError(const QString& what);
QString WithEngineError(const QString& what, const std::exception& e);
// What a write's outcome means to the windows. A refused lock or a failure
// sets `error` to the message the user sees: `lockedText`, or `failedText`
// with the engine's error.
// An empty `lockedText` says the note is locked.
StoreResult ResultOfWrite(WriteOutcome outcome, QString& error, const QString& failedText,
                          const QString& lockedText = QString());

}  // namespace qp
