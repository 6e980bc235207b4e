/*
 * Eight actions, owned by the one NoteKeys under the application, carry every note key. `giveTo`
 * moves them all to the note that becomes active and sets the callback that a triggered action
 * calls with its key.
 */
#include "app/ui/NoteKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace qp {

QList<QKeySequence> NoteKeys::keysOf(NoteKey key) {
  switch (key) {
    case NoteKey::Properties: return {QKeySequence(Qt::CTRL | Qt::Key_P)};
    case NoteKey::EditText: return {QKeySequence(Qt::CTRL | Qt::Key_E)};
    case NoteKey::Hide: return {QKeySequence(Qt::CTRL | Qt::Key_H)};
    case NoteKey::Trash: return {QKeySequence(Qt::CTRL | Qt::Key_T)};
    case NoteKey::ZoomIn: return {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)};
    case NoteKey::ZoomOut: return {QKeySequence::ZoomOut};
    case NoteKey::ZoomReset: return {QKeySequence(Qt::CTRL | Qt::Key_0)};
    case NoteKey::EditCaption: return {QKeySequence(Qt::Key_F2)};
  }
  return {};
}

NoteKeys& NoteKeys::instance() {
  // A QPointer: once the application deletes the set, a later call makes a new one instead of
  // returning a dangling reference.
  static QPointer<NoteKeys> keys;
  if (!keys) keys = new NoteKeys(QCoreApplication::instance());
  return *keys;
}

NoteKeys::NoteKeys(QObject* parent) : QObject(parent) {
  for (NoteKey key : {NoteKey::Properties, NoteKey::EditText, NoteKey::Hide, NoteKey::Trash, NoteKey::ZoomIn,
                      NoteKey::ZoomOut, NoteKey::ZoomReset, NoteKey::EditCaption}) {
    auto* action = new QAction(this);
    action->setShortcuts(keysOf(key));
    // Anywhere in the note window that holds them, whichever of its
    // controls has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, key] {
      // A key pressed after the holding note was deleted finds `holder_` null and runs nothing.
      if (holder_ && run_) run_(key);
    });
    actions_.append(action);
  }
}

void NoteKeys::giveTo(QWidget* note, std::function<void(NoteKey)> run) {
  // Giving the set to the same note again keeps its old callback and drops the new `run`.
  if (holder_ == note) return;
  // The actions are taken from the previous note first, so only one window holds the shortcuts.
  if (holder_)
    for (QAction* action : actions_) holder_->removeAction(action);
  holder_ = note;
  run_ = std::move(run);
  note->addActions(actions_);
}

}  // namespace qp
