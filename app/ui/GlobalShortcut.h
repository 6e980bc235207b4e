#pragma once
// GlobalShortcut: the key combination that makes a new note from anywhere
// on the desktop, whichever window has the keyboard. It goes through the
// desktop's shortcuts portal where the session bus offers one (the desktop
// then owns the key and may let the user change it), else through a key
// grab on the X display. What stands in the way (another program holds the
// key, the desktop refused it, no way at all) is kept as a sentence for
// the configuration dialog; the preference itself is never changed here.
#include <QKeySequence>
#include <QObject>
#include <QString>

#include "components/X11KeyGrab.h"

namespace qp {

class PortalShortcut;

class GlobalShortcut : public QObject {
  Q_OBJECT
 public:
  explicit GlobalShortcut(QObject* parent = nullptr);
  ~GlobalShortcut() override;

  // Takes `keys`, QKeySequence's portable text ("Ctrl+Alt+N"; blank: off),
  // in place of the combination before. Returns problem().
  QString set(const QString& keys);
  // Why the combination does not work, in the user's language; "" when it
  // works or is off. The portal answers later: problemChanged() tells.
  QString problem() const { return problem_; }
  QString keys() const { return keys_; }

 signals:
  void pressed();
  void problemChanged(const QString& problem);

 private:
  void setProblem(const QString& problem);
  // Whether the desktop's shortcuts portal is there, asked once.
  void askForPortal();

  bool portal_asked_ = false;
  QString keys_;
  QString problem_;
  X11KeyGrab grab_;
  PortalShortcut* portal_ = nullptr;
};

}  // namespace qp
