#pragma once
// The keys of the note windows (Ctrl+P, Ctrl+E, Ctrl+H, Ctrl+T, the zoom
// keys, F2): one set of shortcuts for the whole program, held by the note
// that is the active window, the only one that can receive them. A set per
// note cost every window eight actions and their shortcut entries, about
// 9 KB a note, for keys that only one note at a time could use.
#include <QList>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QWidget;

namespace qp {

enum class NoteKey { Properties, EditText, Hide, Trash, ZoomIn, ZoomOut, ZoomReset, EditCaption };

class NoteKeys : public QObject {
  Q_OBJECT
 public:
  // The keys of `key`; a menu shows the first.
  static QList<QKeySequence> keysOf(NoteKey key);
  // The program's one set, made on first use and ended with the
  // application.
  static NoteKeys& instance();

  // `note` is now the active note window: the keys work in it, calling
  // `run`, until another note takes them.
  void giveTo(QWidget* note, std::function<void(NoteKey)> run);

 private:
  explicit NoteKeys(QObject* parent);

  QList<QAction*> actions_;
  QPointer<QWidget> holder_;
  std::function<void(NoteKey)> run_;
};

}  // namespace qp
