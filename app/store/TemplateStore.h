#pragma once
// The ten note templates of defaults.dbf: the list the menus show, one
// template for the dialog and its write, and the record a new note is
// copied from. It owns the template table; XbNoteStore runs its commands
// (the busy guard and the error path are the store's).
//
// The functions throw where the engine does; a write's outcome is
// returned.
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/model/NoteRecord.h"
#include "app/model/TemplateContent.h"
#include "app/store/WriteProtocol.h"

namespace xb {
class TXbDbf;
}

namespace qp {

class TemplateStore {
 public:
  // `name`: the table's name, its alias in the engine.
  explicit TemplateStore(const std::string& name = "XbDefaults");
  ~TemplateStore();

  xb::TXbDbf& table() { return *defaults_; }

  // Opens the table of `path` and adds the missing of the ten templates;
  // false (with the engine's error state set, or an append refused) when
  // any step failed. `opened`, when given, runs right after the table
  // opened (what the open mended is still recorded then).
  bool open(const QString& path, const std::function<void()>& opened = {});
  bool isOpen() const;
  void close();

  // Appends every template, in order, to `list`; what was read stays in it
  // when the engine fails midway.
  void entries(QList<TemplateEntry>& list);
  // Puts the table on template `number`; false when there is none.
  bool moveTo(int number);
  // The template the table is on.
  TemplateContent current();
  // Writes the template the table is on under its record lock (STAYONTOP "N").
  WriteOutcome write(const TemplateContent& content);
  // Puts the table on the template a new note of `number` is copied from:
  // template 1 when there is no such template. Returns the number used.
  int moveToForNewNote(int number);

 private:
  std::unique_ptr<xb::TXbDbf> defaults_;
};

}  // namespace qp
