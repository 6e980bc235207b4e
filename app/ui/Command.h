#pragma once
// What the user asks of the program from the command line, from a later
// start or from the single-instance guard. It is turned into text only by
// the command channel (CommandChannel.h), which carries it to the running
// copy.
#include <QList>
#include <QMetaType>
#include <QString>

#include "app/model/BackupStore.h"
#include "app/model/NoteExport.h"

namespace qp {

struct Command {
  enum class Kind {
    None,      // just run (or bring the running copy forward)
    Activate,  // bring the running copy's windows forward
    NewNote,   // a new note from templateNumber, holding `caption` and `text` when given
    HideAll,
    ShowAll,   // show every hidden note and bring the showing ones forward
    Manager,   // open the Notes & Reminders manager
    Quit,      // shut the running copy down in order
    Export,    // write every note to folder as format, headless
    RestoreList,  // list the dated backups, headless
    Restore,      // list a dated backup's notes, or restore `notes` of it, headless
    Import,       // bring in another program's notes from `folder` (a folder or file), headless
  };
  Kind kind = Kind::None;
  int templateNumber = 1;
  QString folder = {};
  ExportFormat format = ExportFormat::Html;
  QString generation = {};
  QList<BackupNoteId> notes = {};  // --restore's notes: 3, or t3 from the trash
  // A new note's text (--new --text), or the desktop's selected text for
  // it (--new --selection: read by the process started, which then sends
  // it as `text`), and its caption (the D-Bus NewNote).
  QString text = {};
  bool fromSelection = false;
  QString caption = {};
  QString importFormat = {};  // the format's name; "" or "auto": told by the files

  bool operator==(const Command&) const = default;
};

}  // namespace qp

Q_DECLARE_METATYPE(qp::Command)
