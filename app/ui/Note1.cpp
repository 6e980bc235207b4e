#include "app/ui/Note1.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>

#include "app/model/NoteSaver.h"
#include "app/model/ColorRef.h"
#include "app/model/Mailto.h"
#include "app/model/NoteTitle.h"
#include "app/model/NoteStore.h"
#include "app/model/Placeholders.h"
#include "app/ui/GlyphButton.h"
#include "app/ui/NoteCap.h"
#include "app/ui/NoteFold.h"
#include "app/ui/RestingNoteFace.h"
#include "app/ui/Seams.h"
#include "components/ScreenPlace.h"
#include "richtext/LinkHighlighter.h"
#include "richtext/ReadableColors.h"
#include "richtext/RichEdit.h"
#include "richtext/RichEditDialog.h"
#include "richtext/RtfWriter.h"

namespace qp {

namespace {

// NoRecord: the note was deleted meanwhile (or never stored); closing loses
// nothing the table still has.
bool ClosingLosesNothing(StoreResult result) { return result == StoreResult::Done || result == StoreResult::NoRecord; }

// The text zoom's sizes, in percent, a step apart; step 0 is 100 %.
constexpr int kZoomPercents[] = {50, 67, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
constexpr int kZoomSteps = int(std::size(kZoomPercents));
constexpr int kZoomOrigin = 4;

int ZoomPercentOf(int steps) { return kZoomPercents[std::clamp(steps + kZoomOrigin, 0, kZoomSteps - 1)]; }

QAction* AddItem(QMenu* menu, const QString& text, const char* name, const QKeySequence& key = {}) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  if (!key.isEmpty()) action->setShortcut(key);
  return action;
}

// The start of the text, enough for a title: the blocks up to a title's
// length, so a long note is not read whole on every key.
QString LeadingText(const QTextDocument& document) {
  QString text;
  for (QTextBlock block = document.begin(); block.isValid() && text.size() <= kTitleChars; block = block.next())
    text += block.text() + QLatin1Char(' ');
  return text;
}

}  // namespace

TFrmNote::TFrmNote(NoteStore& store, AppServices& services, NoteHost& host, int id)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      store_(store),
      services_(services),
      host_(host),
      id_(id) {
  setObjectName(QStringLiteral("FrmNote%1").arg(id));
  setAttribute(Qt::WA_DeleteOnClose);
  setMinimumSize(kNoteMinWidth, kCollapsedHeight);
  // The saver stores the window as it settles: never halfway through a fold.
  saver_ = new NoteSaver(
      store_,
      [this] {
        fold_->finish();
        return snapshot();
      },
      [this](const NoteRecord& record, NoteFields fields) { applyFields(record, fields); }, services_.noteSaveDelayMs,
      this);
  connect(saver_, &NoteSaver::recordMoved, this, [this](int recNo) { record_.recNo = recNo; });
  fold_ = new NoteFold(*this);
  document_ = new QTextDocument(this);
  // What the text control would lay its own document out in.
  document_->setDefaultFont(RestingNoteFace::textFont());
  captionFont_ = RestingNoteFace::captionFont();
  // A drag can be the first touch: the window takes it until it wakes.
  setAcceptDrops(true);
}

TFrmNote::~TFrmNote() {
  // The widgets go first: the text control still shows the document, which
  // is the window's own and would otherwise go before them.
  delete ui_.panel;
  RestingNoteFace::release(document_);
}

void TFrmNote::wake() {
  if (awake_) return;
  awake_ = true;
  const bool wasBuilding = building_;
  building_ = true;
  setAcceptDrops(false);
  ui_ = NoteWidgets::build(*this);
  ui_.text->setReadOnly(readOnly_);
  ui_.text->setToolTip(textTip_);
  if (collapsed_) expandButton();
  ui_.showFolded(collapsed_);
  applyColors();
  ui_.showCaption(caption_);
  // Laid out and shown now, not when the event loop comes round: the event
  // that woke the note goes on to them. And before the text control takes
  // the text: laid out in the control's first, narrow size, a text that
  // then needed a scroll bar would keep it at the control's full width.
  ui_.panel->show();
  layout()->activate();
  // The control takes the note's document; the links and the zoom become
  // the control's own, as if it had loaded the text itself.
  RestingNoteFace::release(document_);
  document_->documentLayout()->setPaintDevice(restingZoom_.get());
  delete restingLinks_;
  restingLinks_ = nullptr;
  ui_.text->setDocument(document_);
  applyLinkDetection(services_.preferences.enableUrl);
  applyZoom();
  restingZoom_.reset();
  connectWidgets();
  drag_ = std::make_unique<NoteDrag>(*this, *ui_.panel);
  // The keys go to the text when the note is activated, not to the first
  // button of the strip; a collapsed note's way back is its expand button.
  if (collapsed_)
    expandButton()->setFocus();
  else
    ui_.text->setFocus();
  building_ = wasBuilding;
}

RichEdit* TFrmNote::textArea() {
  wake();
  return ui_.text;
}

void TFrmNote::connectWidgets() {
  ui_.panel->installEventFilter(this);
  ui_.caption->installEventFilter(this);
  ui_.text->installEventFilter(this);
  connect(ui_.btnMenu, &QToolButton::clicked, this, [this] {
    QMenu* menu = optionsMenu();
    refreshTemplateMenu();
    menu->popup(ui_.btnMenu->mapToGlobal(QPoint(0, ui_.btnMenu->height())));
  });
  connect(ui_.btnCollapse, &QToolButton::clicked, this, &TFrmNote::collapse);
  connect(ui_.btnExit, &QToolButton::clicked, this, &TFrmNote::hideNote);
  connect(ui_.text, &QTextEdit::textChanged, this, [this] {
    if (caption_.trimmed().isEmpty()) updateTitle();  // an untitled note is called by its first words
    if (!building_) saver_->changed();
  });
  connect(ui_.text, &RichEdit::editorDialogCreated, this,
          [this](RichEditDialog* dialog) { dialog->setTextAreaColor(FromColorRef(record_.color)); });
  connect(ui_.text, &RichEdit::zoomRequested, this, &TFrmNote::zoomBy);
  ui_.panel->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ui_.panel, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu* menu = optionsMenu();
    refreshTemplateMenu();
    menu->popup(ui_.panel->mapToGlobal(at));
  });
}

GlyphButton* TFrmNote::expandButton() {
  if (!ui_.btnExpand) connect(ui_.expandButton(), &QToolButton::clicked, this, &TFrmNote::expand);
  return ui_.btnExpand;
}

void TFrmNote::runKey(NoteKey key) {
  switch (key) {
    case NoteKey::Properties: editProperties(TFrmNoteProps::Page::Settings); break;
    case NoteKey::EditText: textArea()->openEditorDialog(); break;
    case NoteKey::Hide: hideNote(); break;
    case NoteKey::Trash: trashNote(); break;
    case NoteKey::ZoomIn: zoomBy(1); break;
    case NoteKey::ZoomOut: zoomBy(-1); break;
    case NoteKey::ZoomReset: resetZoom(); break;
    case NoteKey::EditCaption: editCaption(); break;
  }
}

QMenu* TFrmNote::optionsMenu() {
  if (menu_) return menu_;
  wake();  // its items act on the widgets
  // Made on first use: a menu and its two dozen items cost each note
  // window more memory than the rest of its controls, and most notes
  // never open theirs.
  menu_ = new QMenu(this);
  menu_->setObjectName("PupMenu");
  // The items of the note's keys show them; the keys themselves work
  // without the menu (NoteKeys).
  auto keyItem = [this](const QString& text, const char* name, NoteKey key) {
    QAction* item = AddItem(menu_, text, name, NoteKeys::keysOf(key).first());
    connect(item, &QAction::triggered, this, [this, key] { runKey(key); });
  };
  keyItem(tr("Note &Properties..."), "NoteProperties1", NoteKey::Properties);
  keyItem(tr("&Edit Note..."), "EditNote2", NoteKey::EditText);
  QAction* reminder = AddItem(menu_, tr("Set Reminder..."), "SetReminder1");
  keyItem(tr("&Hide Note"), "HideNote1", NoteKey::Hide);
  keyItem(tr("&Trash Note"), "DeleteNote1", NoteKey::Trash);
  QAction* email = AddItem(menu_, tr("Email Note..."), "EmailNote1");
  QAction* print = AddItem(menu_, tr("Print..."), "PrintNote1");
  stayOnTopItem_ = AddItem(menu_, tr("Stay on Top"), "StayonTop1");
  stayOnTopItem_->setCheckable(true);
  stayOnTopItem_->setChecked(stayOnTop_);
  menu_->addSeparator();
  newNoteMenu_ = menu_->addMenu(tr("New Note..."));
  newNoteMenu_->setObjectName("NewNote1");
  connect(newNoteMenu_, &QMenu::aboutToShow, this, &TFrmNote::refreshTemplateMenu);
  for (int n = 1; n <= 10; ++n) {
    QAction* item = AddItem(newNoteMenu_, tr("Template %1").arg(n), "");
    item->setObjectName(QStringLiteral("Template%1").arg(n));
    item->setData(n);
    connect(item, &QAction::triggered, this, [this, item] { host_.newNoteFromTemplate(item->data().toInt()); });
  }
  QAction* manager = AddItem(menu_, tr("&Notes && Reminders..."), "MaintainAllNotes1", QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(manager, &QAction::triggered, this, [this] { host_.openManager(); });
  menu_->addSeparator();
  QAction* help = AddItem(menu_, tr("Help"), "Help1");
  menu_->addSeparator();
  QAction* config = AddItem(menu_, tr("Configure..."), "Config1");
  connect(config, &QAction::triggered, this, [this] { host_.configureQuillpad(); });

  connect(reminder, &QAction::triggered, this, [this] { editProperties(TFrmNoteProps::Page::Reminder); });
  connect(email, &QAction::triggered, this, &TFrmNote::emailNote);
  connect(print, &QAction::triggered, this, [this] {
    drag_->stop();
    ui_.text->print();
  });
  connect(stayOnTopItem_, &QAction::triggered, this, &TFrmNote::setStayOnTop);
  connect(help, &QAction::triggered, this, [this] {
    services_.help.show(kHelpContext);
  });
  return menu_;
}

void TFrmNote::refreshTemplateMenu() {
  const QList<TemplateEntry> entries = host_.templateEntries();
  const QList<QAction*> items = newNoteMenu_->actions();
  for (int i = 0; i < items.size(); ++i) {
    QAction* item = items[i];
    item->setVisible(false);
    if (i < entries.size() && entries[i].inUse) {
      item->setText(entries[i].name);
      item->setVisible(true);
    }
  }
}

bool TFrmNote::isStayOnTop() const { return stayOnTop_; }
QString TFrmNote::caption() const { return caption_; }
QString TFrmNote::plainText() const { return document_->toPlainText(); }

void TFrmNote::applyColors() {
  const QColor color = FromColorRef(record_.color);
  // A font the record leaves unnamed or unsized keeps what the caption had.
  if (!record_.capFontName.isEmpty()) captionFont_.setFamily(record_.capFontName);
  if (record_.capFontSize > 0) captionFont_.setPointSize(record_.capFontSize);
  if (awake_) {
    ui_.showColors(color, captionFont_, FromColorRef(record_.capFontColor));
    return;
  }
  // The links are drawn in a colour that reads on the note's.
  if (restingLinks_ && restingLinks_->linkColor() != LinkColorOn(color)) {
    applyLinkDetection(false);
    applyLinkDetection(true);
  }
  update();
}

void TFrmNote::applyLinkDetection(bool on) {
  if (awake_) {
    ui_.text->setAutoUrlDetect(on);
    return;
  }
  if (on == (restingLinks_ != nullptr)) return;
  if (on) {
    const QColor link = LinkColorOn(FromColorRef(record_.color));
    restingLinks_ = new LinkHighlighter(document_, link);
    restingLinks_->setDocument(document_);
    restingLinks_->rehighlight();
  } else {
    delete restingLinks_;  // its formats go with it
    restingLinks_ = nullptr;
  }
  update();
}

void TFrmNote::applyZoom() {
  const int percent = ZoomPercentOf(record_.zoom);
  if (awake_) {
    ui_.text->setZoomPercent(percent);
    return;
  }
  // Most notes are at 100 % from the start: their text is laid out once, as
  // it is first painted.
  if (percent == 100 && !restingZoom_) return;
  restingZoom_ = percent == 100 ? nullptr : RichEdit::zoomDevice(percent, logicalDpiY());
  document_->documentLayout()->setPaintDevice(restingZoom_.get());
  document_->markContentsDirty(0, document_->characterCount());
  update();
}

void TFrmNote::showText(const NoteRecord& note) {
  // A text that cannot be read is not shown as an empty one, which the
  // user could type into and a store would then write over the record's.
  const bool unreadable = !note.textError.isEmpty();
  const QString readOnly = store_.readOnly();
  readOnly_ = unreadable || !readOnly.isEmpty();
  textTip_ = unreadable ? note.textError : readOnly;
  if (!awake_) {
    if (unreadable)
      document_->setPlainText(unreadableText(note));
    else
      RichEdit::loadRtf(*document_, note.rtf);
    updateTitle();
    update();
    return;
  }
  if (unreadable)
    ui_.text->setPlainText(unreadableText(note));
  else
    ui_.text->setRtf(note.rtf);
  ui_.text->setReadOnly(readOnly_);
  ui_.text->setToolTip(textTip_);
}

QString TFrmNote::unreadableText(const NoteRecord& note) {
  return note.textError + QStringLiteral("\n\n") +
         tr("The note's text is left as it is in the notes folder, for a repair; this window cannot change it.");
}

void TFrmNote::place(const QRect& stored, bool collapsed) {
  record_.geometry = stored;
  // Stored in the screen's own pixels (ScreenPlace.h).
  QRect expanded = FromDevicePixels(stored);
  if (expanded.width() < kNoteMinWidth) expanded.setWidth(kNoteMinWidth);
  if (expanded.height() < kCollapsedHeight) expanded.setHeight(kCollapsedHeight);
  // Wholly on a screen present now, not under a panel: a note left on a
  // monitor that is gone comes back on the nearest one, its buttons in
  // reach. The record keeps its place until the window is moved.
  expanded = FitOnScreen(expanded);
  applied_ = expanded;
  collapsed_ = collapsed;
  if (awake_) {
    if (collapsed) expandButton();
    ui_.showFolded(collapsed);
  } else {
    update();
  }
  if (!collapsed) {
    setGeometry(expanded);
    return;
  }
  // Straight to the strip, without the animation and its sound, which
  // would only slow the start and make noise.
  saved_ = expanded.size();
  setGeometry(CollapseSteps(expanded).back());
}

void TFrmNote::applyRecord(const NoteRecord& note) {
  building_ = true;
  record_ = note;
  record_.handle = id_;
  stayOnTop_ = note.stayOnTop;
  if (stayOnTopItem_) stayOnTopItem_->setChecked(stayOnTop_);
  setWindowFlag(Qt::WindowStaysOnTopHint, note.stayOnTop);
  place(note.geometry, note.collapsed);
  // The colours first: the links are then laid out once, in their colour,
  // as the text loads.
  applyColors();
  setCaption(note.caption);
  applyLinkDetection(services_.preferences.enableUrl);
  showText(note);
  applyZoom();
  building_ = false;
}

void TFrmNote::applyFields(const NoteRecord& note, NoteFields fields) {
  const bool wasBuilding = building_;
  building_ = true;
  const bool placed = fields & (NoteField::Place | NoteField::Size | NoteField::Collapsed);
  if (placed) fold_->finish();
  // Where the window is now, as stored, before the record takes the fields.
  const QRect storedPlace = storedGeometry();
  CopyFields(record_, note, fields);
  if (fields.testFlag(NoteField::Text) && !awake_) {
    showText(note);
  } else if (fields.testFlag(NoteField::Text)) {
    // The caret stays about where it was in a text that changed under it.
    const int caret = ui_.text->textCursor().position();
    showText(note);
    QTextCursor cursor = ui_.text->textCursor();
    cursor.setPosition(std::min(caret, document_->characterCount() - 1));
    ui_.text->setTextCursor(cursor);
  }
  if (fields.testFlag(NoteField::Caption)) setCaption(note.caption);
  if (fields.testFlag(NoteField::Zoom)) applyZoom();
  if (fields & (NoteField::Color | NoteField::CapFontName | NoteField::CapFontSize | NoteField::CapFontColor))
    applyColors();
  if (fields.testFlag(NoteField::StayOnTop) && note.stayOnTop != isStayOnTop()) setStayOnTop(note.stayOnTop);
  if (placed) {
    QRect expanded = storedPlace;
    if (fields.testFlag(NoteField::Place)) expanded.moveTopLeft(note.geometry.topLeft());
    if (fields.testFlag(NoteField::Size)) expanded.setSize(note.geometry.size());
    place(expanded, fields.testFlag(NoteField::Collapsed) ? note.collapsed : collapsed_);
  }
  building_ = wasBuilding;
}

void TFrmNote::showRecord(const NoteRecord& note) {
  fillRecord(note);
  show();
}

void TFrmNote::fillRecord(const NoteRecord& note) {
  applyRecord(note);
  saver_->takeAsStored(note);
}

void TFrmNote::showNew(const NoteRecord& note, const QRect& place) {
  // Typed into at once: it has its widgets from the start.
  wake();
  applyRecord(note);
  // The record holds the template's caption, text and place; what follows
  // is the window's own change of them, stored soon (the store writes only
  // what the window changed).
  saver_->takeAsStored(note);
  this->place(place, false);
  // A new note starts without a caption; the template's name is not one.
  setCaption(QString());
  const QDateTime now = services_.clock.now();
  record_.alarmActive = false;
  record_.alarmType = 0;
  record_.alarmDate = now.date();
  record_.alarmTime = QTime(now.time().hour(), now.time().minute());
  record_.expires = false;
  record_.expireType = 1;
  record_.expireDate = now.date();
  record_.expireTime = record_.alarmTime;
  record_.expireToTrash = true;
  show();
  building_ = true;
  const int caret = ReplacePlaceholders(*document_, now);
  building_ = false;
  QTextCursor cursor = ui_.text->textCursor();
  cursor.setPosition(caret);
  ui_.text->setTextCursor(cursor);
  ui_.text->setFocus();
  activateWindow();
  raise();
  if (record_.recNo == 0) {
    // Said from the event loop, once whoever asked for the note (a call
    // over D-Bus, the command line) has had its answer: a modal message
    // shown here would hold that answer until the user closed it.
    const QString message = tr("The new note could not be saved: %1\nIts text will be lost when it is closed; copy "
                               "anything you need.")
                                .arg(store_.lastError());
    QTimer::singleShot(0, this,
                       [this, message] { services_.ask.warning(this, QStringLiteral("Quillpad"), message); });
  } else {
    saver_->changed();  // the record still holds the template's text and caption
  }
}

void TFrmNote::takeOthers(const NoteRecord& fresh) {
  if (fresh.showing) {
    saver_->takeOthers(fresh);
    return;
  }
  // Hidden by another program: what the user changed is stored, and the
  // window goes as that program asked.
  if (saver_->userChanges()) storeNote(Showing::Unchanged);
  closeStored();
}

void TFrmNote::recordGone() {
  // Deleted or trashed by another program. What the user typed and has not
  // been stored yet is kept as a new note (the store does it), and the
  // window stays with it; otherwise the window goes with the record.
  if (saver_->userChanges() & (NoteField::Text | NoteField::Caption) &&
      storeNote(Showing::Unchanged) == StoreResult::Done)
    return;
  closeStored();
}

void TFrmNote::closeStored() {
  stored_ = true;
  close();
}

void TFrmNote::setCaption(const QString& caption) {
  caption_ = caption;
  if (awake_)
    ui_.showCaption(caption);
  else
    update();
  updateTitle();
  if (!building_) saver_->changed();
}

void TFrmNote::zoomBy(int steps) {
  const int zoom = std::clamp(record_.zoom + steps, -kZoomOrigin, kZoomSteps - 1 - kZoomOrigin);
  if (zoom == record_.zoom) return;
  record_.zoom = zoom;
  applyZoom();
  saver_->changed();
}

void TFrmNote::resetZoom() { zoomBy(-record_.zoom); }

int TFrmNote::zoomPercent() const { return ZoomPercentOf(record_.zoom); }

void TFrmNote::updateTitle() {
  setWindowTitle(tr("Quillpad note: %1").arg(NoteTitle(caption_, LeadingText(*document_))));
}

NoteRecord TFrmNote::snapshot() const {
  NoteRecord r = record_;
  r.handle = id_;
  r.caption = caption_;
  r.rtf = RtfWriter::write(*document_);
  r.collapsed = collapsed_;
  r.geometry = storedGeometry();
  r.stayOnTop = stayOnTop_;
  return r;
}

QRect TFrmNote::storedGeometry() const {
  const QRect logical = StoredGeometry(geometry(), collapsed_, saved_);
  return logical == applied_ ? record_.geometry : ToDevicePixels(logical);
}

StoreResult TFrmNote::storeNote(Showing showing) { return saver_->storeNow(showing); }

bool TFrmNote::storeBeforeClosing(Showing showing) {
  if (ClosingLosesNothing(storeNote(showing))) return true;
  warnNotStored();
  return false;
}

void TFrmNote::warnNotStored() {
  services_.ask.warning(this, QStringLiteral("Quillpad"),
                        tr("The note could not be saved: %1\nIt stays open so that nothing you wrote is lost; try "
                           "again in a moment.")
                            .arg(store_.lastError()));
}

void TFrmNote::hideNote() {
  if (hideStored() != StoreResult::Done) warnNotStored();
}

StoreResult TFrmNote::hideStored() {
  closeMode_ = Showing::Hidden;
  const StoreResult result = storeNote(Showing::Hidden);
  if (!ClosingLosesNothing(result)) return result;
  stored_ = true;
  close();
  return StoreResult::Done;
}

void TFrmNote::shutdownNote() {
  closeMode_ = Showing::Shown;
  // The program ends either way; the record keeps its last stored state.
  storeBeforeClosing(Showing::Shown);
  stored_ = true;
  close();
}

void TFrmNote::closeEvent(QCloseEvent* event) {
  if (!stored_) {
    // Any other close (Alt+F4, the window manager) hides the note, unless
    // the program is ending: then the note reopens at the next start.
    const Showing showing = host_.shuttingDown() ? Showing::Shown : Showing::Hidden;
    if (!storeBeforeClosing(showing) && showing == Showing::Hidden) {
      event->ignore();
      return;
    }
    stored_ = true;
  }
  saver_->clear();
  host_.noteClosed(id_);
  event->accept();
}

void TFrmNote::trashNote() {
  if (record_.recNo == 0) return;
  // The trash gets the note as the window shows it.
  const StoreResult saved = storeNote(Showing::Unchanged);
  if (saved != StoreResult::Done) {
    if (saved != StoreResult::NoRecord)
      services_.ask.warning(this, QStringLiteral("Quillpad"), tr("The note could not be moved to the trash: %1").arg(store_.lastError()));
    return;
  }
  stored_ = true;
  const StoreResult result = store_.trashNote(snapshot());
  if (result != StoreResult::Done) {
    if (result != StoreResult::NoRecord)
      services_.ask.warning(this, QStringLiteral("Quillpad"), tr("The note could not be moved to the trash: %1").arg(store_.lastError()));
    stored_ = false;
    return;
  }
  QCoreApplication::processEvents();
  close();
}

void TFrmNote::emailNote() {
  RichEdit* text = textArea();
  text->selectAll();
  text->copy();
  const QString body = text->toPlainText();
  OpenOnDesktop(services_.shell, services_.ask, this, MailtoUrl(body),
                tr("No e-mail program was found on this desktop to send the note."),
                tr("Copy Text"), body);
}

void TFrmNote::setStayOnTop(bool on) {
  stayOnTop_ = on;
  if (stayOnTopItem_) stayOnTopItem_->setChecked(on);
  const QRect keep = geometry();
  const bool visible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  setGeometry(keep);
  if (visible) show();
  if (!building_) saver_->changed();
}

void TFrmNote::editProperties(TFrmNoteProps::Page page) {
  wake();
  drag_->stop();
  TFrmNoteProps dialog(services_.help, services_.pickers, this);
  dialog.setPage(page);
  dialog.fill(snapshot());
  if (dialog.exec() != QDialog::Accepted) return;
  const NoteRecord chosen = dialog.values(snapshot());
  // The fields the window keeps; those it shows (text, caption, stay on
  // top) go to their controls below.
  record_ = chosen;
  building_ = true;
  ui_.text->setRtf(chosen.rtf);
  building_ = false;
  setCaption(chosen.caption);
  applyColors();
  if (chosen.stayOnTop != isStayOnTop()) setStayOnTop(chosen.stayOnTop);
  if (!dialog.showing()) {
    hideNote();
    return;
  }
  // Stored at once: a reminder set a minute ahead must be in the table
  // before the next check.
  if (storeNote(Showing::Shown) == StoreResult::Done) return;
  saver_->retry();
}

void TFrmNote::editCaption() {
  wake();
  // The double click's first press started a move whose release the modal
  // dialog takes; end it here so the next press starts afresh (Qt sends no
  // further press after a double click, so nothing is to be swallowed).
  drag_->stop();
  TFrmNoteCaption dialog(caption_, this);
  if (dialog.exec() == QDialog::Accepted) setCaption(dialog.caption());
}

void TFrmNote::fold(std::vector<QRect> steps, std::function<void()> then) {
  ui_.panel->setFrameStyle(QFrame::Panel | QFrame::Plain);
  ui_.btnCollapse->hide();
  if (ui_.btnExpand) ui_.btnExpand->hide();
  ui_.btnExit->hide();
  fold_->run(std::move(steps), [this, then = std::move(then)] {
    ui_.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    then();
    finishFold();
  });
}

void TFrmNote::finishFold() {
  ui_.btnExit->show();
  QTextCursor cursor = ui_.text->textCursor();
  cursor.setPosition(0);
  ui_.text->setTextCursor(cursor);
  ui_.text->viewport()->update();
  if (!collapsed_)
    ui_.text->setFocus();
  else if (isActiveWindow())
    expandButton()->setFocus();  // the keyboard's way back, as the text is gone
  saver_->changed();
}

void TFrmNote::collapse() {
  if (collapsed_ || fold_->running()) return;
  wake();
  saved_ = size();
  ui_.text->hide();
  fold(CollapseSteps(geometry()), [this] {
    collapsed_ = true;
    expandButton()->show();
    if (services_.preferences.enableSounds) services_.sound.play("Collapse.wav");
  });
}

void TFrmNote::expand() {
  if (!collapsed_ || fold_->running()) return;
  wake();
  fold(ExpandSteps(geometry(), saved_), [this] {
    collapsed_ = false;
    ui_.text->show();
    ui_.btnCollapse->show();
    if (services_.preferences.enableSounds) services_.sound.play("Expand.wav");
  });
}

bool TFrmNote::isFolding() const { return fold_->running(); }
bool TFrmNote::hasUnsavedChanges() const { return saver_->pending(); }

void TFrmNote::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      NoteKeys::instance().giveTo(this, [this](NoteKey key) { runKey(key); });
    else
      saver_->flush();
  }
  QWidget::changeEvent(event);
}

void TFrmNote::moveEvent(QMoveEvent* event) {
  if (!building_ && !fold_->running() && isVisible()) saver_->changed();
  QWidget::moveEvent(event);
}

void TFrmNote::resizeEvent(QResizeEvent* event) {
  if (!building_ && !fold_->running() && isVisible()) saver_->changed();
  QWidget::resizeEvent(event);
}

bool TFrmNote::event(QEvent* event) {
  if (awake_) return QWidget::event(event);
  switch (event->type()) {
    case QEvent::Show:
      // A screen reader reads a note through its widgets: while one
      // listens, no note shows resting.
      if (QAccessible::isActive()) wake();
      break;
    case QEvent::Enter:
    case QEvent::WindowActivate:
    case QEvent::FocusIn:
      wake();
      break;
    case QEvent::DragEnter:
      // Taken here only to wake; the drag's next move finds the text.
      wake();
      static_cast<QDragEnterEvent*>(event)->acceptProposedAction();
      return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      wake();
      return passOn(event);
    default: break;
  }
  return QWidget::event(event);
}

bool TFrmNote::passOn(QEvent* event) {
  // Qt chose this window as the event's receiver while it had no widgets:
  // the event goes to the one it is for now, as Qt would have sent it.
  const auto childAtPoint = [this](QPointF at) {
    QWidget* child = childAt(at.toPoint());
    return child ? child : this;
  };
  const auto keyTarget = [this] {
    QWidget* focused = focusWidget();
    return focused ? focused : this;
  };
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      QWidget* target = keyTarget();
      return target == this ? QWidget::event(event) : QCoreApplication::sendEvent(target, event);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      QWidget* target = childAtPoint(mouse->position());
      if (target == this) return QWidget::event(event);
      QMouseEvent moved(mouse->type(), target->mapFrom(this, mouse->position()), mouse->scenePosition(),
                        mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                        mouse->pointingDevice());
      const bool done = QCoreApplication::sendEvent(target, &moved);
      event->setAccepted(moved.isAccepted());
      return done;
    }
    case QEvent::Wheel: {
      auto* wheel = static_cast<QWheelEvent*>(event);
      QWidget* target = childAtPoint(wheel->position());
      if (target == this) return QWidget::event(event);
      QWheelEvent moved(target->mapFrom(this, wheel->position()), wheel->globalPosition(), wheel->pixelDelta(),
                        wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(),
                        wheel->source(), wheel->pointingDevice());
      const bool done = QCoreApplication::sendEvent(target, &moved);
      event->setAccepted(moved.isAccepted());
      return done;
    }
    case QEvent::ContextMenu: {
      auto* menu = static_cast<QContextMenuEvent*>(event);
      QWidget* target = menu->reason() == QContextMenuEvent::Mouse ? childAtPoint(menu->pos()) : keyTarget();
      if (target == this) return QWidget::event(event);
      QContextMenuEvent moved(menu->reason(), target->mapFrom(this, menu->pos()), menu->globalPos(),
                              menu->modifiers());
      const bool done = QCoreApplication::sendEvent(target, &moved);
      event->setAccepted(moved.isAccepted());
      return done;
    }
    default: return QWidget::event(event);
  }
}

void TFrmNote::paintEvent(QPaintEvent* event) {
  if (awake_) {
    QWidget::paintEvent(event);
    return;
  }
  QPainter painter(this);
  NoteLook look;
  look.size = size();
  look.color = FromColorRef(record_.color);
  look.captionFont = captionFont_;
  look.captionColor = FromColorRef(record_.capFontColor);
  look.caption = caption_;
  look.collapsed = collapsed_;
  look.readOnly = readOnly_;
  look.document = document_;
  RestingNoteFace::paint(painter, look);
}

bool TFrmNote::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_.text) {
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      // Tab is typed into the text; Ctrl+Tab leaves it, as in other editors.
      if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) return focusNextPrevChild(true);
      if (key->key() == Qt::Key_Backtab && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
        return focusNextPrevChild(false);
      if (key->modifiers() == Qt::ControlModifier) {
        switch (key->key()) {
          case Qt::Key_E: ui_.text->openEditorDialog(); return true;
          case Qt::Key_B: ui_.text->toggleBold(); return true;
          case Qt::Key_J: ui_.text->toggleItalic(); return true;
          case Qt::Key_U: ui_.text->toggleUnderline(); return true;
          case Qt::Key_Z: ui_.text->undo(); return true;
          default: break;
        }
      }
    }
    return QWidget::eventFilter(watched, event);
  }
  if (watched != ui_.panel && watched != ui_.caption) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonDblClick:
      if (watched == ui_.caption && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        editCaption();
        return true;
      }
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: return drag_->handle(event, collapsed_);
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace qp
