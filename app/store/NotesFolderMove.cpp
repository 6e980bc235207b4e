/*
 * Moves a notes folder's files into another folder: the three tables' files, Config.cfg and every
 * file of Backup. It refuses when both folders are the same or when any of those names already
 * exists in the target. It opens each table exclusively so no other program writes it during the
 * copy. Every file is copied and synced into a staging folder inside the target, then renamed into
 * place; any failure removes what was placed. Only then are the tables closed and the old files
 * deleted; those that cannot be deleted are listed in the message.
 */
#include "app/store/NotesFolderMove.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>
#include <vector>
#include <unistd.h>

#include "app/model/ProgramFolder.h"
#include "app/store/NoteTable.h"
#include "app/store/notes_fields.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

// The context of the texts a move tells the user.
struct Move {
  Q_DECLARE_TR_FUNCTIONS(NotesFolderMove)
};

// Each table name is paired with each extension, giving nine candidates such as "Trash" + ".mdx";
// only those that exist are moved.
const char* const kTables[] = {"notes", "Trash", "defaults"};
const char* const kTableFiles[] = {".dbf", ".dbt", ".mdx"};

// Copies `source` to `target` and flushes it to the disk; the size read
// back must be the source's.
bool CopyToDisk(const QString& source, const QString& target, QString* why) {
  QFile in(source);
  QFile out(target);
  if (!in.open(QIODevice::ReadOnly)) {
    *why = source + QStringLiteral(": ") + in.errorString();
    return false;
  }
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    *why = target + QStringLiteral(": ") + out.errorString();
    return false;
  }
  while (!in.atEnd()) {
    const QByteArray chunk = in.read(1 << 16);
    // An empty chunk before the end of the file means a read error, not the end.
    if (chunk.isEmpty() && !in.atEnd()) {
      *why = source + QStringLiteral(": ") + in.errorString();
      return false;
    }
    if (out.write(chunk) != chunk.size()) {
      *why = target + QStringLiteral(": ") + out.errorString();
      return false;
    }
  }
  // fsync puts the copy on the disk before the move later deletes the source.
  if (!out.flush() || ::fsync(out.handle()) != 0) {
    *why = target + QStringLiteral(": ") + out.errorString();
    return false;
  }
  out.close();
  if (QFileInfo(target).size() != QFileInfo(source).size()) {
    *why = target + QStringLiteral(": ") + Move::tr("the copy is not as long as the file");
    return false;
  }
  return true;
}

struct Entry {
  QString source;
  QString name;  // relative to the folder: "notes.dbf", "Backup/Notes.dbf"
};

}  // namespace

FolderMove MoveNotesFolder(const QString& fromFolder, const QString& toFolder) {
  FolderMove result;
  const QString from = QDir(fromFolder).absolutePath() + '/';
  const QString to = QDir(toFolder).absolutePath() + '/';
  // A missing folder has an empty canonical path, so without the exists check a target not yet
  // made would pass as the same folder.
  if (QDir(from).canonicalPath() == QDir(to).canonicalPath() && QFileInfo::exists(to)) {
    result.message = Move::tr("The notes are in %1 already.").arg(to);
    return result;
  }
  // What moves: the tables' files, Config.cfg and the backup.
  std::vector<Entry> entries;
  for (const char* table : kTables)
    for (const char* ext : kTableFiles) {
      const QString path = fileIn(from, QString::fromLatin1(table) + ext);
      if (QFileInfo::exists(path)) entries.push_back({path, QFileInfo(path).fileName()});
    }
  const QString config = fileIn(from, "Config.cfg");
  if (QFileInfo::exists(config)) entries.push_back({config, QFileInfo(config).fileName()});
  const QString backup = fileIn(from, "Backup");
  for (const QString& name : QDir(backup).entryList(QDir::Files))
    entries.push_back({backup + '/' + name, QStringLiteral("Backup/") + name});
  // Any name that exists in the target stops the move before anything is written, so no file there
  // is overwritten.
  for (const Entry& e : entries)
    if (QFileInfo::exists(fileIn(to, e.name))) {
      result.message = Move::tr("%1 holds notes of its own (%2): open it instead, or choose an empty folder.")
                           .arg(to, e.name);
      return result;
    }

  // The tables, held alone while their files are copied.
  std::vector<std::unique_ptr<xb::TXbDbf>> held;
  for (const char* table : kTables) {
    const QString path = fileIn(from, QString::fromLatin1(table) + ".dbf");
    if (!QFileInfo::exists(path)) continue;
    auto t = std::make_unique<xb::TXbDbf>(std::string("Move") + table);
    t->SetDbfFileName(path.toStdString());
    t->SetReadOnly(true);
    t->SetExclusive(true);
    t->SetCreateIfNotFound(false);
    // Cleared first, so the ErrorCode check below sees only this open's error.
    xb::ClearErrorCode();
    try {
      t->Open();
    } catch (const std::exception& e) {
      result.message = WithEngineError(Move::tr("%1 could not be had alone (another program may have it open)").arg(path), e);
      return result;
    }
    // An open that throws nothing can still leave the table inactive or set the engine's error.
    if (!t->Active() || xb::ErrorCode() != 0) {
      result.message = WithEngineError(Move::tr("%1 could not be had alone (another program may have it open)").arg(path));
      return result;
    }
    held.push_back(std::move(t));
  }

  // Being inside the target, the staging folder keeps the final renames on the target's disk.
  const QString staging = to + QStringLiteral(".quillpad-move/");
  QStringList placed;
  // Removes the files already renamed into place and the staging folder; the sources are never
  // touched before every file is in place.
  const auto undo = [&] {
    for (const QString& file : placed) QFile::remove(file);
    QDir(staging).removeRecursively();
  };
  QDir(staging).removeRecursively();
  if (!QDir().mkpath(staging + "Backup")) {
    result.message = Move::tr("%1 could not be made.").arg(staging);
    return result;
  }
  QString why;
  for (const Entry& e : entries)
    if (!CopyToDisk(e.source, staging + e.name, &why)) {
      undo();
      result.message = Move::tr("The notes could not be copied to %1 (%2); they stay in %3.").arg(to, why, from);
      return result;
    }
  QDir().mkpath(to + "Backup");
  for (const Entry& e : entries) {
    if (!QFile::rename(staging + e.name, to + e.name)) {
      undo();
      result.message = Move::tr("%1 could not be put in place; the notes stay in %2.").arg(to + e.name, from);
      return result;
    }
    placed.append(to + e.name);
  }
  // The held tables are closed only after every file is in place, and before their files are
  // deleted.
  QDir(staging).removeRecursively();
  for (auto& t : held) t->Close();
  held.clear();

  // The move counts as done once every file is in place, even when some old files cannot be
  // removed.
  result.moved = true;
  QStringList kept;
  for (const Entry& e : entries)
    if (!QFile::remove(e.source)) kept.append(e.source);
  // rmdir removes Backup only when it is empty, so it stays when any of its old files could not be
  // removed.
  QDir(from).rmdir("Backup");
  if (!kept.isEmpty())
    result.message = Move::tr("The notes were moved to %1, but these old files could not be removed:\n%2")
                         .arg(to, kept.join('\n'));
  return result;
}

}  // namespace qp
