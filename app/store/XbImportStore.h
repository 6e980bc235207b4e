#pragma once
// Notes of other note programs, read by app/import, brought in among the
// notes of the folder: appended to its notes.dbf, opened shared beside the
// program's own tables, so that a running copy (or another program) may go
// on writing meanwhile and sees the new notes as it sees any other
// program's.
//
// An import is all or nothing. The source is read whole and every record is
// made before anything is written; then, under one append lock, the notes
// already brought in are looked up and the others appended. A write that
// fails midway has what this import appended deleted again, so the notes
// are as they were before it.
//
// A later import knows the notes an earlier one brought in by the source
// id kept in their record (field::kSourceId): it is copied with the record
// to the trash and back, so a note imported, then trashed or restored, is
// not imported again.
#include <QCoreApplication>
#include <QSet>
#include <vector>

#include "app/import/ImportedNote.h"
#include "app/model/NoteImportStore.h"
#include "app/model/NoteRecord.h"

namespace qp {

class XbImportStore : public NoteImportStore {
  Q_DECLARE_TR_FUNCTIONS(XbImportStore)

 public:
  // With `fitToScreens`, places and sizes are fitted onto the screens
  // present, as a note window fits its own when it opens; without (no
  // display to go by), they are kept, and fitted when the note is shown.
  XbImportStore(QString programFolder, bool fitToScreens);

  QList<ImportOffer> findSources() override;
  QList<ImportFormatChoice> formats() const override;
  ImportDone importFrom(const QString& format, const QString& path) override;

  // Appends the notes read from one source (see above).
  ImportDone importNotes(const std::vector<ImportedNote>& notes);

 private:
  // The record of each note, from `base` (the template a new note is made
  // from) and what the note kept in its program.
  std::vector<NoteRecord> records(const std::vector<ImportedNote>& notes, const NoteRecord& base) const;
  // The source ids of the notes and of the trash, skipping deleted records.
  QSet<QString> sourceIdsInFolder() const;

  QString folder_;
  bool fit_ = false;
};

}  // namespace qp
