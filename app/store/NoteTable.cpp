#include "app/store/NoteTable.h"

#include <cmath>

#include "app/store/NoteFuncs.h"
#include "components/TableCodec.h"
#include "engine/dataset/field.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/dates.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

QByteArray Memo(xb::TXbDbf& t) {
  xb::TField* memo = t.FindField(field::kMemo);
  return memo ? QByteArray::fromStdString(memo->AsString()) : QByteArray();
}

QTime FieldTime(xb::TXbDbf& t, const char* name) { return TextToTime(FieldText(t, name)); }
QDate FieldDate(xb::TXbDbf& t, const char* name) { return TableTextToDate(t.GetFieldDate(name)); }

}  // namespace

QString FieldText(xb::TXbDbf& t, const char* name) { return TableCodec::decode(t.GetField(name)).trimmed(); }
bool FieldFlag(xb::TXbDbf& t, const char* name) { return t.GetField(name) == "Y"; }
void PutFieldText(xb::TXbDbf& t, const char* name, const QString& text) { t.PutField(name, TableCodec::encode(text)); }
void PutFieldFlag(xb::TXbDbf& t, const char* name, bool on) { t.PutField(name, on ? "Y" : "N"); }

NoteRecord ReadNoteRecord(xb::TXbDbf& t) {
  using namespace field;
  NoteRecord r;
  r.recNo = t.RecNo();
  r.handle = t.GetFieldInt(kHandle);
  r.caption = FieldText(t, kDesc);
  r.rtf = Memo(t);
  r.color = static_cast<quint32>(t.GetFieldInt(kColor));
  r.geometry = QRect(t.GetFieldInt(kLeft), t.GetFieldInt(kTop), t.GetFieldInt(kWidth), t.GetFieldInt(kHeight));
  r.collapsed = FieldFlag(t, kMinimized);
  r.showing = FieldFlag(t, kShowing);
  r.stayOnTop = FieldFlag(t, kStayOnTop);
  r.created = TableCodec::decode(t.GetFieldDate(kDateCreate)).trimmed();
  r.board = FieldText(t, kNoteBoard);
  r.alarmActive = FieldFlag(t, kAlarmAct);
  r.alarmType = t.GetFieldInt(kAlarmType);
  r.alarmDate = FieldDate(t, kAlarmDate);
  r.alarmTime = FieldTime(t, kAlarmTime);
  r.expires = FieldFlag(t, kExpires);
  r.expireType = t.GetFieldInt(kExpireType);
  r.expireDate = FieldDate(t, kExpireDate);
  r.expireTime = FieldTime(t, kExpireTime);
  r.expireToTrash = FieldFlag(t, kExpireTrsh);
  r.capFontName = FieldText(t, kCapFontNam);
  r.capFontSize = static_cast<int>(std::lround(t.GetFieldFloat(kCapFontSiz)));
  r.capFontColor = static_cast<quint32>(t.GetFieldInt(kCapFontCol));
  return r;
}

void PutNoteFields(xb::TXbDbf& t, const NoteRecord& n, Showing showing) {
  using namespace field;
  if (showing != Showing::Unchanged) PutFieldFlag(t, kShowing, showing == Showing::Shown);
  t.PutFieldInt(kColor, static_cast<int32_t>(n.color));
  PutFieldFlag(t, kMinimized, n.collapsed);
  t.PutFieldInt(kLeft, n.geometry.left());
  t.PutFieldInt(kTop, n.geometry.top());
  t.PutFieldInt(kWidth, n.geometry.width());
  t.PutFieldInt(kHeight, n.geometry.height());
  t.FieldByName(kMemo)->SetAsString(n.rtf.toStdString());
  PutFieldText(t, kDesc, n.caption.left(50));
  PutFieldFlag(t, kStayOnTop, n.stayOnTop);
  PutFieldFlag(t, kAlarmAct, n.alarmActive);
  // An unknown date leaves the field as it is rather than blanking it.
  if (n.alarmDate.isValid()) t.PutFieldStr(kAlarmDate, DateToTableText(n.alarmDate));
  t.PutFieldInt(kAlarmType, n.alarmType);
  t.PutField(kAlarmTime, TimeToText(n.alarmTime).toStdString());
  PutFieldFlag(t, kExpires, n.expires);
  if (n.expireDate.isValid()) t.PutFieldStr(kExpireDate, DateToTableText(n.expireDate));
  t.PutFieldInt(kExpireType, n.expireType);
  t.PutField(kExpireTime, TimeToText(n.expireTime).toStdString());
  PutFieldFlag(t, kExpireTrsh, n.expireToTrash);
  PutFieldText(t, kCapFontNam, n.capFontName.trimmed());
  t.PutFieldFloat(kCapFontSiz, n.capFontSize);
  t.PutFieldInt(kCapFontCol, static_cast<int32_t>(n.capFontColor));
}

TemplateContent ReadTemplateContent(xb::TXbDbf& t) {
  using namespace field;
  TemplateContent c;
  c.name = FieldText(t, kDesc);
  c.color = static_cast<quint32>(t.GetFieldInt(kColor));
  // A position the list does not offer shows as its first entry.
  c.position = t.GetFieldInt(kLeft);
  if (c.position < 0 || c.position > 4) c.position = 0;
  c.width = t.GetFieldInt(kWidth);
  c.height = t.GetFieldInt(kHeight);
  c.fontName = FieldText(t, kCapFontNam);
  c.fontSize = static_cast<int>(std::lround(t.GetFieldFloat(kCapFontSiz)));
  c.fontColor = static_cast<quint32>(t.GetFieldInt(kCapFontCol));
  c.rtf = Memo(t);
  return c;
}

void PutTemplateFields(xb::TXbDbf& t, const TemplateContent& c) {
  using namespace field;
  PutFieldText(t, kDesc, c.name.left(50));
  PutFieldFlag(t, kStayOnTop, false);
  t.PutFieldInt(kColor, static_cast<int32_t>(c.color));
  t.PutFieldInt(kLeft, c.position);
  t.PutFieldInt(kWidth, c.width);
  t.PutFieldInt(kHeight, c.height);
  PutFieldText(t, kCapFontNam, c.fontName);
  t.PutFieldFloat(kCapFontSiz, c.fontSize);
  t.PutFieldInt(kCapFontCol, static_cast<int32_t>(c.fontColor));
  t.FieldByName(kMemo)->SetAsString(c.rtf.toStdString());
}

ReminderSchedule ReadReminderSchedule(xb::TXbDbf& t) {
  using namespace field;
  ReminderSchedule s;
  s.active = FieldFlag(t, kAlarmAct);
  s.type = t.GetFieldInt(kAlarmType);
  s.date = FieldDate(t, kAlarmDate);
  s.time = FieldTime(t, kAlarmTime);
  s.lastDate = FieldDate(t, kDateAlmAct);
  s.lastTime = FieldTime(t, kTimeAlmAct);
  return s;
}

ExpirySchedule ReadExpirySchedule(xb::TXbDbf& t) {
  using namespace field;
  ExpirySchedule s;
  s.expires = FieldFlag(t, kExpires);
  s.type = t.GetFieldInt(kExpireType);
  s.dateKey = QString::fromStdString(xb::DateToDbf(t.GetFieldDate(kExpireDate)));
  s.time = FieldTime(t, kExpireTime);
  return s;
}

void PutReminderFired(xb::TXbDbf& t, const QDate& today) {
  t.PutFieldStr(field::kDateAlmAct, DateToTableText(today));
  // The time as ALARMTIME holds it, so a new time makes it due again.
  t.PutField(field::kTimeAlmAct, t.GetField(field::kAlarmTime));
}

QString WithEngineError(const QString& what) {
  if (xb::ErrorCode() == 0) return what;
  return what + QStringLiteral(": ") + QString::fromStdString(xb::ErrorText());
}

QString WithEngineError(const QString& what, const std::exception& e) {
  if (xb::ErrorCode() != 0) return WithEngineError(what);
  return what + QStringLiteral(": ") + QString::fromStdString(e.what());
}

StoreResult ResultOfWrite(WriteOutcome outcome, QString& error, const QString& failedText, const QString& lockedText) {
  switch (outcome) {
    case WriteOutcome::Written: return StoreResult::Done;
    case WriteOutcome::LockRefused: error = lockedText; return StoreResult::Locked;
    case WriteOutcome::Failed: break;
  }
  error = WithEngineError(failedText);
  return StoreResult::Failed;
}

}  // namespace qp
