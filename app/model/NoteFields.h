#pragma once
// The fields of a note one by one, so that a store writes only the fields
// the user changed and a window takes only the fields another program
// changed. Several programs may have one note open (two Quillpads on one
// notes folder, xbtool, a sync tool's copy): a store that wrote the whole
// record would put back every field the others changed since it was read.
//
// Each flag stands for the table fields a user changes together: Place is
// LEFT and TOP (a drag), Size WIDTH and HEIGHT (a resize).
#include <QFlags>

#include "app/model/NoteRecord.h"

namespace qp {

enum class NoteField : quint32 {
  Caption = 1u << 0,        // DESC
  Text = 1u << 1,           // MEMO
  Color = 1u << 2,          // COLOR
  Place = 1u << 3,          // LEFT, TOP
  Size = 1u << 4,           // WIDTH, HEIGHT
  Collapsed = 1u << 5,      // MINIMIZED
  Showing = 1u << 6,        // SHOWING
  StayOnTop = 1u << 7,      // STAYONTOP
  AlarmActive = 1u << 8,    // ALARMACT
  AlarmType = 1u << 9,      // ALARMTYPE
  AlarmDate = 1u << 10,     // ALARMDATE
  AlarmTime = 1u << 11,     // ALARMTIME
  Expires = 1u << 12,       // EXPIRES
  ExpireType = 1u << 13,    // EXPIRETYPE
  ExpireDate = 1u << 14,    // EXPIREDATE
  ExpireTime = 1u << 15,    // EXPIRETIME
  ExpireToTrash = 1u << 16, // EXPIRETRSH
  CapFontName = 1u << 17,   // CAPFONTNAM
  CapFontSize = 1u << 18,   // CAPFONTSIZ
  CapFontColor = 1u << 19,  // CAPFONTCOL
  Zoom = 1u << 20,          // the text zoom, kept in MEMO beside the text (NoteExtras.h)
};
Q_DECLARE_FLAGS(NoteFields, NoteField)
Q_DECLARE_OPERATORS_FOR_FLAGS(NoteFields)

// Every field a window keeps, SHOWING left out (a store says what it
// wants there).
inline constexpr NoteFields kWindowFields = NoteFields::fromInt((1u << 21) - 1) & ~NoteFields(NoteField::Showing);
// The same with SHOWING.
inline constexpr NoteFields kAllNoteFields = kWindowFields | NoteField::Showing;

// The fields in which `a` and `b` differ.
NoteFields DifferingFields(const NoteRecord& a, const NoteRecord& b);
// Copies `fields` of `from` into `to`; the others stay.
void CopyFields(NoteRecord& to, const NoteRecord& from, NoteFields fields);

}  // namespace qp
