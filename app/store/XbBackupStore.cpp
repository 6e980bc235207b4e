#include "app/store/XbBackupStore.h"

#include <QFileInfo>

#include "app/model/ProgramFolder.h"
#include "app/store/BackupGenerations.h"
#include "app/store/NoteFuncs.h"
#include "app/store/NoteTable.h"
#include "app/store/RtfPlainText.h"
#include "app/store/WriteProtocol.h"
#include "app/store/notes_fields.h"
#include "engine/dataset/ucommon.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace qp {

XbBackupStore::XbBackupStore(QString programFolder) : folder_(std::move(programFolder)) {
  if (!folder_.endsWith('/')) folder_ += '/';
  xb::DatasetLayerInit();
  // Errors are read from the engine's state and reported here; the engine
  // must never end the program itself (--restore runs without a notes store
  // that would have said so).
  xb::SetReportErrors(false);
}

XbBackupStore::~XbBackupStore() {
  // Closing can only fail where nobody is left to tell; the appends were
  // written under their lock before this.
  try {
    if (notes_ && notes_->Active()) notes_->Close();
  } catch (const std::exception&) {
  }
}

std::unique_ptr<xb::TXbDbf> XbBackupStore::openGeneration(const QString& generation, bool trash) {
  const std::optional<GenerationFolder> found = BackupGenerations(folder_).find(generation);
  if (!found) {
    last_error_ = tr("There is no backup named %1").arg(generation);
    return nullptr;
  }
  // Named as the notes folder had it, in any case (fileIn finds it).
  const QString path = fileIn(found->path, trash ? "Trash.dbf" : "notes.dbf");
  if (!QFileInfo::exists(path)) {
    // The trash is copied only when there is one; the notes always are.
    if (!trash) last_error_ = tr("The backup %1 holds no notes table").arg(generation);
    return nullptr;
  }
  const QString failed =
      trash ? tr("The trash of the backup %1 could not be read") : tr("The backup %1 could not be read");
  auto table = MakeNotesTable(trash ? "XbBackupTrash" : "XbBackupNotes", path, true);
  try {
    xb::ClearErrorCode();
    table->Open();
    table->SetIndexTo("");
    table->GoTop();
    if (xb::ErrorCode() != 0) throw std::runtime_error(xb::ErrorText());
  } catch (const std::exception& e) {
    last_error_ = WithEngineError(failed.arg(generation), e);
    return nullptr;
  }
  return table;
}

int XbBackupStore::countNotes(xb::TXbDbf& table) {
  // Counted without reading a memo: a week of large backups is listed as
  // fast as the records go by.
  int count = 0;
  for (; !table.IsEOF(); table.Skip(1))
    if (!table.Deleted()) ++count;
  return count;
}

QList<BackupGenerationInfo> XbBackupStore::generations() {
  QList<BackupGenerationInfo> list;
  for (const GenerationFolder& g : BackupGenerations(folder_).list()) {
    BackupGenerationInfo info{g.name, g.date, -1};
    for (bool trash : {false, true}) {
      int& count = trash ? info.trashed : info.notes;
      count = -1;
      last_error_.clear();
      std::unique_ptr<xb::TXbDbf> table = openGeneration(g.name, trash);
      if (!table) {
        if (trash && last_error_.isEmpty()) count = 0;  // no trash was there to copy
        continue;
      }
      try {
        count = countNotes(*table);
      } catch (const std::exception& e) {
        last_error_ = WithEngineError(tr("The backup %1 could not be read").arg(g.name), e);
      }
    }
    list.prepend(info);
  }
  return list;
}

void XbBackupStore::readNotes(xb::TXbDbf& table, bool trashed, QList<BackupNote>& notes) {
  for (; !table.IsEOF(); table.Skip(1)) {
    if (table.Deleted()) continue;
    const NoteRecord record = ReadNoteRecord(table);
    BackupNote note;
    note.recNo = table.RecNo();
    note.trashed = trashed;
    note.caption = record.caption;
    note.text = RtfPlainText(record.rtf);
    note.created = TableTextToDate(record.created.toStdString());
    if (record.alarmActive) note.reminder = record.alarmDate;
    notes.append(note);
  }
  table.Close();
}

std::optional<QList<BackupNote>> XbBackupStore::notes(const QString& generation) {
  last_error_.clear();
  std::unique_ptr<xb::TXbDbf> table = openGeneration(generation);
  if (!table) return std::nullopt;
  QList<BackupNote> notes;
  try {
    readNotes(*table, false, notes);
  } catch (const std::exception& e) {
    last_error_ = WithEngineError(tr("The backup %1 could not be read").arg(generation), e);
    return std::nullopt;
  }
  // The trash's notes come after, whole or not at all: its notes keep
  // their place however the trash fares.
  if (std::unique_ptr<xb::TXbDbf> trash = openGeneration(generation, true)) {
    QList<BackupNote> trashed;
    try {
      readNotes(*trash, true, trashed);
      notes.append(trashed);
    } catch (const std::exception& e) {
      last_error_ = WithEngineError(tr("The trash of the backup %1 could not be read").arg(generation), e);
    }
  }
  return notes;
}

bool XbBackupStore::openNotes() {
  if (notes_ && notes_->Active()) return true;
  const QString path = fileIn(folder_, "notes.dbf");
  // A restore puts notes into an existing folder; it never makes new tables.
  if (!QFileInfo::exists(path)) {
    last_error_ = tr("There are no notes in %1 to restore into").arg(folder_);
    return false;
  }
  notes_ = MakeNotesTable("XbRestoreNotes", path, false);
  try {
    xb::ClearErrorCode();
    notes_->Open();
    notes_->SetIndexTo("");
    if (xb::ErrorCode() != 0) throw std::runtime_error(xb::ErrorText());
  } catch (const std::exception& e) {
    last_error_ = WithEngineError(tr("Unable to open ") + path, e);
    notes_.reset();
    return false;
  }
  return true;
}

int XbBackupStore::restore(const QString& generation, const QList<BackupNoteId>& ids) {
  last_error_.clear();
  std::unique_ptr<xb::TXbDbf> source = openGeneration(generation);
  if (!source || !openNotes()) return 0;
  // Opened when a note of it is asked for.
  std::unique_ptr<xb::TXbDbf> trash;
  bool trashOpened = false;
  QStringList failures;
  int restored = 0;
  for (const BackupNoteId& id : ids) {
    const QString number = BackupNoteNumber(id);
    const QString failed = tr("Note %1 of the backup %2 could not be restored").arg(number, generation);
    if (id.trashed && !trashOpened) {
      trashOpened = true;
      last_error_.clear();
      trash = openGeneration(generation, true);
      if (!trash && !last_error_.isEmpty()) failures.append(last_error_);
    }
    xb::TXbDbf* from = id.trashed ? trash.get() : source.get();
    if (!from) {
      failures.append(tr("The backup %1 has no note %2").arg(generation, number));
      continue;
    }
    try {
      from->Go(id.recNo);
      if (xb::ErrorCode() != 0 || from->RecNo() != id.recNo || from->Deleted()) {
        failures.append(tr("The backup %1 has no note %2").arg(generation, number));
        xb::ClearErrorCode();
        continue;
      }
      CopyNoteRecord(*from, *notes_);
      // Back hidden, as a note from the trash: "Show Note on Desktop" in
      // the manager brings it where the user wants it. Its old window id
      // means nothing now.
      PutFieldFlag(*notes_, field::kShowing, false);
      notes_->PutFieldInt(field::kHandle, 0);
      QString error;
      if (ResultOfWrite(AppendWithLock(*notes_), error, failed) == StoreResult::Done) {
        ++restored;
      } else {
        failures.append(error);
      }
    } catch (const std::exception& e) {
      DropPendingEdit(*notes_);
      failures.append(WithEngineError(failed, e));
    }
  }
  last_error_ = failures.join('\n');
  return restored;
}

}  // namespace qp
