#include "app/store/NoteTable.h"

#include <QCoreApplication>
#include <cmath>

#include "app/model/NoteTitle.h"
#include "app/store/NoteExtras.h"
#include "app/store/NoteFuncs.h"
#include "app/store/NoteTextIndex.h"
#include "app/store/notes_fields.h"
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

bool IsOem(const xb::TXbDbf& t) { return t.TableLanguage() == xb::TXbTableLanguage::tlOem; }

// DESC and CAPFONTNAM as typed, and the text of the memo without the
// program's group (NoteExtras.h).
struct TextsOfRecord {
  QString caption;
  QString fontName;
  QByteArray rtf;
  int zoom = 0;
};

TextsOfRecord ReadTexts(xb::TXbDbf& t) {
  TextsOfRecord texts;
  texts.rtf = Memo(t);
  const NoteExtras extras = TakeNoteExtras(texts.rtf);
  texts.caption = ChooseFieldText(FieldText(t, field::kDesc), extras.caption, IsOem(t));
  texts.fontName = ChooseFieldText(FieldText(t, field::kCapFontNam), extras.fontName, IsOem(t));
  texts.zoom = extras.zoom;
  return texts;
}

// Puts DESC, CAPFONTNAM and MEMO: each field its nearest text, the memo
// the text as typed where a field cannot hold it.
void PutTexts(xb::TXbDbf& t, const QString& caption, const QString& fontName, const QByteArray& rtf, int zoom) {
  const QString desc = FitToField(caption, kCaptionLength);
  const QString font = FitToField(fontName.trimmed(), kFontNameLength);
  PutFieldText(t, field::kDesc, desc);
  PutFieldText(t, field::kCapFontNam, font);
  NoteExtras extras;
  extras.caption = TextToKeep(desc, IsOem(t));
  extras.fontName = TextToKeep(font, IsOem(t));
  extras.zoom = zoom;
  t.FieldByName(field::kMemo)->SetAsString(WithNoteExtras(rtf, extras).toStdString());
}

// Puts those of DESC, CAPFONTNAM, the memo's text and the zoom that
// `fields` names, and leaves what the record holds of the others (another
// program may have changed them): the memo is written again with its own
// text where the text is not among `fields`, and an item of its group whose
// field another program changed is dropped (NoteExtras.h, invariant 2).
void PutNoteTexts(xb::TXbDbf& t, const NoteRecord& n, NoteFields fields) {
  const bool text = fields.testFlag(NoteField::Text) && n.textError.isEmpty();
  const bool caption = fields.testFlag(NoteField::Caption);
  const bool font = fields.testFlag(NoteField::CapFontName);
  if (!text && !caption && !font && !fields.testFlag(NoteField::Zoom)) return;
  const bool oem = IsOem(t);
  QByteArray stored;
  bool readable = true;
  try {
    stored = Memo(t);
  } catch (const std::exception&) {
    readable = false;
  }
  QByteArray body = stored;
  NoteExtras extras = readable ? TakeNoteExtras(body) : NoteExtras{};
  const auto put = [&](const char* name, const QString& typed, int width, QString& kept) {
    const QString value = FitToField(typed, width);
    PutFieldText(t, name, value);
    kept = TextToKeep(value, oem);
  };
  const auto keepIfStillCounts = [&](const char* name, QString& kept) {
    if (ChooseFieldText(FieldText(t, name), kept, oem) != kept) kept.clear();
  };
  if (caption)
    put(field::kDesc, n.caption, kCaptionLength, extras.caption);
  else
    keepIfStillCounts(field::kDesc, extras.caption);
  if (font)
    put(field::kCapFontNam, n.capFontName.trimmed(), kFontNameLength, extras.fontName);
  else
    keepIfStillCounts(field::kCapFontNam, extras.fontName);
  if (fields.testFlag(NoteField::Zoom)) extras.zoom = n.zoom;
  // A text that could not be read is never written: the record keeps its
  // reference to it, and the fields their nearest texts.
  if (!text && !readable) return;
  if (text) body = n.rtf;
  const QByteArray memo = WithNoteExtras(body, extras);
  if (text || memo != stored) t.FieldByName(field::kMemo)->SetAsString(memo.toStdString());
}

QTime FieldTime(xb::TXbDbf& t, const char* name) { return TextToTime(FieldText(t, name)); }
QDate FieldDate(xb::TXbDbf& t, const char* name) { return TableTextToDate(t.GetFieldDate(name)); }

}  // namespace

QString FieldText(xb::TXbDbf& t, const char* name) { return TableCodec::decode(t.GetField(name)).trimmed(); }
QString CaptionText(xb::TXbDbf& t) {
  // A memo that cannot be read leaves the field's own text: the caption
  // still shows, and the note is still found by it.
  try {
    return ReadTexts(t).caption;
  } catch (const std::exception&) {
    return FieldText(t, field::kDesc);
  }
}
bool FieldFlag(xb::TXbDbf& t, const char* name) { return t.GetField(name) == "Y"; }
void PutFieldText(xb::TXbDbf& t, const char* name, const QString& text) { t.PutField(name, TableCodec::encode(text)); }
void PutFieldFlag(xb::TXbDbf& t, const char* name, bool on) { t.PutField(name, on ? "Y" : "N"); }

QString NoteTitleOf(xb::TXbDbf& t) {
  const QString caption = CaptionText(t);
  if (!caption.isEmpty()) return caption;
  try {
    return NoteTitle(caption, PlainTextOfMemo(Memo(t)));
  } catch (const std::exception&) {
    // A memo file cut short: the note is still listed, and can be opened.
    return QCoreApplication::translate("NoteTable", "(text cannot be read)");
  }
}

NoteRecord ReadNoteRecord(xb::TXbDbf& t) {
  using namespace field;
  NoteRecord r;
  r.recNo = t.RecNo();
  r.handle = t.GetFieldInt(kHandle);
  try {
    const TextsOfRecord texts = ReadTexts(t);
    r.caption = texts.caption;
    r.capFontName = texts.fontName;
    r.rtf = texts.rtf;
    r.zoom = texts.zoom;
  } catch (const std::exception& e) {
    // The record keeps its memo reference; the window shows why instead
    // of an empty text that a store would write over it. The fields hold
    // the caption and font name as the code page has them.
    r.caption = FieldText(t, kDesc);
    r.capFontName = FieldText(t, kCapFontNam);
    r.textError = WithEngineError(QCoreApplication::translate("NoteTable", "The text cannot be read"), e);
  }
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
  r.capFontSize = static_cast<int>(std::lround(t.GetFieldFloat(kCapFontSiz)));
  r.capFontColor = static_cast<quint32>(t.GetFieldInt(kCapFontCol));
  return r;
}

void PutNoteFields(xb::TXbDbf& t, const NoteRecord& n, NoteFields fields) {
  using namespace field;
  const auto has = [&](NoteField f) { return fields.testFlag(f); };
  // The memo's put needs the edit state that every other put enters by
  // itself, and it may come first.
  if (fields && !xb::IsEditState(t.State())) t.Edit();
  if (has(NoteField::Showing)) PutFieldFlag(t, kShowing, n.showing);
  if (has(NoteField::Color)) t.PutFieldInt(kColor, static_cast<int32_t>(n.color));
  if (has(NoteField::Collapsed)) PutFieldFlag(t, kMinimized, n.collapsed);
  if (has(NoteField::Place)) {
    t.PutFieldInt(kLeft, n.geometry.left());
    t.PutFieldInt(kTop, n.geometry.top());
  }
  if (has(NoteField::Size)) {
    t.PutFieldInt(kWidth, n.geometry.width());
    t.PutFieldInt(kHeight, n.geometry.height());
  }
  PutNoteTexts(t, n, fields);
  if (has(NoteField::StayOnTop)) PutFieldFlag(t, kStayOnTop, n.stayOnTop);
  if (has(NoteField::AlarmActive)) PutFieldFlag(t, kAlarmAct, n.alarmActive);
  // An unknown date leaves the field as it is rather than blanking it.
  if (has(NoteField::AlarmDate) && n.alarmDate.isValid()) t.PutFieldStr(kAlarmDate, DateToTableText(n.alarmDate));
  if (has(NoteField::AlarmType)) t.PutFieldInt(kAlarmType, n.alarmType);
  if (has(NoteField::AlarmTime)) t.PutField(kAlarmTime, TimeToText(n.alarmTime).toStdString());
  if (has(NoteField::Expires)) PutFieldFlag(t, kExpires, n.expires);
  if (has(NoteField::ExpireDate) && n.expireDate.isValid()) t.PutFieldStr(kExpireDate, DateToTableText(n.expireDate));
  if (has(NoteField::ExpireType)) t.PutFieldInt(kExpireType, n.expireType);
  if (has(NoteField::ExpireTime)) t.PutField(kExpireTime, TimeToText(n.expireTime).toStdString());
  if (has(NoteField::ExpireToTrash)) PutFieldFlag(t, kExpireTrsh, n.expireToTrash);
  if (has(NoteField::CapFontSize)) t.PutFieldFloat(kCapFontSiz, n.capFontSize);
  if (has(NoteField::CapFontColor)) t.PutFieldInt(kCapFontCol, static_cast<int32_t>(n.capFontColor));
}

TemplateContent ReadTemplateContent(xb::TXbDbf& t) {
  using namespace field;
  TemplateContent c;
  const TextsOfRecord texts = ReadTexts(t);
  c.name = texts.caption;
  c.color = static_cast<quint32>(t.GetFieldInt(kColor));
  // A position the list does not offer shows as its first entry.
  c.position = t.GetFieldInt(kLeft);
  if (c.position < 0 || c.position > 4) c.position = 0;
  c.width = t.GetFieldInt(kWidth);
  c.height = t.GetFieldInt(kHeight);
  c.fontName = texts.fontName;
  c.fontSize = static_cast<int>(std::lround(t.GetFieldFloat(kCapFontSiz)));
  c.fontColor = static_cast<quint32>(t.GetFieldInt(kCapFontCol));
  c.rtf = texts.rtf;
  return c;
}

void PutTemplateFields(xb::TXbDbf& t, const TemplateContent& c) {
  using namespace field;
  PutFieldFlag(t, kStayOnTop, false);
  t.PutFieldInt(kColor, static_cast<int32_t>(c.color));
  t.PutFieldInt(kLeft, c.position);
  t.PutFieldInt(kWidth, c.width);
  t.PutFieldInt(kHeight, c.height);
  t.PutFieldFloat(kCapFontSiz, c.fontSize);
  t.PutFieldInt(kCapFontCol, static_cast<int32_t>(c.fontColor));
  PutTexts(t, c.name, c.fontName, c.rtf, 0);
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

std::unique_ptr<xb::TXbDbf> MakeNotesTable(const char* name, const QString& path, bool readOnly) {
  static int opened = 0;
  auto table = std::make_unique<xb::TXbDbf>(name + std::to_string(++opened));
  xb::ConfigureNotesTable(*table);
  xb::DeclareNotesFields(*table);
  table->SetReadOnly(readOnly);
  table->SetDbfFileName(path.toStdString());
  return table;
}

QString TextsLockedText() {
  return QCoreApplication::translate("NoteTable", "The notes' texts are locked by another program.");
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
    case WriteOutcome::LockRefused:
      error = lockedText.isEmpty() ? QCoreApplication::translate("NoteTable", "The note is locked by another program.")
                                   : lockedText;
      return StoreResult::Locked;
    case WriteOutcome::Gone:
      error = QCoreApplication::translate("NoteTable", "The note was deleted by another program.");
      return StoreResult::NoRecord;
    case WriteOutcome::Failed: break;
  }
  error = WithEngineError(failedText);
  return StoreResult::Failed;
}

}  // namespace qp
