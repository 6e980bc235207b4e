/*
 * Compares and copies note records by field group through kRules, which holds one FieldRule per
 * NoteField flag, each with a comparison and a copy. DifferingFields collects the flags whose
 * comparison fails; CopyFields runs the copy of each flag in the mask. Members with no rule, such
 * as recNo, handle, created and board, are neither compared nor copied.
 */
#include "app/model/NoteFields.h"

namespace qp {

namespace {

// One row per flag: whether two records agree in its fields, and the copy
// of them from one record into another.
struct FieldRule {
  NoteField field;
  bool (*same)(const NoteRecord& a, const NoteRecord& b);
  void (*copy)(NoteRecord& to, const NoteRecord& from);
};

// Builds the rule for a flag that stands for one member: equal by ==, copied by assignment.
#define QP_FIELD_RULE(flag, member)                                                  \
  FieldRule {                                                                        \
    NoteField::flag, [](const NoteRecord& a, const NoteRecord& b) { return a.member == b.member; }, \
        [](NoteRecord& to, const NoteRecord& from) { to.member = from.member; }     \
  }

// Place and Size each cover half of geometry: copying Place moves the rectangle but keeps the
// target's size, copying Size keeps its top-left, and both together copy the whole rectangle.
const FieldRule kRules[] = {
    // An unreadable text is no text another program wrote: its error
    // belongs with it, so that the window learns the text came back.
    {NoteField::Text, [](const NoteRecord& a, const NoteRecord& b) { return a.rtf == b.rtf && a.textError == b.textError; },
     [](NoteRecord& to, const NoteRecord& from) {
       to.rtf = from.rtf;
       to.textError = from.textError;
     }},
    {NoteField::Place, [](const NoteRecord& a, const NoteRecord& b) { return a.geometry.topLeft() == b.geometry.topLeft(); },
     [](NoteRecord& to, const NoteRecord& from) { to.geometry.moveTopLeft(from.geometry.topLeft()); }},
    {NoteField::Size, [](const NoteRecord& a, const NoteRecord& b) { return a.geometry.size() == b.geometry.size(); },
     [](NoteRecord& to, const NoteRecord& from) { to.geometry.setSize(from.geometry.size()); }},
    QP_FIELD_RULE(Caption, caption),
    QP_FIELD_RULE(Color, color),
    QP_FIELD_RULE(Collapsed, collapsed),
    QP_FIELD_RULE(Showing, showing),
    QP_FIELD_RULE(StayOnTop, stayOnTop),
    QP_FIELD_RULE(AlarmActive, alarmActive),
    QP_FIELD_RULE(AlarmType, alarmType),
    QP_FIELD_RULE(AlarmDate, alarmDate),
    QP_FIELD_RULE(AlarmTime, alarmTime),
    QP_FIELD_RULE(Expires, expires),
    QP_FIELD_RULE(ExpireType, expireType),
    QP_FIELD_RULE(ExpireDate, expireDate),
    QP_FIELD_RULE(ExpireTime, expireTime),
    QP_FIELD_RULE(ExpireToTrash, expireToTrash),
    QP_FIELD_RULE(CapFontName, capFontName),
    QP_FIELD_RULE(CapFontSize, capFontSize),
    QP_FIELD_RULE(CapFontColor, capFontColor),
    QP_FIELD_RULE(Zoom, zoom),
};

#undef QP_FIELD_RULE

}  // namespace

NoteFields DifferingFields(const NoteRecord& a, const NoteRecord& b) {
  NoteFields differing;
  // Example: records that differ only in left and color give Place | Color.
  for (const FieldRule& rule : kRules)
    if (!rule.same(a, b)) differing |= rule.field;
  return differing;
}

void CopyFields(NoteRecord& to, const NoteRecord& from, NoteFields fields) {
  // Each rule copies only its own members, so the fields of to outside the mask stay.
  for (const FieldRule& rule : kRules)
    if (fields.testFlag(rule.field)) rule.copy(to, from);
}

}  // namespace qp
