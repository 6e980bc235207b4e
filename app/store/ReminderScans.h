#pragma once
// The first half of the reminder and expiry checks: the notes to act on,
// listed through the ALARMACT or EXPIREACT tag. XbNoteStore then acts on
// them one at a time, finding and testing each again, as windows run in
// between (they hide themselves, store their text, open alarms).
#include <QDateTime>
#include <QList>

namespace xb {
class TXbDbf;
}

namespace qp {

// Record numbers of the notes whose expiry has come at `now` and that still
// have to be hidden or moved to the trash, in EXPIREACT order. The table's
// tag is restored however the scan ends; an engine error throws.
QList<int> ExpiredNotes(xb::TXbDbf& notes, const QDateTime& now);
// Record numbers of the notes whose reminder is due at `now`, in ALARMACT
// order; as ExpiredNotes otherwise.
QList<int> DueReminders(xb::TXbDbf& notes, const QDateTime& now);

}  // namespace qp
