#pragma once
// The sourceIds of ImportedNote (see there for what they promise).
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace qp {

// prefix + the program's own id of the note, or prefix + a hash of that id
// where it is too long for kMaxSourceIdLength or not printable ASCII.
QString OwnSourceId(QStringView prefix, QStringView id);

// Ids for the notes of a program that keeps none: a hash of what tells the
// note apart to its user (its group, title and text), and for the second and
// later of equal notes their number among them, so that two equal notes are
// two notes at every import. Moving or recolouring a note keeps its id;
// editing its text gives a new one.
class ContentIds {
 public:
  explicit ContentIds(QString prefix) : prefix_(std::move(prefix)) {}
  QString next(const QStringList& parts);

 private:
  QString prefix_;
  QHash<QString, int> seen_;
};

}  // namespace qp
