/*
 * Wraps the template table: open fills in missing templates and upgrades the To-Do template,
 * entries lists them in table order, moveTo and moveToForNewNote position the table, and current
 * and write read and rewrite the template it is on.
 */
#include "app/store/TemplateStore.h"

#include "app/store/FirstStartTemplates.h"
#include "app/store/NoteFuncs.h"
#include "app/store/NoteTable.h"
#include "app/store/notes_fields.h"
#include "engine/dataset/uxbfds.h"
#include "engine/table/error_state.h"

namespace qp {

TemplateStore::TemplateStore(const std::string& name) : defaults_(std::make_unique<xb::TXbDbf>(name)) {
  xb::ConfigureNotesTable(*defaults_, xb::DefaultsDbfFields());
}

TemplateStore::~TemplateStore() = default;

bool TemplateStore::open(const QString& path, const std::function<void()>& opened) {
  defaults_->SetDbfFileName(path.toStdString());
  defaults_->Open();
  // The open took the production index already, unless it said otherwise.
  const bool indexOpen = xb::ErrorCode() == 0;
  // Runs before the index is dropped, so the callback still sees the engine's error state from the
  // open.
  if (opened) opened();
  // Without an index, GoTop and Skip walk the templates in record order.
  if (!indexOpen) defaults_->SetIndexTo("");
  defaults_->GoTop();
  // Fewer than ten records means templates are missing; a failed append makes the whole open fail.
  if (defaults_->RecordCount() < 10 && !AddMissingTemplates(*defaults_)) return false;
  // A refused write leaves the old To-Do List for the next start; it is
  // no reason to keep the program from starting.
  (void)UpgradeToDoTemplate(*defaults_);
  defaults_->GoTop();
  return true;
}

bool TemplateStore::isOpen() const { return defaults_->Active(); }

void TemplateStore::close() {
  if (defaults_->Active()) defaults_->Close();
}

void TemplateStore::entries(QList<TemplateEntry>& list) {
  if (!defaults_->Active()) return;
  defaults_->GoTop();
  // n counts positions from the top and is used as the template's number when asking whether it is
  // unused.
  for (int n = 1; !defaults_->IsEOF(); ++n) {
    TemplateEntry entry;
    entry.number = n;
    entry.name = CaptionText(*defaults_);
    entry.inUse = !IsTemplateUnused(entry.name, n);
    list.append(entry);
    defaults_->Skip(1);
  }
}

bool TemplateStore::moveTo(int number) {
  if (number < 1 || !defaults_->Active() || number > defaults_->RecordCount()) return false;
  // Cleared so that an earlier error cannot fail this move.
  xb::ClearErrorCode();
  defaults_->Go(number);
  // Both checks are needed: Go may leave the table on another record without an error.
  return xb::ErrorCode() == 0 && defaults_->RecNo() == number;
}

TemplateContent TemplateStore::current() { return ReadTemplateContent(*defaults_); }

WriteOutcome TemplateStore::write(const TemplateContent& content) {
  // The put always returns true, so the record is always rewritten once its lock is held.
  return RewriteWithLock(*defaults_, [&] {
    PutTemplateFields(*defaults_, content);
    return true;
  });
}

int TemplateStore::moveToForNewNote(int number) {
  // A number outside 1 to RecordCount falls back to template 1: 12 with ten templates gives 1.
  if (number < 1 || number > defaults_->RecordCount()) number = 1;
  defaults_->Go(number);
  return number;
}

}  // namespace qp
