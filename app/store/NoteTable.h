#pragma once
// Where a note record meets a table: the names of the fields and tags the
// program uses, a record read as a NoteRecord (or a template, or the
// schedule of its reminder and expiry), the window's fields put into the
// record buffer, and what a write's outcome means to the windows. Table
// text crosses through TableCodec; nothing else of the store spells a field
// name or converts a field.
#include <QString>
#include <exception>
#include <string>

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
}  // namespace field

// The tags of the notes and trash tables' index.
namespace tag {
inline constexpr char kBoard[] = "BOARD";
inline constexpr char kHandle[] = "HANDLE";
inline constexpr char kShowing[] = "SHOWING";
inline constexpr char kAlarmAct[] = "ALARMACT";
inline constexpr char kExpireAct[] = "EXPIREACT";
}  // namespace tag

// The decoded, trimmed text of a character field; a logical field as a flag
// ("Y" is on).
QString FieldText(xb::TXbDbf& table, const char* name);
bool FieldFlag(xb::TXbDbf& table, const char* name);
void PutFieldText(xb::TXbDbf& table, const char* name, const QString& text);
void PutFieldFlag(xb::TXbDbf& table, const char* name, bool on);

// The current record of `table` as a NoteRecord.
NoteRecord ReadNoteRecord(xb::TXbDbf& table);
// Puts the window's fields into the current record of `notes` (the fields a
// store writes), ready for RewriteWithLock.
void PutNoteFields(xb::TXbDbf& notes, const NoteRecord& note, Showing showing);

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

// `what`, followed by the engine's error text when its error state holds one
// (else by the exception's text, when one ended the command).
QString WithEngineError(const QString& what);
QString WithEngineError(const QString& what, const std::exception& e);
// What a write's outcome means to the windows. A refused lock or a failure
// sets `error` to the message the user sees: `lockedText`, or `failedText`
// with the engine's error.
StoreResult ResultOfWrite(WriteOutcome outcome, QString& error, const QString& failedText,
                          const QString& lockedText = QStringLiteral("The note is locked by another program."));

}  // namespace qp
