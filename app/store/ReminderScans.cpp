#include "app/store/ReminderScans.h"

#include <stdexcept>
#include <string>

#include "app/store/NoteTable.h"
#include "app/store/ReminderRules.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

// Restores the table's tag when a scan ends, however it ends.
class TagKeeper {
 public:
  explicit TagKeeper(xb::TXbDbf& table) : table_(table), tag_(table.CurrentTag()) {}
  ~TagKeeper() {
    // A destructor cannot throw: a tag that cannot be set again shows as
    // the next command's error, which that command reports.
    try {
      table_.SetOrderToTag(tag_);
    } catch (const std::exception&) {
    }
  }

 private:
  xb::TXbDbf& table_;
  std::string tag_;
};

template <typename Matches>
QList<int> NotesMatching(xb::TXbDbf& notes, const char* tag, const char* flagField, Matches matches) {
  QList<int> found;
  TagKeeper keeper(notes);
  xb::ClearErrorCode();
  if (!notes.SetOrderToTag(tag)) throw std::runtime_error(std::string("no index tag ") + tag);
  if (!notes.Find("Y")) return found;
  while (!notes.IsEOF() && FieldFlag(notes, flagField)) {
    if (!notes.Deleted() && matches()) found.append(notes.RecNo());
    notes.Skip(1);
  }
  if (xb::ErrorCode() != 0) throw std::runtime_error("engine");
  return found;
}

}  // namespace

QList<int> ExpiredNotes(xb::TXbDbf& notes, const QDateTime& now) {
  // An expired note already hidden that stays among the notes needs nothing
  // more. Left out here, each note kept that way costs the minute's check a
  // look at two flags, not its schedule read and tested twice (a hundred of
  // them took as long as the rest of the check).
  return NotesMatching(notes, tag::kExpireAct, field::kExpires, [&] {
    return (FieldFlag(notes, field::kShowing) || FieldFlag(notes, field::kExpireTrsh)) &&
           IsNoteExpired(ReadExpirySchedule(notes), now);
  });
}

QList<int> DueReminders(xb::TXbDbf& notes, const QDateTime& now) {
  return NotesMatching(notes, tag::kAlarmAct, field::kAlarmAct,
                       [&] { return IsReminderDue(ReadReminderSchedule(notes), now); });
}

}  // namespace qp
