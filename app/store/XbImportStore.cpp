/*
 * Brings another note program's notes into the folder's notes.dbf. importFrom takes a named
 * format, or detects the format and file when the name is empty or "auto", reads the source whole
 * and passes the notes to importNotes. importNotes reads the new-note template from defaults.dbf
 * and builds every record with records() before the notes table is opened. Then, under one append
 * lock, it appends only the notes whose source id is in neither notes.dbf nor Trash.dbf. The
 * result is a count of notes added and already there, or an error text.
 */
#include "app/store/XbImportStore.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "app/import/ImportDiscovery.h"
#include "app/import/NoteImport.h"
#include "app/model/ColorRef.h"
#include "app/model/NoteGeometry.h"
#include "app/model/ProgramFolder.h"
#include "app/store/NoteFuncs.h"
#include "app/store/NoteTable.h"
#include "app/store/TemplateStore.h"
#include "app/store/WriteProtocol.h"
#include "app/store/notes_fields.h"
#include "components/ScreenPlace.h"
#include "engine/dataset/record_scan.h"
#include "engine/dataset/ucommon.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace qp {

namespace {

// The formats formats() lists, in this order; "auto" is accepted by importFrom but is not offered
// here.
constexpr ImportFormat kFormats[] = {ImportFormat::Xpad, ImportFormat::Sticky, ImportFormat::IndicatorStickynotes,
                                     ImportFormat::StickynotesApplet, ImportFormat::Tomboy};

// How the format list names each format: the programs that write it.
QString FormatLabel(ImportFormat format) {
  switch (format) {
    case ImportFormat::Xpad: return QStringLiteral("xpad");
    case ImportFormat::Sticky: return QStringLiteral("Sticky Notes (Linux Mint)");
    case ImportFormat::IndicatorStickynotes: return QStringLiteral("Indicator Stickynotes");
    case ImportFormat::StickynotesApplet: return QStringLiteral("MATE / GNOME Sticky Notes");
    case ImportFormat::Tomboy: return QStringLiteral("Gnote, Tomboy, tomboy-ng");
  }
  // Reached only for a value outside the named cases, giving an empty label.
  return {};
}

// The source ids of the records of one table file that are not deleted.
void CollectSourceIds(const QString& path, QSet<QString>& ids) {
  // A table that does not exist, such as a trash never made, adds no ids; one that exists but
  // cannot be opened throws with the engine's error text.
  if (!QFileInfo::exists(path)) return;
  xb::RecordScan scan;
  if (!scan.Open(path.toStdString(), xb::NotesTablesAreOem()))
    throw std::runtime_error(xb::ErrorText());
  const int field = scan.FieldNumber(field::kSourceId);
  // A field number of 0 is taken as no source-id column, so the table adds nothing.
  if (field == 0) return;
  const int count = scan.RecordCount();
  constexpr int kRun = 512;
  // Records are read in runs of 512: for 1100 records the runs start at 1, 513 and 1025, the last
  // holding 1100 - 1025 + 1 = 76 records.
  for (int first = 1; first <= count; first += kRun) {
    if (!scan.Read(first, std::min(kRun, count - first + 1))) throw std::runtime_error(xb::ErrorText());
    for (int rec = scan.first(); rec < scan.first() + scan.count(); ++rec) {
      if (scan.Deleted(rec)) continue;
      // Trimmed of the padding a fixed-width field keeps; an empty id is skipped, so a note
      // without one never counts as already imported.
      const QString id = QString::fromLatin1(scan.Field(rec, field)).trimmed();
      if (!id.isEmpty()) ids.insert(id);
    }
  }
}

}  // namespace

XbImportStore::XbImportStore(QString programFolder, bool fitToScreens)
    : folder_(std::move(programFolder)), fit_(fitToScreens) {
  // From here on folder_ ends in a slash, whatever the caller passed.
  if (!folder_.endsWith('/')) folder_ += '/';
  xb::DatasetLayerInit();
}

QList<ImportOffer> XbImportStore::findSources() {
  QList<ImportOffer> offers;
  for (const ImportSource& s : FindImportSources(ImportLocations::FromEnvironment()))
    offers.append({ImportFormatName(s.format), s.program, s.path, s.noteCount, s.error});
  return offers;
}

QList<ImportFormatChoice> XbImportStore::formats() const {
  QList<ImportFormatChoice> list;
  for (ImportFormat f : kFormats) list.append({ImportFormatName(f), FormatLabel(f)});
  return list;
}

ImportDone XbImportStore::importFrom(const QString& format, const QString& path) {
  ImportDone done;
  ImportFormat chosen = ImportFormat::Xpad;
  QString source = path;
  // Detection may choose a different file than `path`; when it finds nothing, its error is already
  // in done.error.
  if (format.isEmpty() || format == QStringLiteral("auto")) {
    const std::optional<DetectedSource> detected = DetectImportSource(path, &done.error);
    if (!detected) return done;
    chosen = detected->format;
    source = detected->path;
  } else if (const std::optional<ImportFormat> named = ImportFormatFromName(format)) {
    chosen = *named;
  } else {
    done.error = tr("Unknown import format %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, "
                    "tomboy or auto)")
                     .arg(format);
    return done;
  }
  const ImportResult read = ReadImportSource(chosen, source);
  // A source that cannot be read is reported before any table is touched.
  if (!read.ok()) {
    done.error = tr("Nothing was imported: %1").arg(read.error);
    return done;
  }
  return importNotes(read.notes);
}

std::vector<NoteRecord> XbImportStore::records(const std::vector<ImportedNote>& notes, const NoteRecord& base) const {
  // Where the notes without a place of their own go, as a new note from
  // the template would: on the primary screen's free area, never exactly
  // on another one of them.
  QScreen* screen = fit_ ? QGuiApplication::primaryScreen() : nullptr;
  // Without fitting, or with no primary screen, notes are placed within a 1024 by 768 area at the
  // origin.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  // Top-left corners already given to notes of this import, so each later one is moved off them.
  QList<QPoint> taken;
  const QDate today = QDate::currentDate();
  std::vector<NoteRecord> out;
  out.reserve(notes.size());
  for (const ImportedNote& n : notes) {
    NoteRecord r = base;
    // Cleared so that no value of the template's own record is carried into the new one.
    r.recNo = 0;
    r.handle = 0;
    r.caption = n.caption;
    r.rtf = n.rtf;
    if (n.color.isValid()) r.color = ToColorRef(n.color);
    r.showing = n.showing;
    // Window state, reminder, expiry and zoom are never taken from the template; they start off
    // for every imported note.
    r.collapsed = false;
    r.stayOnTop = false;
    r.alarmActive = false;
    r.expires = false;
    r.zoom = 0;
    // The creation date falls back to the modified date, then to today.
    const QDate created = n.created.isValid() ? n.created.date() : n.modified.isValid() ? n.modified.date() : today;
    r.created = QString::fromStdString(DateToTableText(created));
    // A note that kept no size gets the template's.
    const QSize size = n.size.value_or(base.geometry.size());
    QRect place;
    if (n.position) {
      // Stored places are in the screen's own pixels (ScreenPlace.h).
      place = QRect(*n.position, size);
      // Fitting works in logical pixels, so the place is converted from device pixels and back
      // around it.
      if (fit_) place = ToDevicePixels(FitOnScreen(FromDevicePixels(place)));
    } else {
      // The template's left position gives the spot, which is moved into the free area and then
      // off any corner in `taken`.
      QRect logical(TemplatePosition(base.geometry.left(), size, area.size()), size);
      logical = FitInside(logical.translated(area.topLeft()), area);
      logical.moveTopLeft(FreeNotePlace(logical.topLeft(), taken, logical.size(), area));
      taken.append(logical.topLeft());
      place = fit_ ? ToDevicePixels(logical) : logical;
    }
    r.geometry = place;
    out.push_back(r);
  }
  return out;
}

QSet<QString> XbImportStore::sourceIdsInFolder() const {
  QSet<QString> ids;
  CollectSourceIds(fileIn(folder_, "notes.dbf"), ids);
  CollectSourceIds(fileIn(folder_, "Trash.dbf"), ids);
  return ids;
}

ImportDone XbImportStore::importNotes(const std::vector<ImportedNote>& notes) {
  ImportDone done;
  // An empty list returns with nothing added and no error, before the folder or any table is
  // touched.
  if (notes.empty()) return done;
  // Errors are read from the engine's state and reported here; the engine
  // must never end the program itself (the command runs without a notes
  // store that would have said so).
  const bool reported = xb::SetReportErrors(false);
  // Restores the earlier error reporting on every return below, including the early ones.
  struct ReportAgain {
    bool on;
    ~ReportAgain() { xb::SetReportErrors(on); }
  } reportAgain{reported};
  if (!QDir().mkpath(folder_)) {
    done.error = tr("The notes folder %1 could not be made").arg(QDir::toNativeSeparators(folder_));
    return done;
  }

  // The template a new note is made from gives what the other program did
  // not keep: the colour where it left that to the desktop, the size, the
  // caption font.
  static int opened = 0;
  // Each import opens its template table under a new name: the first gives XbImportDefaults1, the
  // next XbImportDefaults2.
  TemplateStore templates("XbImportDefaults" + std::to_string(++opened));
  const QString defaultsPath = fileIn(folder_, "defaults.dbf");
  NoteRecord base;
  int board = 1;
  try {
    xb::ClearErrorCode();
    // An open that fails and one that only leaves an error code are both turned into an exception,
    // so one catch reports them.
    if (!templates.open(defaultsPath) || xb::ErrorCode() != 0) throw std::runtime_error(xb::ErrorText());
    // The board number of template 1, written into every imported record.
    board = templates.moveToForNewNote(1);
    base = ReadNoteRecord(templates.table());
    templates.close();
  } catch (const std::exception& e) {
    done.error = WithEngineError(QCoreApplication::translate("XbNoteStore", "Unable to open ") + defaultsPath, e);
    return done;
  }
  // `made` has one record per note in the same order, so an index into `notes` also picks its
  // record.
  const std::vector<NoteRecord> made = records(notes, base);

  const QString path = fileIn(folder_, "notes.dbf");
  std::unique_ptr<xb::TXbDbf> table = MakeNotesTable("XbImportNotes", path, false);
  try {
    xb::ClearErrorCode();
    table->Open();
    table->SetIndexTo("");
    // The open and the index call raise nothing themselves here; the engine's error code is
    // checked after both.
    if (xb::ErrorCode() != 0) throw std::runtime_error(xb::ErrorText());
  } catch (const std::exception& e) {
    done.error = WithEngineError(QCoreApplication::translate("XbNoteStore", "Unable to open ") + path, e);
    return done;
  }

  // Looked up under the append lock: of two imports of one source at the
  // same time, the second finds what the first appended.
  std::vector<size_t> fresh;
  const BatchAppend batch = AppendBatchWithLock(
      *table,
      [&] {
        // Runs under the lock: ids in notes.dbf or Trash.dbf mark a note as already imported, and
        // the count returned is the number of appends asked for.
        const QSet<QString> there = sourceIdsInFolder();
        for (size_t i = 0; i < notes.size(); ++i)
          if (!there.contains(notes[i].sourceId)) fresh.push_back(i);
        return int(fresh.size());
      },
      [&](int i) {
        // The i-th append takes the i-th fresh note, so `made` and `notes` are read at the same
        // index.
        const size_t n = fresh[size_t(i)];
        StartNewRecord(*table);
        PutNoteFields(*table, made[n], kAllNoteFields);
        table->PutFieldStr(field::kDateCreate, made[n].created.toStdString());
        table->PutField(field::kNoteBoard, std::to_string(board));
        // The source id is written last; a later import looks it up to skip this note.
        PutFieldText(*table, field::kSourceId, notes[n].sourceId);
      });
  try {
    table->Close();
  } catch (const std::exception&) {
    // The appends were written under their lock before this; a close that
    // fails leaves nothing to tell.
  }
  switch (batch.outcome) {
    case WriteOutcome::Written:
      done.added = int(batch.recNos.size());
      // Notes skipped because their source id was already in the notes or the trash.
      done.alreadyThere = int(notes.size() - fresh.size());
      return done;
    case WriteOutcome::LockRefused:
      done.error = tr("The notes table %1 is locked by another program; nothing was imported. Try again in a moment.")
                       .arg(QDir::toNativeSeparators(path));
      return done;
    case WriteOutcome::Failed:
    // Both fall through to the error text below.
    case WriteOutcome::Gone:
      break;
  }
  done.error = tr("The notes could not be written to %1: %2").arg(QDir::toNativeSeparators(path),
                                                                 QString::fromStdString(batch.cause));
  // `undone` says whether what was appended was deleted again, and so which ending the message
  // takes.
  done.error += batch.undone ? tr("; nothing was imported.")
                             : tr("; some of the imported notes could not be taken out again and are in the "
                                  "notes, hidden or shown.");
  return done;
}

}  // namespace qp
