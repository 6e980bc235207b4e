#pragma once
// The ten templates a fresh program folder starts with. New notes are made
// from them, so a first start needs them before the user can make a note.
#include <QDate>
#include <vector>

#include "app/model/NoteRecord.h"
#include "app/model/TemplateContent.h"

namespace xb {
class TXbDbf;
}

namespace qp {

// Template n (1..10): a few ready-made ones, the rest "Template n - Not Set".
std::vector<TemplateContent> FirstStartTemplates();
// The To-Do List (template 2 of a new folder): a checklist of three
// open boxes.
TemplateContent ToDoTemplate();
// A folder made by an earlier version has a To-Do List of numbered lines
// as template 2. When it is still exactly as that version made it (name,
// colours, size, font and text), it becomes the checklist To-Do List; a
// template the user changed in any way is left as it is. False only when
// the write failed (it is tried again at the next start).
bool UpgradeToDoTemplate(xb::TXbDbf& defaults);
// The values a removed template n takes; its other fields keep theirs.
TemplateContent RemovedTemplate(int number);
// The welcome note of a first start, showing: where the program lives, how
// to make, hide and find notes, and that the note can be thrown away;
// sized for a screen of `scale` device pixels per logical pixel, so it
// holds its text under any scale.
NoteRecord WelcomeNote(const QDate& today, double scale = 1.0);
// Appends the missing ones of the ten templates to `defaults` (all ten when
// it is empty); returns false when an append was refused.
bool AddMissingTemplates(xb::TXbDbf& defaults);

}  // namespace qp
