#pragma once
// RichEditActions holds the commands of one RichEdit (edit dialog, cut,
// copy, paste, bold, italic, underline, font, bullet, paragraph, tabs,
// find, replace, insert object, print, print preview) as QActions, so the context menu and the
// editor dialog's toolbar offer the same commands with the same states.
// Checked and enabled states follow the editor's selection, its read-only
// mode and the clipboard's content. They are worked out when the commands
// go into a menu or a tool bar, and kept current while a tool bar shows
// them; an editor whose commands nobody sees asks nothing, least of all
// the clipboard (on X11 each question about it is a round trip to the
// server, and a note window's editor moves its cursor many times as its
// text loads). Every action has an objectName ("actionBold", ...) for tests
// and style sheets.
#include <QObject>

class QAction;
class QMenu;
class QToolBar;

namespace qp {

class RichEdit;

class RichEditActions : public QObject {
  Q_OBJECT
 public:
  explicit RichEditActions(RichEdit* editor);

  void populateMenu(QMenu* menu);
  void populateToolBar(QToolBar* toolBar);
  QAction* find(const QString& objectName) const;

 public slots:
  void updateStates();

 private:
  QAction* add(const QString& name, const QString& text, bool checkable = false);
  // The editor's selection or the clipboard changed.
  void followChange();

  RichEdit* editor_;
  bool onToolBar_ = false;
  QAction* edit_;
  QAction* cut_;
  QAction* copy_;
  QAction* paste_;
  QAction* bold_;
  QAction* italic_;
  QAction* underline_;
  QAction* font_;
  QAction* bullet_;
  QAction* checklist_;
  QAction* paragraph_;
  QAction* tabs_;
  QAction* find_;
  QAction* replace_;
  QAction* insertObject_;
  QAction* print_;
  QAction* printPreview_;
};

}  // namespace qp
