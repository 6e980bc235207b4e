#include "app/ui/NoteMn.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QVBoxLayout>

#include "app/model/NoteStore.h"
#include "app/model/status.h"
#include "app/model/WindowIds.h"
#include "app/ui/Config.h"
#include "app/ui/GlobalShortcut.h"
#include "app/ui/MinuteLength.h"
#include "app/ui/Seams.h"
#include "app/ui/StatusWindow.h"
#include "components/QtXcbConnection.h"
#include "components/ScreenPlace.h"
#include "components/TrayIcon.h"
#include "components/WindowIconData.h"
#include "platform/mapped_file.h"
#include "richtext/Checklist.h"
#include "richtext/RichEdit.h"

namespace qp {

namespace {

QAction* AddItem(QMenu* menu, const QString& text, const char* name) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  return action;
}

}  // namespace

TFrmNotesMain::TFrmNotesMain(NoteStore& store, AppServices& services, TTrayNotifyIcon* tray, bool forceNoTray,
                             QElapsedTimer startClock)
    : QWidget(nullptr),
      store_(store),
      services_(services),
      tray_(tray),
      force_no_tray_(forceNoTray),
      start_clock_(startClock) {
  setObjectName("FrmNotesMain");
  setWindowTitle("Quillpad");
  if (!start_clock_.isValid()) start_clock_.start();
  timer_initialize_.setObjectName("TimerInitialize");
  timer_initialize_.setSingleShot(true);
  timer_initialize_.setInterval(kInitializeMs);
  connect(&timer_initialize_, &QTimer::timeout, this, &TFrmNotesMain::timerInitialize);
  timer_check_.setObjectName("TimerCheck");
  timer_check_.setInterval(MinuteMs());
  connect(&timer_check_, &QTimer::timeout, this, &TFrmNotesMain::timerCheckTimer);
  // The check timer measures time that passes while the computer is awake;
  // this one notices when the clock jumped (a suspend, or the clock was
  // set) and checks at once instead of up to a minute late.
  timer_wake_.setObjectName("TimerWake");
  timer_wake_.setInterval(kWakeMs);
  connect(&timer_wake_, &QTimer::timeout, this, &TFrmNotesMain::checkAfterClockJump);
  timer_search_.setObjectName("TimerSearch");
  connect(&timer_search_, &QTimer::timeout, this, &TFrmNotesMain::prepareSearch);
  timer_watch_.setObjectName("TimerWatch");
  timer_watch_.setInterval(kWatchMs);
  connect(&timer_watch_, &QTimer::timeout, this, &TFrmNotesMain::watchTables);
  buildTrayMenu();
  if (tray_) {
    tray_->setParent(this);
    tray_->setHint("Quillpad");
    tray_->setPopupMenu(popupMenu1_);
    connect(tray_, &TTrayNotifyIcon::clicked, this, [this] { pupTemplate_->popup(QCursor::pos()); });
    connect(tray_, &TTrayNotifyIcon::doubleClicked, this, [this] { newNoteFromTemplate(1); });
    connect(tray_, &TTrayNotifyIcon::trayAvailabilityChanged, this, [this](bool available) {
      showNoTrayWindow(!available || force_no_tray_);
    });
  }
  // The global shortcut opens a new note as the tray's double click does.
  if (services_.globalShortcut)
    connect(services_.globalShortcut, &GlobalShortcut::pressed, this, [this] { newNoteFromTemplate(1); });
  // A screen added, taken away or changed in size or scale: every window
  // comes back wholly onto a screen present now, out from under the panels.
  WatchScreens(this, [] { KeepWindowsOnScreens(); });
  QAccessible::installActivationObserver(this);
}

TFrmNotesMain::~TFrmNotesMain() {
  QAccessible::removeActivationObserver(this);
  for (const QPointer<TFrmNote>& note : notes_)
    if (note) delete note.data();
  delete no_tray_;
}

QMenu* TFrmNotesMain::buildTemplateMenu(const QString& title, const char* name) {
  auto* menu = new QMenu(title, this);
  menu->setObjectName(name);
  for (int n = 1; n <= 10; ++n) {
    QAction* item = menu->addAction(tr("Template %1").arg(n));
    item->setObjectName(QStringLiteral("%1Template%2").arg(name).arg(n));
    item->setData(n);
    connect(item, &QAction::triggered, this, [this, item] { newNoteFromTemplate(item->data().toInt()); });
  }
  connect(menu, &QMenu::aboutToShow, this, [this, menu] { refreshTemplateItems(menu); });
  return menu;
}

void TFrmNotesMain::buildTrayMenu() {
  popupMenu1_ = new QMenu(this);
  popupMenu1_->setObjectName("PopupMenu1");
  newNoteMenu_ = buildTemplateMenu(tr("New Note"), "NewNote1");
  popupMenu1_->addMenu(newNoteMenu_);
  notesMenu_ = new QMenu(tr("Notes"), this);
  notesMenu_->setObjectName("Notes1");
  connect(notesMenu_, &QMenu::aboutToShow, this, &TFrmNotesMain::refreshNotesMenu);
  popupMenu1_->addMenu(notesMenu_);
  QAction* manager = AddItem(popupMenu1_, tr("Notes && Reminders..."), "NotesReminders1");
  connect(manager, &QAction::triggered, this, &TFrmNotesMain::openManager);
  QAction* hideAll = AddItem(popupMenu1_, tr("Hide All Notes"), "HideAllNotes1");
  QAction* showAll = AddItem(popupMenu1_, tr("Show All Notes"), "ShowAllNotes1");
  connect(showAll, &QAction::triggered, this, &TFrmNotesMain::showAllNotes);
  popupMenu1_->addSeparator();
  QAction* help = AddItem(popupMenu1_, tr("Help..."), "Help1");
  popupMenu1_->addSeparator();
  QAction* configure = AddItem(popupMenu1_, tr("Configure..."), "Configure1");
  connect(configure, &QAction::triggered, this, &TFrmNotesMain::configureQuillpad);
  QAction* exit = AddItem(popupMenu1_, tr("Shutdown Quillpad"), "Exit1");
  connect(hideAll, &QAction::triggered, this, &TFrmNotesMain::hideAllNotes);
  connect(help, &QAction::triggered, this, [this] {
    services_.help.show(0);
  });
  connect(exit, &QAction::triggered, this, &TFrmNotesMain::shutdown);
  pupTemplate_ = buildTemplateMenu(QString(), "PupTemplate");
}

void TFrmNotesMain::refreshTemplateItems(QMenu* menu) {
  const QList<TemplateEntry> entries = templateEntries();
  const QList<QAction*> items = menu->actions();
  for (int i = 0; i < items.size(); ++i) {
    items[i]->setVisible(false);
    if (i < entries.size() && entries[i].inUse) {
      items[i]->setText(entries[i].name);
      items[i]->setVisible(true);
    }
  }
}

void TFrmNotesMain::refreshNotesMenu() {
  notesMenu_->clear();
  bool more = false;
  const QList<NoteListEntry> notes = store_.noteList(kNotesMenuSize, &more);
  for (const NoteListEntry& note : notes) {
    // A "&" in a title is a letter, not a keyboard mark.
    QAction* item = notesMenu_->addAction(QString(note.title).replace('&', QStringLiteral("&&")));
    item->setCheckable(true);
    item->setChecked(note.showing);
    item->setData(note.recNo);
    connect(item, &QAction::triggered, this, [this, recNo = note.recNo] { bringNoteForward(recNo); });
  }
  if (notes.isEmpty()) notesMenu_->addAction(tr("(no notes)"))->setEnabled(false);
  if (more) {
    notesMenu_->addSeparator();
    connect(notesMenu_->addAction(tr("More in Notes && Reminders...")), &QAction::triggered, this,
            &TFrmNotesMain::openManager);
  }
}

void TFrmNotesMain::bringNoteForward(int recNo) {
  if (shut_down_ || !started_) return;
  TFrmNote* note = windowOfNote(recNo);
  if (!note) {
    showNoteWindow(recNo);
    note = windowOfNote(recNo);
    if (!note) return;
    // Showing from now on, also for the next start.
    note->storeNote(Showing::Shown);
  }
  note->show();
  note->raise();
  note->activateWindow();
}

void TFrmNotesMain::showAllNotes() {
  if (shut_down_) return;
  if (!started_) {
    // Asked for while the program starts (quillpad --show-all, or a
    // second copy's command taken while the notes are being made): once
    // they are up. The later of Show All and Hide All wins.
    all_pending_ = Command::Kind::ShowAll;
    return;
  }
  for (const NoteListEntry& note : store_.noteList(0)) {
    if (note.showing && windowOfNote(note.recNo)) continue;
    bringNoteForward(note.recNo);
    QCoreApplication::processEvents();
  }
  for (TFrmNote* note : noteWindows()) note->raise();
}

void TFrmNotesMain::showNoTrayWindow(bool show) {
  if (!show) {
    if (no_tray_) no_tray_->hide();
    return;
  }
  if (!no_tray_) {
    // Parentless, so it is a window of its own with a task bar entry: the
    // way back to the program when there is no tray icon.
    no_tray_ = new QWidget(nullptr, Qt::Window);
    no_tray_->setObjectName("FrmNoTray");
    no_tray_->setWindowTitle("Quillpad");
    auto* layout = new QVBoxLayout(no_tray_);
    auto* label =
        new QLabel(tr("Quillpad is running. There is no system tray on this desktop, so its commands are here."), no_tray_);
    label->setObjectName("LblNoTray");
    label->setWordWrap(true);
    layout->addWidget(label);
    auto addButton = [&](const QString& text, const char* name) {
      auto* button = new QPushButton(text, no_tray_);
      button->setObjectName(name);
      layout->addWidget(button);
      return button;
    };
    QPushButton* newNote = addButton(tr("New Note"), "BtnNewNote");
    newNote->setMenu(newNoteMenu_);
    addButton(tr("Notes"), "BtnNotes")->setMenu(notesMenu_);
    connect(addButton(tr("Notes && Reminders..."), "BtnNotesReminders"), &QPushButton::clicked, this,
            &TFrmNotesMain::openManager);
    connect(addButton(tr("Hide All Notes"), "BtnHideAll"), &QPushButton::clicked, this, &TFrmNotesMain::hideAllNotes);
    connect(addButton(tr("Show All Notes"), "BtnShowAll"), &QPushButton::clicked, this, &TFrmNotesMain::showAllNotes);
    connect(addButton(tr("Help..."), "BtnHelp"), &QPushButton::clicked, this, [this] {
      services_.help.show(0);
    });
    connect(addButton(tr("Configure..."), "BtnConfigure"), &QPushButton::clicked, this,
            &TFrmNotesMain::configureQuillpad);
    connect(addButton(tr("Shutdown Quillpad"), "BtnShutdown"), &QPushButton::clicked, this, &TFrmNotesMain::shutdown);
    no_tray_->resize(280, no_tray_->sizeHint().height());
    // It is the only way back to the program: closing it only minimises it.
    no_tray_->installEventFilter(this);
    // Top left, where notes made from the templates seldom go, so it is not
    // hidden under the first note.
    if (QScreen* screen = QGuiApplication::primaryScreen())
      no_tray_->move(screen->availableGeometry().topLeft() + QPoint(16, 16));
  }
  if (!tray_shown_ && !notes_.isEmpty()) {
    // At start, after the notes: beneath them and without the focus of the
    // note that has it, as when it came first. A platform that gives every
    // new window the focus anyway is asked to give it back.
    QWidget* focused = QApplication::activeWindow();
    no_tray_->setAttribute(Qt::WA_ShowWithoutActivating, true);
    no_tray_->show();
    no_tray_->setAttribute(Qt::WA_ShowWithoutActivating, false);
    no_tray_->lower();
    if (focused && focused != no_tray_) focused->activateWindow();
    return;
  }
  no_tray_->show();
  no_tray_->raise();
}

bool TFrmNotesMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == no_tray_ && event->type() == QEvent::Close && !shut_down_) {
    event->ignore();
    no_tray_->showMinimized();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TFrmNotesMain::reportStartup(const QString& line) {
  const QString file = qEnvironmentVariable("QUILLPAD_STARTUP_REPORT");
  if (file.isEmpty()) return;
  QFile out(file);
  if (!out.open(QIODevice::Append | QIODevice::Text)) return;
  QTextStream(&out) << line << ' ' << start_clock_.elapsed() << '\n';
}

void TFrmNotesMain::start() {
  // Which wave file a reminder would ring: an installation check reads it
  // here, as a machine without sound cannot be listened to.
  reportStartup("sound " + services_.preferences.soundFile);
  // The notes come first; the tray icon once they are on the screen.
  timer_initialize_.start();
}

void TFrmNotesMain::showTray() {
  if (shut_down_) return;
  if (tray_ && !force_no_tray_) tray_->setIconVisible(true);
  const bool trayUp = tray_ && !force_no_tray_ && tray_->trayAvailable();
  showNoTrayWindow(!trayUp);
  tray_shown_ = true;
  reportStartup("tray");  // the icon, or the window standing in for it
  emit ready();
}

void TFrmNotesMain::timerInitialize() {
  timer_initialize_.stop();
  QStringList failed;
  const bool opened = store_.open(&failed);
  // What the start found and mended, and why a table could not be opened,
  // in the system's words: one message.
  QStringList notes = store_.startupNotes();
  // The log keeps them too, for a later look (the journal of the session).
  for (const QString& note : notes) qWarning("Quillpad: %s", qPrintable(note));
  if (!opened) {
    for (const QString& path : failed)
      if (!notes.join('\n').contains(path)) notes.append(tr("Unable to open ") + path);
    services_.ask.warning(nullptr, QStringLiteral("Quillpad"), notes.join("\n\n"));
    // The tables that did open are left as they are; nothing is written.
    shut_down_ = true;
    QCoreApplication::exit(1);
    return;
  }
  if (!store_.readOnly().isEmpty() && tray_) tray_->setHint(tr("Quillpad (read-only)"));
  // Notes that expired while the program was not running are stored as
  // hidden before any window is built, so they never appear.
  reportCheck(store_.checkExpiredNotes(ExpiryCheck::StartUp, {}));
  displayOpenNotes();
  if (shut_down_) return;
  // The notes go to the X server now; the tray icon is made once the
  // events of their showing are handled.
  FlushXRequests();
  QTimer::singleShot(0, this, &TFrmNotesMain::showTray);
  last_check_ = now();
  timer_check_.start();
  timer_wake_.start();
  timer_watch_.start();
  started_ = true;
  // Only now, with every showing note on the screen: the search's text is
  // prepared in idle slices from here on, so a manager opened later finds
  // it ready.
  timer_search_.start(0);
  // Asked once the notes are up, like the messages below.
  if (store_.isNewNotesFolder() && store_.readOnly().isEmpty() && services_.importStore)
    QTimer::singleShot(0, this, [this] { offerImportAtFirstStart(); });
  // Every note's text is read through only now, with the notes on the
  // screen (some milliseconds at 10,000 notes); the notes whose text is
  // lost are told with the rest.
  if (const QString unreadable = store_.unreadableTexts(); !unreadable.isEmpty()) {
    qWarning("Quillpad: %s", qPrintable(unreadable));
    notes.append(unreadable);
  }
  // Told once the notes are up, so that the message holds up nothing.
  if (!notes.isEmpty())
    QTimer::singleShot(0, this, [this, notes] {
      if (!shut_down_) services_.ask.warning(nullptr, "Quillpad", notes.join("\n\n"));
    });
  if (GlobalShortcut* global = services_.globalShortcut) {
    // A combination another program holds stays the preference; Configure
    // says what is wrong with it.
    const QString problem = global->set(services_.preferences.globalShortcut);
    if (!problem.isEmpty()) qWarning("Quillpad: %s", qPrintable(problem));
  }
  const QList<Command> pending = pending_new_notes_;
  pending_new_notes_.clear();
  for (const Command& c : pending) newNote(c.templateNumber, c.caption, c.text);
  if (all_pending_ == Command::Kind::HideAll) hideAllNotes();
  if (all_pending_ == Command::Kind::ShowAll) showAllNotes();
  all_pending_ = Command::Kind::None;
}

void TFrmNotesMain::offerImportAtFirstStart() {
  if (shut_down_) return;
  std::unique_ptr<NoteImportStore> imports = services_.importStore();
  QList<ImportOffer> offers;
  for (const ImportOffer& offer : imports->findSources())
    if (offer.error.isEmpty() && offer.notes > 0) offers.append(offer);
  if (offers.isEmpty()) return;
  QStringList found;
  for (const ImportOffer& offer : offers)
    found.append(offer.notes == 1 ? tr("1 note of %1").arg(offer.program)
                                  : tr("%n notes of %1", nullptr, offer.notes).arg(offer.program));
  const QString question =
      tr("Quillpad found notes of another note program on this computer:\n\n%1\n\nImport them as Quillpad "
         "notes? The other program's files are left as they are.")
          .arg(found.join('\n'));
  if (services_.ask.question(nullptr, QStringLiteral("Quillpad"), question) != Ask::Answer::Yes) return;
  QStringList failures;
  for (const ImportOffer& offer : offers) {
    const ImportDone done = imports->importFrom(offer.format, offer.path);
    if (!done.ok()) failures.append(done.error);
  }
  // The notes that were showing in their program open with the next look
  // at the tables, as notes another program adds do.
  if (!failures.isEmpty()) services_.ask.warning(nullptr, QStringLiteral("Quillpad"), failures.join("\n\n"));
}

TFrmNote* TFrmNotesMain::createNoteWindow(int id) {
  if (id == 0) id = next_id_++;
  auto* note = new TFrmNote(store_, services_, *this, id);
  notes_.insert(id, note);
  if (tray_) tray_->applyHideTask(note);
  return note;
}

void TFrmNotesMain::displayOpenNotes() {
  const QList<NoteRecord> showing = store_.showingNotes();
  QList<int> stored;
  for (const NoteRecord& record : showing) stored.append(record.handle);
  const QList<int> ids = ReopenedWindowIds(stored, next_id_);
  // Every window is made and filled before any is shown, and no events are
  // handled in between: each pass of the event loop would lay out and paint
  // the notes shown so far and walk every window, which grows with the
  // square of the count.
  QList<QPointer<TFrmNote>> made;
  for (qsizetype i = 0; i < showing.size(); ++i) {
    // A shutdown asked for while the notes open (a --quit, a SIGTERM seen
    // while a record lock is waited for) ends the loop: the remaining notes
    // stay showing for the next start.
    if (shut_down_) return;
    TFrmNote* note = createNoteWindow(ids[i]);
    if (ids[i] != showing[i].handle) store_.setHandle(showing[i].recNo, ids[i]);
    note->fillRecord(showing[i]);
    made.append(note);
    // Each widget made posts itself a request to be polished, each layout
    // one to be laid out (which a hidden window drops). Qt walks the whole
    // queue for nearly every further request to a widget that has one
    // pending, and left there they would be thousands: taken per note, the
    // queue stays short. Polishing is what showing would do; the requests
    // are handled, not the events of the X server, so nothing is painted.
    QCoreApplication::sendPostedEvents();
  }
  if (shut_down_) return;
  // Qt sends a window's icon (some 87 KB at six sizes) to the X server
  // twice as it makes the window: once from the application's icon, once
  // more as the window's own, and makes that data anew for every window.
  // Made while the application has no icon, a window sends none; then the
  // first note is given the icon by Qt, and the others its data as the X
  // server holds it: each note sends it once, before it is mapped, so the
  // window manager and the panel find it as before.
  const QIcon icon = QGuiApplication::windowIcon();
  if (!icon.isNull()) QApplication::setWindowIcon(QIcon());
  WindowIconData iconData;
  bool iconDataRead = false;
  // A window manager that gives each new window the focus would otherwise
  // activate every note in turn, and each activation walks every window
  // and paints the note twice; only the last note shown takes the focus,
  // as it did when each took it in turn.
  for (qsizetype i = 0; i < made.size() && !shut_down_; ++i) {
    TFrmNote* note = made[i];
    if (!note) continue;
    // Before the native window is made: it takes the attribute then.
    const bool last = i + 1 == made.size();
    note->setAttribute(Qt::WA_ShowWithoutActivating, !last);
    if (!icon.isNull()) {
      note->createNativeWindow();
      if (iconData.giveTo(*note)) {
        // The icon is the note's own, as setWindowIcon() would have made
        // it: the application's given back below is not sent again.
        note->setAttribute(Qt::WA_SetWindowIcon);
      } else {
        note->setWindowIcon(icon);
        // Read back once, and only for notes still to come.
        if (!iconDataRead && i + 1 < made.size()) iconData = WindowIconData::of(*note);
        iconDataRead = true;
      }
    }
    note->show();
    note->setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Every widget shown posts itself a request to be updated later. Taken
    // now, before the windows are exposed, they only mark the window to be
    // painted, and each window is painted once, when it is exposed; left
    // for the event loop, each would paint every window a second time. Per
    // note, for the queue's sake as above; a shutdown asked for meanwhile
    // ends the loop.
    QCoreApplication::sendPostedEvents();
  }
  if (!icon.isNull()) QApplication::setWindowIcon(icon);
  if (shut_down_) return;
  reportStartup(QStringLiteral("notes %1").arg(showing.size()));
}

QList<TemplateEntry> TFrmNotesMain::templateEntries() { return store_.templates(); }

void TFrmNotesMain::newNoteFromTemplate(int number) { newNote(number, QString(), QString()); }

TFrmNote* TFrmNotesMain::newNote(int number, const QString& caption, const QString& text) {
  if (shut_down_) return nullptr;
  if (!started_) {
    Command later{Command::Kind::NewNote, number};
    later.caption = caption;
    later.text = text;
    pending_new_notes_.append(later);
    return nullptr;
  }
  TFrmNote* note = createNoteWindow();
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  // A template's size is that of its notes at scale 1: under a scale
  // factor a new note holds as much text as it would without one. Its
  // place is worked out on the free area of the screen under the mouse.
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  StoreResult result = StoreResult::Done;
  const NoteRecord record = store_.newNoteFromTemplate(number, note->id(), area.size(), &result);
  // Never exactly on another note, where it could not be seen.
  QList<QPoint> taken;
  for (TFrmNote* other : noteWindows())
    if (other != note) taken.append(other->pos());
  QRect place = FitInside(record.geometry.translated(area.topLeft()), area);
  place.moveTopLeft(FreeNotePlace(place.topLeft(), taken, place.size(), area));
  // Stored, like every place, in the screen's own pixels.
  note->showNew(record, ToDevicePixels(place));
  if (record.recNo == 0 || (caption.isEmpty() && text.isEmpty())) return note;
  // Typed in as the user would, at the template's caret; stored at once,
  // so that whoever asked finds it in the table as soon as it is told the
  // number.
  if (!caption.isEmpty()) note->setCaption(caption);
  if (!text.isEmpty()) note->textArea()->insertPlainText(text);
  note->storeNote(Showing::Shown);
  return note;
}

void TFrmNotesMain::noteClosed(int id) { notes_.remove(id); }

QDateTime TFrmNotesMain::now() const {
  return services_.clock.now();
}

void TFrmNotesMain::timerCheckTimer() {
  if (shut_down_ || checking_) return;
  // Off while the checks run, so they never overlap and the next one comes
  // a full interval after this one ends; on again whatever happened.
  checking_ = true;
  timer_check_.stop();
  CheckCallbacks callbacks;
  // By record number: HANDLE is the window id of whichever copy on the
  // folder wrote it last.
  callbacks.hideNoteWindow = [this](int recNo) {
    TFrmNote* note = windowOfNote(recNo);
    if (!note) return false;
    note->hideNote();
    return true;
  };
  callbacks.openAlarm = [this](const NoteRecord& note) {
    services_.alarms.open(note);
  };
  callbacks.processEvents = [] { QCoreApplication::processEvents(); };
  const bool expiredChecked = store_.checkExpiredNotes(ExpiryCheck::Timer, callbacks);
  reportCheck(expiredChecked);
  const bool remindersChecked = shut_down_ || store_.checkReminders(callbacks);
  reportCheck(remindersChecked);
  // A run that lasts for days still gets its daily backup.
  if (!shut_down_) reportBackup(store_.backUpIfDue(services_.preferences.backupGenerations));
  // Only a minute whose checks both worked ends the failure: the two checks
  // fail with different errors, and each minute would log both again.
  if (expiredChecked && remindersChecked) reported_check_errors_.clear();
  // After another copy's crash, the indexes are rebuilt once this copy has
  // the tables alone.
  if (!shut_down_) store_.recoverWhenAlone();
  last_check_ = now();
  checking_ = false;
  if (!shut_down_) timer_check_.start();
}

void TFrmNotesMain::prepareSearch() {
  if (shut_down_) return;
  const bool done = store_.prepareSearch(kSearchSliceMs);
  timer_search_.setInterval(done ? kSearchWatchMs : 0);
  if (done && !search_prepared_) {
    search_prepared_ = true;
    // The start has read the notes shown and every note's text: the table
    // pages those reads mapped stay in the page cache, not in this process.
    platform::MappedFile::ReleaseAllPages();
    reportStartup("search");  // the first time every note's text is ready
  }
}

void TFrmNotesMain::watchTables() {
  // The checks store and hide notes one by one, pumping events between
  // them; the next look comes a second later.
  if (shut_down_ || !started_ || checking_) return;
  if (store_.lookForChanges() & TableChange::Notes) refresh_due_ = true;
  if (refresh_due_) refresh_due_ = !refreshNoteWindows();
}

bool TFrmNotesMain::refreshNoteWindows() {
  bool complete = true;
  for (TFrmNote* note : noteWindows()) {
    if (shut_down_) return true;
    // A window whose note is not stored yet has no record to follow.
    if (note->tag() == 0) continue;
    StoreResult result = StoreResult::Done;
    const std::optional<NoteRecord> fresh = store_.readNote(note->tag(), &result);
    if (fresh)
      note->takeOthers(*fresh);
    else if (result == StoreResult::NoRecord)
      note->recordGone();
    else
      complete = false;
  }
  if (shut_down_) return true;
  // Notes another program made or showed, and notes kept from a conflict.
  for (const NoteRecord& record : store_.showingNotes())
    if (!windowOfNote(record.recNo)) showNoteWindow(record.recNo);
  return complete;
}

void TFrmNotesMain::checkAfterClockJump() {
  const QDateTime at = now();
  if (!checking_ && last_check_.isValid() && last_check_.msecsTo(at) > kCheckMs + kWakeMs) timerCheckTimer();
}

void TFrmNotesMain::reportCheck(bool ok) {
  // A failing check would fail again every minute: the log gets each
  // error once, until a check succeeds again. A dialog each minute would
  // make the program unusable, and the next check may well succeed.
  if (ok) return;
  const QString error = store_.lastError();
  if (reported_check_errors_.contains(error)) return;
  reported_check_errors_.append(error);
  qWarning("Quillpad: %s", qPrintable(error));
}

void TFrmNotesMain::reportBackup(bool ok) {
  if (ok) return;
  const QString error = store_.lastError();
  qWarning("Quillpad: %s", qPrintable(error));
  services_.ask.notice(QStringLiteral("Quillpad"), error);
}

TFrmNote* TFrmNotesMain::noteWindow(int id) const { return notes_.value(id).data(); }

void TFrmNotesMain::accessibilityActiveChanged(bool active) {
  // A screen reader that starts listening finds each note showing with its
  // widgets, as a note shown from then on has them (TFrmNote::event).
  if (!active) return;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* note = qobject_cast<TFrmNote*>(window); note && note->isVisible()) note->wake();
}

QList<TFrmNote*> TFrmNotesMain::noteWindows() const {
  QList<TFrmNote*> list;
  for (const QPointer<TFrmNote>& note : notes_)
    if (note) list.append(note.data());
  return list;
}

void TFrmNotesMain::hideAllNotes() {
  if (!started_) {
    all_pending_ = Command::Kind::HideAll;
    return;
  }
  for (TFrmNote* note : noteWindows()) {
    note->hideNote();
    QCoreApplication::processEvents();
  }
}

void TFrmNotesMain::configureQuillpad() {
  if (shut_down_ || !started_ || configuring_) return;
  configuring_ = true;
  const QString configFile = ConfigFileIn(store_.programFolder());
  TFrmConfig dialog(store_, services_, configFile);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  configuring_ = false;
  // The dialog tried the combinations typed into it; the one in force is
  // again the one stored (unchanged by Cancel).
  auto applyShortcut = [this] {
    GlobalShortcut* global = services_.globalShortcut;
    if (global && global->keys() != services_.preferences.globalShortcut) global->set(services_.preferences.globalShortcut);
  };
  if (!accepted || shut_down_) {
    applyShortcut();
    return;
  }
  QString error;
  const bool saved = dialog.save(QCoreApplication::applicationFilePath(), &error);
  // What did reach Config.cfg is in force at once, even when the autostart
  // entry could not be written; the user is told what failed.
  services_.preferences = LoadPreferences(configFile, services_.contentFolder);
  if (tray_) tray_->setHideTask(!services_.preferences.enableTaskbarIcon);
  Checklist::SetStrikeTicked(services_.preferences.strikeTicked);
  applyShortcut();
  if (!saved)
    services_.ask.warning(nullptr, QStringLiteral("Quillpad"), tr("The configuration could not be saved: %1").arg(error));
  if (dialog.folderRequest().kind != NotesFolderRequest::Kind::None) {
    // Every window stores itself and the tables close in the orderly
    // shutdown; the folder is changed after it, with nothing open.
    folder_request_ = dialog.folderRequest();
    shutdown();
  }
}

void TFrmNotesMain::bringForward() {
  // With no note showing, a start that would bring nothing forward opens
  // the manager, where every note can be found.
  bool anyShowing = false;
  for (TFrmNote* note : noteWindows()) anyShowing = anyShowing || note->isVisible();
  if (!anyShowing && started_) {
    if (no_tray_ && no_tray_->isVisible()) no_tray_->raise();
    openManager();
    return;
  }
  for (TFrmNote* note : noteWindows()) note->raise();
  if (no_tray_ && no_tray_->isVisible()) {
    no_tray_->raise();
    no_tray_->activateWindow();
  }
}

void TFrmNotesMain::runCommand(const Command& command) {
  switch (command.kind) {
    case Command::Kind::NewNote: newNote(command.templateNumber, command.caption, command.text); break;
    case Command::Kind::HideAll: hideAllNotes(); break;
    case Command::Kind::ShowAll: showAllNotes(); break;
    case Command::Kind::Manager: openManager(); break;
    case Command::Kind::Quit: shutdown(); break;
    case Command::Kind::Activate: bringForward(); break;
    // An export runs headless in its own process, never in the running copy.
    case Command::Kind::None:
    case Command::Kind::Export:
    case Command::Kind::RestoreList:
    case Command::Kind::Restore:
    case Command::Kind::Import: break;
  }
}

void TFrmNotesMain::endOfSession() {
  if (!shut_down_) end_of_session_ = true;
  shutdown();
}

void TFrmNotesMain::shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  timer_initialize_.stop();
  timer_check_.stop();
  timer_wake_.stop();
  timer_search_.stop();
  timer_watch_.stop();
  if (manager_) manager_->reject();
  // Notes may be open even before start-up finished (a shutdown asked for
  // while they open): each stores itself as showing.
  for (TFrmNote* note : noteWindows()) {
    note->shutdownNote();
    QCoreApplication::processEvents();
  }
  if (started_) QCoreApplication::processEvents();
  // Stopped before the tables opened there is nothing to store, but the run
  // still ends in order.
  ShutDownOptions options;
  options.backupNotes = started_ && services_.preferences.backupFiles;
  options.emptyTrash = started_ && services_.preferences.emptyTrash;
  options.backupGenerations = started_ ? services_.preferences.backupGenerations : 0;
  std::unique_ptr<TFrmStatus> status;
  QString shown;
  options.progress = [&](const QString& caption, const QString& step, int done, int total) {
    // One progress window for each step: the backup's, then the trash's.
    if (!status || caption != shown) status = std::make_unique<TFrmStatus>();
    shown = caption;
    status->report(caption, step, done, total);
  };
  const bool stored = store_.shutDown(options);
  status.reset();
  if (!stored) {
    // A backup that failed (the copy, the daily one) would otherwise go
    // unnoticed until the day a note is needed back.
    qWarning("Quillpad: %s", qPrintable(store_.lastError()));
    if (!end_of_session_) services_.ask.warning(nullptr, QStringLiteral("Quillpad"), store_.lastError());
  }
  if (tray_) tray_->setIconVisible(false);
  if (no_tray_) no_tray_->hide();
  // quit() asks the windows still open to close first; a note that is
  // still open then (one opened by a command during the shutdown) stores
  // itself as showing, since shuttingDown() is true.
  QCoreApplication::quit();
}

}  // namespace qp
