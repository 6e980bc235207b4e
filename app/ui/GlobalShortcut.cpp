/*
 * Binds the new-note key combination through the desktop's shortcuts portal when the session bus
 * has one, and otherwise through the X key grab; both routes forward their activation to
 * pressed(). The portal is looked for once, on the first set(). Its answers arrive later through
 * answered, so set() clears the problem on the portal route and the answer fills it in. An
 * Unsupported answer drops the portal and calls set() again, which then takes the grab route.
 */
#include "app/ui/GlobalShortcut.h"

#include "components/PortalShortcut.h"

namespace qp {

GlobalShortcut::GlobalShortcut(QObject* parent) : QObject(parent) {
  connect(&grab_, &X11KeyGrab::pressed, this, &GlobalShortcut::pressed);
}

void GlobalShortcut::askForPortal() {
  // Asked of the session bus when the first combination is set, which a
  // start does once its notes are shown.
  if (portal_asked_) return;
  // Set before the check, so a missing portal is not looked for again, and the set() made after an
  // Unsupported answer does not create a new portal.
  portal_asked_ = true;
  if (PortalShortcut::available()) {
    portal_ = new PortalShortcut(this);
    connect(portal_, &PortalShortcut::activated, this, &GlobalShortcut::pressed);
    connect(portal_, &PortalShortcut::answered, this, [this](PortalShortcut::Status status) {
      const QString shown = QKeySequence(keys_, QKeySequence::PortableText).toString(QKeySequence::NativeText);
      switch (status) {
        case PortalShortcut::Status::Bound: setProblem(QString()); break;
        case PortalShortcut::Status::Refused:
          setProblem(tr("The desktop did not let Quillpad have %1: it may be taken by another program. Choose "
                        "another shortcut, or change it in the desktop's own keyboard settings.")
                         .arg(shown));
          break;
        case PortalShortcut::Status::Unsupported:
          // A portal without global shortcuts: the X key grab, from now on.
          portal_->deleteLater();
          // Cleared before set(keys_) below, so that call takes the X grab branch.
          portal_ = nullptr;
          set(keys_);
          break;
      }
    });
  }
}

GlobalShortcut::~GlobalShortcut() = default;

QString GlobalShortcut::set(const QString& keys) {
  askForPortal();
  // Trimmed, so text of spaces alone counts as blank and turns the shortcut off.
  keys_ = keys.trimmed();
  const QKeySequence sequence(keys_, QKeySequence::PortableText);
  const QString shown = sequence.toString(QKeySequence::NativeText);
  if (keys_.isEmpty()) {
    // An empty sequence releases whatever the grab held.
    grab_.grab({});
    if (portal_) portal_->unbind();
    setProblem(QString());
  } else if (sequence.isEmpty()) {
    setProblem(tr("\"%1\" is not a key combination.").arg(keys_));
  } else if (portal_) {
    // The answer comes later; until then nothing is known to be wrong.
    setProblem(QString());
    portal_->bind(sequence, tr("New Note"));
  } else {
    switch (grab_.grab(sequence)) {
      case X11KeyGrab::Status::Off:
      // Off and Grabbed both leave no sentence to show.
      case X11KeyGrab::Status::Grabbed: setProblem(QString()); break;
      case X11KeyGrab::Status::Taken:
        setProblem(tr("%1 is already taken by another program. Choose another shortcut, or leave the field "
                      "blank for none.")
                       .arg(shown));
        break;
      case X11KeyGrab::Status::Unavailable:
        // Unavailable covers two cases: with X grabs available the key itself is missing, and
        // without them there is no route at all.
        setProblem(X11KeyGrab::available()
                       ? tr("%1 cannot be used: this keyboard has no such key.").arg(shown)
                       : tr("This desktop offers no way to use a shortcut outside Quillpad's own windows."));
        break;
    }
  }
  return problem_;
}

void GlobalShortcut::setProblem(const QString& problem) {
  // Skips the signal when nothing changed, for example the "" that each successful set() writes
  // again.
  if (problem == problem_) return;
  problem_ = problem;
  emit problemChanged(problem_);
}

}  // namespace qp
