#pragma once
// TFrmNote: one note on the desktop. A borderless window in the note's
// colour with a caption strip (Options button, caption, collapse or expand
// button, hide button) over a rich-text area. The window keeps the note's
// state while it is open and stores it into its record through its
// NoteSaver: soon after each change, when it loses focus, and when it
// hides, closes, goes to the trash or the program shuts down. Dragging and
// resizing by the strip is NoteDrag's, the fold animation NoteFold's.
//
// From the keyboard: Tab reaches the strip's buttons (Space presses one),
// Ctrl+Tab and Ctrl+Shift+Tab leave the text (where Tab is typed), F2
// changes the caption, and the menu's shortcuts work anywhere in the note.
//
// A note nobody has touched is a single window without child widgets that
// paints what its widgets would (RestingNoteFace): with hundreds shown at
// start, the widgets are most of a note's cost. The note keeps its text in
// its own document from the start; the first touch (the pointer entering,
// an activation, a key, a drag, a wheel, a context menu) or call that needs
// the widgets wakes it: they are made, in that same event, and stay.
#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/model/NoteFields.h"
#include "app/model/NoteGeometry.h"
#include "app/model/NoteRecord.h"
#include "app/ui/NoteDrag.h"
#include "app/ui/NoteKeys.h"
#include "app/ui/NoteProps.h"
#include "app/ui/NoteWidgets.h"

class QAction;
class QImage;
class QMenu;
class QTextDocument;

namespace qp {

class GlyphButton;
class LinkHighlighter;
class NoteFold;
class NoteSaver;
class NoteStore;
class RichEdit;
struct AppServices;

// What a note asks of the controller.
class NoteHost {
 public:
  virtual ~NoteHost() = default;
  virtual QList<TemplateEntry> templateEntries() = 0;
  virtual void newNoteFromTemplate(int number) = 0;
  virtual void noteClosed(int id) = 0;
  // True once the program is shutting down: a window closed then stays
  // showing for the next start.
  virtual bool shuttingDown() const = 0;
  // Opens the Notes & Reminders manager.
  virtual void openManager() {}
  // The note menu's "Configure...".
  virtual void configureQuillpad() {}
};

class TFrmNote : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 1000;

  TFrmNote(NoteStore& store, AppServices& services, NoteHost& host, int id);
  ~TFrmNote() override;

  // The window id written into HANDLE; the controller reaches the window
  // through it.
  int id() const { return id_; }
  // Record number in notes.dbf, 0 when the note has none.
  int tag() const { return record_.recNo; }
  bool isCollapsed() const { return collapsed_; }
  // True while the collapse or expand animation plays.
  bool isFolding() const;
  // True while a change waits for the saver's quiet time.
  bool hasUnsavedChanges() const;
  bool isStayOnTop() const;
  QString caption() const;
  QString plainText() const;
  // The text control; asking for it wakes the note.
  RichEdit* textArea();
  // Makes the note's widgets, once: it shows them from now on. A note rests
  // without them until first touched, unless a screen reader listens.
  void wake();
  bool isAwake() const { return awake_; }
  // The Options menu (the strip's menu button, a right click on the strip).
  QMenu* optionsMenu();

  // Builds the window from a stored note (reopened at start or shown again).
  void showRecord(const NoteRecord& note);
  // showRecord without the show: the notes reopened at start are all built
  // first and then shown together.
  void fillRecord(const NoteRecord& note);
  // Makes the window's native window now, as show() would.
  void createNativeWindow() { create(); }
  // Builds the window for a note just made from a template, as the record
  // holds it, at `place` (the screen's own pixels) on the screen it opens
  // on, and fills in the template's placeholders.
  void showNew(const NoteRecord& note, const QRect& place);

  // The controller's messages.
  void hideNote();      // store with SHOWING "N" and close
  // hideNote without a message: on a refused store the window stays and the
  // result says why, for the caller to tell whoever asked (a D-Bus call,
  // which a message box would hold until the user closed it).
  StoreResult hideStored();
  void shutdownNote();  // store with SHOWING "Y" and close
  // Another program changed the note's record (`fresh` as it is now): the
  // window takes what it changed, but what the user changed too, and
  // closes when the note was hidden.
  void takeOthers(const NoteRecord& fresh);
  // Another program deleted the note's record: the window closes, unless
  // the user had typed something not yet stored, which is kept as a new
  // note the window then shows.
  void recordGone();

  void collapse();
  void expand();
  void trashNote();
  void emailNote();
  void setStayOnTop(bool on);
  void editCaption();
  // Runs the properties dialog on `page` and, on OK, takes its values and
  // stores the note (hidden, and closed, when "Note is Showing" was
  // unchecked). The manager calls it for the notes it lists.
  void editProperties(TFrmNoteProps::Page page);
  void setCaption(const QString& caption);
  // The text zoom (Ctrl+Plus, Ctrl+Minus, Ctrl+0, Ctrl and the wheel), in
  // steps from the text's own size: kept with the note across restarts,
  // and never a change of the text itself.
  void zoomBy(int steps);
  void resetZoom();
  int zoomPercent() const;

  // The note as the record should hold it now.
  NoteRecord snapshot() const;
  // Stores the window (UpdateNote); `showing` decides SHOWING.
  StoreResult storeNote(Showing showing);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The widgets' signals and the events the window watches of them.
  void connectWidgets();
  // Hands an event that woke the note to the widget it is now for.
  bool passOn(QEvent* event);
  // What a note key (NoteKeys) or the menu item showing it does.
  void runKey(NoteKey key);
  void applyRecord(const NoteRecord& note);
  // Puts `fields` of the record into the window, as another program left
  // them; the saver's apply.
  void applyFields(const NoteRecord& note, NoteFields fields);
  void showText(const NoteRecord& note);
  static QString unreadableText(const NoteRecord& note);
  // Puts the window where the record says: the expanded rectangle, stored
  // in the screen's own pixels, or the caption strip a collapsed note keeps
  // of it; the record takes `stored`.
  void place(const QRect& stored, bool collapsed);
  // The window's expanded rectangle as the record stores it.
  QRect storedGeometry() const;
  // Closes without storing: the record holds what the window shows.
  void closeStored();
  void applyColors();
  // The text's zoom, on the control or, resting, on the document.
  void applyZoom();
  // Link detection, likewise.
  void applyLinkDetection(bool on);
  GlyphButton* expandButton();
  void refreshTemplateMenu();
  // The fold animation: the strip's buttons hidden while it plays.
  void fold(std::vector<QRect> steps, std::function<void()> then);
  void finishFold();
  void updateTitle();
  // Stores for a closing path; false, after telling the user, when the
  // record refused the store, so the window can stay open with its text.
  bool storeBeforeClosing(Showing showing);
  void warnNotStored();

  NoteStore& store_;
  AppServices& services_;
  NoteHost& host_;
  const int id_;
  NoteRecord record_;  // the fields the window keeps but does not show
  // The place the window was given from record_.geometry: while the window
  // is still there, the record keeps its own numbers, which a scale factor
  // may not reproduce exactly.
  QRect applied_;

  bool awake_ = false;
  // The note's text from the start, shown by the face until the note wakes
  // and then by the text control.
  QTextDocument* document_ = nullptr;
  QString caption_;
  QFont captionFont_;
  bool readOnly_ = false;
  QString textTip_;
  // Resting: the links shown in the document and the device it is laid out
  // on while zoomed, the text control's own once awake.
  LinkHighlighter* restingLinks_ = nullptr;
  std::unique_ptr<QImage> restingZoom_;
  NoteWidgets ui_;  // made by wake()
  QMenu* menu_ = nullptr;  // made by optionsMenu()
  QMenu* newNoteMenu_ = nullptr;
  QAction* stayOnTopItem_ = nullptr;
  bool stayOnTop_ = false;
  NoteSaver* saver_ = nullptr;
  NoteFold* fold_ = nullptr;
  std::unique_ptr<NoteDrag> drag_;

  bool collapsed_ = false;
  QSize saved_;
  bool building_ = true;
  bool stored_ = false;
  Showing closeMode_ = Showing::Shown;
  bool warnedUnsaved_ = false;
};

}  // namespace qp
