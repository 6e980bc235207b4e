#pragma once
// What "Import Notes..." of the manager and the first start's question ask
// of the import: which other note programs' notes the user's home holds,
// and the notes of one of them brought in among Quillpad's. XbImportStore
// implements it over the readers of app/import and the notes table.
#include <QList>
#include <QString>

namespace qp {

// A program's notes found in the user's home.
struct ImportOffer {
  QString format;   // the format's name, as `quillpad --import` takes it
  QString program;  // as users know it: "xpad", "Gnote", ...
  QString path;     // its folder or file
  int notes = 0;    // the notes it holds; 0 when `error` says why it cannot be read
  QString error;
};

// A format the user may choose: its name and how the list shows it.
struct ImportFormatChoice {
  QString name;
  QString label;
};

// What an import did.
struct ImportDone {
  int added = 0;         // notes appended
  int alreadyThere = 0;  // notes an earlier import brought in, left alone
  QString error;         // why nothing was imported; empty on success

  bool ok() const { return error.isEmpty(); }
};

class NoteImportStore {
 public:
  virtual ~NoteImportStore() = default;
  // The programs whose notes the home holds. Reads each source whole: ask
  // once, when the list is shown.
  virtual QList<ImportOffer> findSources() = 0;
  // The formats, in the order the list shows them.
  virtual QList<ImportFormatChoice> formats() const = 0;
  // Imports every note of the source at `path` in `format` (a name of
  // formats(); empty: told by the files). All or nothing: on any error no
  // note of it is kept.
  virtual ImportDone importFrom(const QString& format, const QString& path) = 0;
};

}  // namespace qp
