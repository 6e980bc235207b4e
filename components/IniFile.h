#pragma once
// IniFile reads and writes one Windows-style INI file (Config.cfg and the
// window placements kept in it) by section and key.
//
// Promises:
//   (1) Sections and keys match without regard to case; the first of several
//       equal sections or keys wins, as with the Windows profile functions.
//   (2) Every read looks at the file as it is on disk now, and every write
//       re-reads it first, so two IniFile objects (or two processes taking
//       turns) never undo each other's keys. A snapshot() reads the file
//       once and answers its reads from that, until it writes.
//   (3) Writing one key changes only that key's line; comments, blank lines,
//       unknown sections and the line endings of untouched lines stay as
//       they were (byte for byte in a UTF-8 file; a Windows-1252 file keeps
//       its text and becomes UTF-8).
//   (4) A write replaces the file through a temporary file beside it, written
//       and flushed to the disk in full before a rename, so a crash, a full
//       disk or a failed write at any moment leaves either the old or the new
//       complete file; a failed write leaves no temporary file behind.
//   (5) A value reads back exactly as written. Values with leading or
//       trailing blanks, or that would otherwise lose enclosing quotes on
//       reading, are written inside double quotes, which reading removes.
//   (6) An absent key reads as the caller's default; integers are decimal
//       text and Booleans are stored as 1 and 0.
//
// On disk the file is UTF-8 text laid out as
//
//   [Section]<CR><LF>
//   Key=Value<CR><LF>
//
// so any path or name is kept whatever its letters. Reading accepts CRLF,
// LF or CR line ends alike, blanks around names and values, and ';' comment
// lines. A file that is not valid UTF-8 was written as Windows-1252 (by an
// earlier Quillpad, or on Windows) and is read as such (TableCodec); its
// first write makes it UTF-8.
//
// Text that would break the layout is refused rather than written: a write
// returns false for an empty key, a key with '=' or starting with '[' or ';',
// a section with ']', and any name or value holding a line break.
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

namespace qp {

class IniFile {
  Q_DECLARE_TR_FUNCTIONS(IniFile)

 public:
  explicit IniFile(QString file_name);

  const QString& fileName() const { return file_name_; }

  // The file read now, once: its reads give the keys as they stood at this
  // moment, without reading the file again for each (a start reads every
  // preference this way). Its first write reads the file anew, as any
  // write does, and its reads look at the disk from then on.
  IniFile snapshot() const;

  QString readString(const QString& section, const QString& key,
                     const QString& default_value = QString()) const;
  // Decimal with an optional sign, or hexadecimal after "0x" or "$"; any
  // other text, or a number outside the int range, gives the default.
  int readInteger(const QString& section, const QString& key, int default_value) const;
  // Read as an integer (non-zero is true); "true" and "false" are accepted too.
  bool readBool(const QString& section, const QString& key, bool default_value) const;

  bool valueExists(const QString& section, const QString& key) const;
  bool sectionExists(const QString& section) const;
  QStringList sections() const;
  QStringList keys(const QString& section) const;

  // Each returns false, with errorString() set, when the text is refused or
  // the file cannot be written; the file on disk is then unchanged.
  bool writeString(const QString& section, const QString& key, const QString& value);
  bool writeInteger(const QString& section, const QString& key, int value);
  bool writeBool(const QString& section, const QString& key, bool value);
  bool deleteKey(const QString& section, const QString& key);
  bool eraseSection(const QString& section);

  QString errorString() const { return error_; }

 private:
  struct Line;
  class Document;

  bool load(Document& doc, bool for_write) const;
  bool save(const Document& doc);

  QString file_name_;
  std::shared_ptr<const Document> held_;  // a snapshot's content
  mutable QString error_;
};

}  // namespace qp
