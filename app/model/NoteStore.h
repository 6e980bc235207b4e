#pragma once
// What the controller and the note windows ask of the notes store. The
// widgets see only this interface, so they neither include nor link the
// storage engine; XbNoteStore implements it over the three tables.
#include <QList>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

#include "app/model/NoteFields.h"
#include "app/model/NoteRecord.h"
#include "app/model/TemplateContent.h"

namespace qp {

// Step text and progress (done of total) of a long operation.
using Progress = std::function<void(const QString& caption, const QString& step, int done, int total)>;

// Where an expiry check runs: at start-up no note window exists yet, so the
// store hides expired notes itself; from the check timer the open windows
// hide them, storing their last changes as they go.
enum class ExpiryCheck { StartUp = 1, Timer = 2 };

// What the reminder and expiry checks ask of the windows.
struct CheckCallbacks {
  // Asks the note window of record `recNo` to store itself as hidden and
  // close; false when no window shows that note.
  std::function<bool(int recNo)> hideNoteWindow;
  // Opens the alarm window of a reminder that has just fired.
  std::function<void(const NoteRecord& note)> openAlarm;
  // Lets the windows handle their pending events between two records.
  std::function<void()> processEvents;
};

// A note as the tray's Notes menu lists it.
struct NoteListEntry {
  int recNo = 0;
  QString title;  // NoteTitle.h: the caption, or the first words
  bool showing = false;
};

// A window's store: the fields the user changed since the window last read
// or stored its record.
struct NoteChange {
  NoteRecord note;    // the window now (SHOWING as the store wants it)
  NoteFields fields;  // only these are written; the record keeps the rest
  // The record as the window last read or stored it. When present, a
  // caption or a text another program changed meanwhile, which this store
  // would write over, is first kept as a note of its own, captioned
  // ConflictCaption(); and a window whose record another program deleted
  // keeps the user's caption and text as such a new note.
  std::optional<NoteRecord> base;
};

struct StoredNote {
  StoreResult result = StoreResult::Failed;
  // The record after the store, read under its lock: the fields written
  // and whatever another program had changed in the others. Its recNo is
  // a new one when the window's record was gone and the window's note was
  // kept as a new note.
  NoteRecord record;
  // The note kept with another program's caption and text; 0 for none.
  int conflictRecNo = 0;
};

// Which tables another program changed since the last look.
enum class TableChange { Notes = 1, Trash = 2, Templates = 4 };
Q_DECLARE_FLAGS(TableChanges, TableChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(TableChanges)

struct ShutDownOptions {
  bool backupNotes = false;  // copy notes.dbf, .dbt and .mdx into Backup/
  bool emptyTrash = false;   // delete every trashed note and pack the trash
  int backupGenerations = 0;  // dated backups kept (the day's made if missing); 0: none
  Progress progress;         // told of each step of the backup and the emptying
};

class NoteStore {
 public:
  virtual ~NoteStore() = default;

  virtual QString programFolder() const = 0;
  // The last engine failure, for the message the user sees.
  virtual QString lastError() const = 0;

  // Registers this copy as running on the folder and reads the run status;
  // call once, before open().
  virtual void readRunStatus() = 0;
  // Opens notes, trash and templates, and packs them when the run status
  // asks for it and no other copy runs. On failure `failedPaths` names each
  // table that could not be opened; the others are still tried.
  virtual bool open(QStringList* failedPaths) = 0;
  virtual bool isOpen() const = 0;
  // What opening found and mended, a line each, for the user to read.
  virtual QStringList startupNotes() const { return {}; }
  // The notes whose text cannot be read (a memo file cut short), named for
  // the user; "" when every text can be read. It reads every note's text,
  // so a start asks once its notes are shown.
  virtual QString unreadableTexts() { return {}; }
  // Why the notes cannot be written (the folder is read-only or full: the
  // tables are open read-only and every write is refused saying this);
  // empty when they can.
  virtual QString readOnly() const { return {}; }
  // True when open() made the notes table: a first start on this folder.
  virtual bool isNewNotesFolder() const { return false; }
  // After another copy's unclean stop: rebuilds the indexes once no other
  // copy runs and the tables can be had alone; until then it does nothing
  // (call it now and then; it is cheap).
  virtual void recoverWhenAlone() {}

  // Every note marked showing, in SHOWING order.
  virtual QList<NoteRecord> showingNotes() = 0;
  // The note of record `recNo`; nothing for a record deleted or missing,
  // and while the store is busy (`result` tells the two apart).
  virtual std::optional<NoteRecord> readNote(int recNo, StoreResult* result = nullptr) = 0;
  // The notes in record order, at most `limit` of them (0: all); `more` is
  // set when some were left out.
  virtual QList<NoteListEntry> noteList(int limit, bool* more = nullptr) = 0;
  // Writes the window id into HANDLE of the note.
  virtual StoreResult setHandle(int recNo, int handle) = 0;

  // Appends a note made from template `number` placed on a screen of
  // `screen` size, shown by window `handle`. On success the record's recNo
  // is set; when the append lock was refused, recNo stays 0 and result
  // says why, so the window never binds itself to another record.
  virtual NoteRecord newNoteFromTemplate(int number, int handle, QSize screen, StoreResult* result) = 0;
  // Writes the fields of the change into the note's record under its lock,
  // over the record as it is then (see NoteChange).
  virtual StoredNote storeNote(const NoteChange& change) = 0;
  // Writes every field a window keeps into the note's record; `showing`
  // decides SHOWING.
  StoreResult updateNote(const NoteRecord& note, Showing showing) {
    NoteChange change{note, kWindowFields, std::nullopt};
    if (showing != Showing::Unchanged) {
      change.note.showing = showing == Showing::Shown;
      change.fields |= NoteField::Showing;
    }
    return storeNote(change).result;
  }
  // Copies the note into the trash and deletes it from the notes; when the
  // trash cannot be locked the note stays where it is.
  virtual StoreResult trashNote(const NoteRecord& note) = 0;

  virtual QList<TemplateEntry> templates() = 0;
  // Template `number` (1..10) of defaults.dbf, for the template dialog.
  virtual std::optional<TemplateContent> readTemplate(int number) = 0;
  // Writes the template (STAYONTOP "N"); Locked when another program
  // holds its record, and then nothing is written.
  virtual StoreResult updateTemplate(int number, const TemplateContent& content) = 0;
  // Gives a removed template its "Template n - Not Set" values.
  virtual StoreResult resetTemplate(int number) = 0;

  // Hides (and, when the note says so, trashes) every expired note that is
  // showing. False when an error ended the check early; lastError() says
  // which, and the next check starts afresh.
  virtual bool checkExpiredNotes(ExpiryCheck mode, const CheckCallbacks& callbacks) = 0;
  // Fires every reminder that is due: records the firing in the note, then
  // opens its alarm window. False as for checkExpiredNotes.
  virtual bool checkReminders(const CheckCallbacks& callbacks) = 0;

  // Which tables another program changed since the last look (the program's
  // own writes left out); a look at the files' stamps, cheap when nothing
  // changed. A table another program replaced (a copy renamed over it, as a
  // sync tool leaves it) is opened again and counts as changed.
  virtual TableChanges lookForChanges() { return {}; }

  // Prepares the manager's search a little while the program is idle:
  // reads and converts notes' text for at most about `budgetMs`. True once
  // nothing is left to do (until a table changes again).
  virtual bool prepareSearch(int budgetMs) = 0;

  // Makes a dated backup of the tables once 24 hours have passed since the
  // tables opened or since the last one made while running, keeping the
  // newest `keep` (0: none). True when nothing was due or it was made.
  virtual bool backUpIfDue(int keep) {
    (void)keep;
    return true;
  }

  // Ends the run in order: records a clean stop, closes the notes and the
  // templates, backs the notes up, makes the day's dated backup and empties
  // the trash when asked, and closes the trash. Every step runs even when
  // one before failed; false when any failed, and lastError() names each
  // failure, a line each.
  virtual bool shutDown(const ShutDownOptions& options) = 0;
};

}  // namespace qp
