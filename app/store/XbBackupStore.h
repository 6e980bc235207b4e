#pragma once
// The dated backups (BackupGenerations.h) as the restore dialog and
// `quillpad --restore` see them: a generation's notes read from its own
// notes.dbf and Trash.dbf, opened read-only, and copies of them appended
// to the notes folder's notes.dbf, opened shared beside the program's own
// tables. A restored note comes back hidden, as a note taken out of the
// trash does, and every append takes the append lock (WriteProtocol.h), so a running
// copy of the program, or another program, may go on writing meanwhile.
#include <QCoreApplication>
#include <memory>

#include "app/model/BackupStore.h"

namespace xb {
class TXbDbf;
}

namespace qp {

class XbBackupStore : public BackupStore {
  Q_DECLARE_TR_FUNCTIONS(XbBackupStore)

 public:
  explicit XbBackupStore(QString programFolder);
  ~XbBackupStore() override;

  QList<BackupGenerationInfo> generations() override;
  std::optional<QList<BackupNote>> notes(const QString& generation) override;
  int restore(const QString& generation, const QList<BackupNoteId>& ids) override;
  QString lastError() const override { return last_error_; }

 private:
  // The generation's notes table, or its trash, open read-only; nullptr
  // with lastError(). A generation without a trash (none was there to
  // copy) has an empty one: nullptr with lastError() empty.
  std::unique_ptr<xb::TXbDbf> openGeneration(const QString& generation, bool trash = false);
  // Appends the undeleted records of `table` to `notes`.
  void readNotes(xb::TXbDbf& table, bool trashed, QList<BackupNote>& notes);
  // The undeleted records of `table`.
  static int countNotes(xb::TXbDbf& table);
  bool openNotes();

  QString folder_;
  std::unique_ptr<xb::TXbDbf> notes_;  // the notes folder's notes.dbf, once a restore needs it
  QString last_error_;
};

}  // namespace qp
