#include "app/ui/NotesAlarms.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/model/ColorRef.h"
#include "app/model/NotesManagerStore.h"
#include "app/model/SearchText.h"
#include "app/ui/ImportDialog.h"
#include "app/ui/RestoreDialog.h"
#include "app/ui/Seams.h"
#include "components/FormPlace.h"
#include "components/TableCodec.h"
#include "components/axbgrids.h"
#include "richtext/RichEdit.h"
#include "richtext/RtfReader.h"

namespace qp {

namespace {

constexpr int kTrashPage = 2;
constexpr int kFirstTemplatePage = 3;
constexpr int kPreviewHeight = 104;
// The search's preparation per turn of the event loop, so the window
// never waits on it for more than a few milliseconds.
constexpr int kPrepareSliceMs = 4;
// How often, once everything is prepared, the manager looks whether
// another program changed the tables (two file stamps: next to nothing).
constexpr int kWatchChangesMs = 500;

QAction* AddItem(QMenu* menu, const QString& text, const char* name) {
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  return action;
}

TXbGrid* MakeGrid(QWidget* parent, const char* name, TXbColumnModel* model) {
  auto* grid = new TXbGrid(parent);
  grid->setObjectName(name);
  grid->setModel(model);
  // The manager's grids browse; changes go through the menus.
  grid->setReadOnly(true);
  grid->setAutoAppend(false);
  grid->setBooleanBox(TXbBooleanBox::bbCheckBox);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setContextMenuPolicy(Qt::CustomContextMenu);
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

RichEdit* MakePreview(QWidget* parent, const char* name) {
  auto* preview = new RichEdit(parent);
  preview->setObjectName(name);
  preview->setAccessibleName(TFrmMaintainNotes::tr("Text of the selected note"));
  preview->setReadOnly(true);
  preview->setEditorDialogEnabled(false);
  preview->setMinimumHeight(40);
  return preview;
}

QSplitter* MakeSplit(QWidget* parent, const char* name, QWidget* grid, QWidget* preview) {
  auto* split = new QSplitter(Qt::Vertical, parent);
  split->setObjectName(name);
  split->setHandleWidth(5);
  split->setChildrenCollapsible(false);
  split->addWidget(grid);
  split->addWidget(preview);
  split->setStretchFactor(0, 1);
  split->setSizes({200, kPreviewHeight});
  return split;
}

}  // namespace

TFrmMaintainNotes::TFrmMaintainNotes(NotesManagerStore& store, ManagerHost& host, Ask& ask, const QString& configFile,
                                     QWidget* parent)
    : QDialog(parent), store_(store), host_(host), ask_(ask) {
  // A window of its own rather than a dialog: window managers keep a dialog
  // above every window of the program, and the notes it shows must come
  // in front of it. It still opens modally.
  setWindowFlags(Qt::Window);
  place_ = new TFormPlace(this);
  place_->setIniFileName(configFile);
  place_->setEntry(QStringLiteral("FrmMaintainNotes"));
  formCreate();
}

TFrmMaintainNotes::~TFrmMaintainNotes() { place_->SavePlacement(); }

void TFrmMaintainNotes::tell(const QString& text) { ask_.information(this, tr("Notes & Reminders"), text); }

bool TFrmMaintainNotes::confirmed(const QString& question) {
  return ask_.question(this, tr("Confirm"), question) == Ask::Answer::Yes;
}

void TFrmMaintainNotes::formCreate() {
  setObjectName("FrmMaintainNotes");
  setWindowTitle(tr("Notes & Reminders"));
  resize(451, 353);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  QToolButton* exportButton = buildSearchBar(*layout);
  // Wide enough at first for the search field's hint to show whole beside
  // the buttons, in any language. Not a minimum: the user may make it
  // narrower, and a style that widens the buttons later takes the room
  // from the field instead of moving the window.
  const int hint = search_->fontMetrics().horizontalAdvance(search_->placeholderText()) + 2 * search_->sizeHint().height();
  resize(std::max(width(), layout->minimumSize().width() - search_->minimumSizeHint().width() + hint), height());
  QWidget* trashPage = buildPages(*layout);
  buildGrids(*trashPage);
  buildMenus(*exportButton);
  connectGrids();
  addShortcuts();
  startSearchPreparation();
  pages_->setCurrentIndex(0);
  pageControl1Change();
}

QToolButton* TFrmMaintainNotes::buildSearchBar(QVBoxLayout& layout) {
  auto* bar = new QHBoxLayout;
  search_ = new QLineEdit(this);
  search_->setObjectName("EdSearch");
  search_->setPlaceholderText(tr("Search captions and text"));
  search_->setAccessibleName(tr("Search"));
  search_->setAccessibleDescription(tr("Shows only the notes whose caption or text holds every word typed here"));
  search_->setClearButtonEnabled(true);
  bar->addWidget(search_, 1);
  auto* exportButton = new QToolButton(this);
  exportButton->setObjectName("BtnExport");
  exportButton->setText(tr("Export"));
  exportButton->setAccessibleDescription(tr("Writes notes to a folder as HTML, RTF or text"));
  exportButton->setPopupMode(QToolButton::InstantPopup);
  // The style draws an instant popup's arrow in the button's corner without
  // widening the button for it: room for it keeps the text clear of the
  // arrow, whatever the language's word for "Export".
  const int arrow = exportButton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, exportButton);
  exportButton->setMinimumWidth(exportButton->sizeHint().width() + arrow);
  bar->addWidget(exportButton);
  auto* restoreButton = new QToolButton(this);
  restoreButton->setObjectName("BtnRestoreBackup");
  restoreButton->setText(tr("Restore from &Backup..."));
  connect(restoreButton, &QToolButton::clicked, this, &TFrmMaintainNotes::restoreFromBackup);
  bar->addWidget(restoreButton);
  auto* importButton = new QToolButton(this);
  importButton->setObjectName("BtnImportNotes");
  importButton->setText(tr("&Import Notes..."));
  importButton->setAccessibleDescription(tr("Brings in the notes of xpad, Sticky Notes, Gnote, Tomboy and other note programs"));
  connect(importButton, &QToolButton::clicked, this, &TFrmMaintainNotes::importNotes);
  bar->addWidget(importButton);
  layout.addLayout(bar);
  return exportButton;
}

// The fixed pages, then one per template in use; returns the trash's.
QWidget* TFrmMaintainNotes::buildPages(QVBoxLayout& layout) {
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  pages_->setMinimumSize(227, 210);
  pages_->setUsesScrollButtons(true);
  pages_->tabBar()->setAccessibleName(tr("Pages"));
  layout.addWidget(pages_, 1);
  auto addPage = [this](const QString& caption, const QString& name) {
    auto* page = new QWidget(pages_);
    page->setObjectName(name);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(2, 2, 2, 2);
    pages_->addTab(page, caption);
    return page;
  };
  addPage(tr("All Notes"), "TabSheet1");
  addPage(tr("Active Reminders"), "TabSheet2");
  QWidget* trashPage = addPage(tr("Trash Bin"), "TabSheet3");
  int k = 0;
  for (const TemplateEntry& entry : host_.templateEntries()) {
    if (!entry.inUse || k == 10) continue;
    ++k;
    QWidget* page = addPage(entry.name, QStringLiteral("TabSheet%1").arg(3 + k));
    page->setProperty("templateNumber", entry.number);
  }

  return trashPage;
}

void TFrmMaintainNotes::buildGrids(QWidget& trashPage) {
  grid_ = MakeGrid(this, "XbGrid1", store_.notesModel());
  grid_->setAccessibleName(tr("Notes"));
  grid_->setAccessibleDescription(tr("The context menu (Menu key) shows, edits, trashes and exports the selected notes"));
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  preview_ = MakePreview(this, "RichEditNotes");
  notes_split_ = MakeSplit(this, "Splitter1", grid_, preview_);
  trash_grid_ = MakeGrid(&trashPage, "XbGridTrash", store_.trashModel());
  trash_grid_->setAccessibleName(tr("Trashed notes"));
  trash_grid_->setAccessibleDescription(tr("The context menu (Menu key) restores a note or empties the Trash Bin"));
  trash_grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  trash_preview_ = MakePreview(&trashPage, "RichEditTrash");
  trashPage.layout()->addWidget(MakeSplit(&trashPage, "Splitter2", trash_grid_, trash_preview_));
}

void TFrmMaintainNotes::buildMenus(QToolButton& exportButton) {
  notes_menu_ = new QMenu(this);
  notes_menu_->setObjectName("PupMenuNotes");
  QAction* edit = AddItem(notes_menu_, tr("Edit Note Properties..."), "EditNoteProperties1");
  notes_menu_->addSeparator();
  show_on_desktop_ = AddItem(notes_menu_, tr("Show Note on Desktop"), "ShowNoteonDesktop1");
  show_on_desktop_->setCheckable(true);
  QAction* toTrash = AddItem(notes_menu_, tr("Send Note to Trash"), "SendNotetoTrash1");
  notes_menu_->addSeparator();
  QAction* exportSelected = AddItem(notes_menu_, tr("Export Selected Notes..."), "ExportSelected1");
  QAction* exportAll = AddItem(notes_menu_, tr("Export All Notes..."), "ExportAll1");
  trash_menu_ = new QMenu(this);
  trash_menu_->setObjectName("PupMenuTrash");
  QAction* empty = AddItem(trash_menu_, tr("Empty Trash Bin"), "EmptyTrashBin1");
  trash_menu_->addSeparator();
  QAction* restore = AddItem(trash_menu_, tr("Restore Note"), "RestoreNote1");
  auto* exportMenu = new QMenu(&exportButton);
  exportMenu->addAction(exportSelected);
  exportMenu->addAction(exportAll);
  exportButton.setMenu(exportMenu);

  connect(edit, &QAction::triggered, this, &TFrmMaintainNotes::editNoteProperties);
  connect(show_on_desktop_, &QAction::triggered, this, &TFrmMaintainNotes::showNoteOnDesktop);
  connect(toTrash, &QAction::triggered, this, &TFrmMaintainNotes::sendNoteToTrash);
  connect(exportSelected, &QAction::triggered, this, [this] { exportNotes(true); });
  connect(exportAll, &QAction::triggered, this, [this] { exportNotes(false); });
  connect(empty, &QAction::triggered, this, &TFrmMaintainNotes::emptyTrashBin);
  connect(restore, &QAction::triggered, this, &TFrmMaintainNotes::restoreNote);
  connect(notes_menu_, &QMenu::aboutToShow, this, &TFrmMaintainNotes::pupMenuNotesPopup);
}

void TFrmMaintainNotes::connectGrids() {
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { notes_menu_->popup(grid_->viewport()->mapToGlobal(at)); });
  connect(trash_grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { trash_menu_->popup(trash_grid_->viewport()->mapToGlobal(at)); });
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this] {
    if (grid_->model()->rowCount() > 0) editNoteProperties();
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { updatePreview(grid_, preview_, false); });
  connect(trash_grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { updatePreview(trash_grid_, trash_preview_, true); });
  connect(search_, &QLineEdit::textChanged, this, &TFrmMaintainNotes::searchChanged);
  connect(pages_, &QTabWidget::currentChanged, this, &TFrmMaintainNotes::pageControl1Change);
}

void TFrmMaintainNotes::addShortcuts() {
  // The keyboard reaches everything: Ctrl+F the search, Down or Enter from
  // the search the results, Ctrl+PgDn and Ctrl+PgUp the pages.
  auto addShortcut = [this](const QKeySequence& keys, auto slot) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, slot);
  };
  auto turn = [this](int by) {
    pages_->setCurrentIndex((pages_->currentIndex() + by + pages_->count()) % pages_->count());
  };
  addShortcut(QKeySequence::Find, [this] {
    search_->setFocus();
    search_->selectAll();
  });
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [turn] { turn(1); });
  addShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [turn] { turn(-1); });
  // The grids do not edit; Delete (and the grid's own Ctrl+Delete) sends
  // the selected notes to the trash (eventFilter).
  grid_->installEventFilter(this);
  search_->installEventFilter(this);
}

void TFrmMaintainNotes::startSearchPreparation() {
  // While the user looks, the search's text index takes in what changed a
  // little at a time, and the rows of a search typed before it was done
  // are corrected as it gets there.
  prepare_timer_ = new QTimer(this);
  prepare_timer_->setInterval(0);
  connect(prepare_timer_, &QTimer::timeout, this, [this] {
    const bool trash = currentPage() == ManagerPage::Trash;
    const int selected = trash ? selectedTrashNote() : selectedNote();
    const SearchSlice slice = store_.prepareSearch(kPrepareSliceMs);
    // The note the user had selected stays selected while it is found.
    if (slice.resultsChanged) {
      TXbGrid* grid = trash ? trash_grid_ : grid_;
      select(grid, selected);
      if (!grid->currentIndex().isValid()) select(grid, 0);
    }
    prepare_timer_->setInterval(slice.done ? kWatchChangesMs : 0);
  });
}

bool TFrmMaintainNotes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::ControlModifier) == Qt::NoModifier) {
      deleteSelectedNotes();
      return true;
    }
  }
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter) {
      (currentPage() == ManagerPage::Trash ? trash_grid_ : grid_)->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

ManagerPage TFrmMaintainNotes::currentPage(int* templateNumber) const {
  const int index = pages_->currentIndex();
  if (templateNumber) *templateNumber = 0;
  if (index == 0) return ManagerPage::AllNotes;
  if (index == 1) return ManagerPage::ActiveReminders;
  if (index == kTrashPage) return ManagerPage::Trash;
  if (templateNumber) *templateNumber = pages_->widget(index)->property("templateNumber").toInt();
  return ManagerPage::Template;
}

void TFrmMaintainNotes::pageControl1Change() {
  int number = 0;
  const ManagerPage page = currentPage(&number);
  store_.showPage(page, number);
  if (prepare_timer_) prepare_timer_->start(0);
  // A page turned from the keyboard takes the keyboard to its grid.
  const bool focusGrid = !search_->hasFocus();
  if (page == ManagerPage::Trash) {
    select(trash_grid_, 0);
    if (focusGrid) trash_grid_->setFocus();
    return;
  }
  // One notes grid and preview serve every notes page: they move to the
  // page being shown.
  QWidget* target = pages_->currentWidget();
  if (notes_split_->parentWidget() != target) target->layout()->addWidget(notes_split_);
  notes_split_->show();
  select(grid_, 0);
  if (focusGrid) grid_->setFocus();
}

void TFrmMaintainNotes::select(TXbGrid* grid, int recNo) {
  QAbstractItemModel* model = grid->model();
  int row = -1;
  if (recNo > 0) {
    // The row is looked for among the rows found so far, and further only
    // as far as the model needs to fetch; a vanished note selects none.
    for (int r = 0;; ++r) {
      if (r >= model->rowCount()) {
        if (!model->canFetchMore({})) break;
        model->fetchMore({});
        if (r >= model->rowCount()) break;
      }
      if (model->index(r, 0).data(TXbColumnModel::RecNoRole).toInt() == recNo) {
        row = r;
        break;
      }
    }
  }
  if (row < 0 && model->rowCount() > 0 && recNo <= 0) row = 0;
  if (row >= 0) {
    grid->setCurrentIndex(model->index(row, 0));
    grid->selectRow(row);
  }
  updatePreview(grid, grid == grid_ ? preview_ : trash_preview_, grid == trash_grid_);
}

int TFrmMaintainNotes::selectedNote() const {
  const QModelIndex current = grid_->currentIndex();
  return current.isValid() ? current.data(TXbColumnModel::RecNoRole).toInt() : 0;
}

int TFrmMaintainNotes::selectedTrashNote() const {
  const QModelIndex current = trash_grid_->currentIndex();
  return current.isValid() ? current.data(TXbColumnModel::RecNoRole).toInt() : 0;
}

QList<int> TFrmMaintainNotes::selectedNotes() const {
  QList<int> recNos;
  for (const QModelIndex& index : grid_->selectionModel()->selectedRows())
    recNos.append(index.data(TXbColumnModel::RecNoRole).toInt());
  std::sort(recNos.begin(), recNos.end());
  return recNos;
}

void TFrmMaintainNotes::updatePreview(TXbGrid* grid, RichEdit* preview, bool trash) {
  const QModelIndex current = grid->currentIndex();
  const int recNo = current.isValid() ? current.data(TXbColumnModel::RecNoRole).toInt() : 0;
  const std::optional<NoteRecord> note = recNo <= 0 ? std::nullopt : trash ? store_.trashedNote(recNo) : store_.note(recNo);
  if (!note) {
    preview->clear();
    return;
  }
  if (RtfReader::looksLikeRtf(note->rtf))
    preview->setRtf(note->rtf);
  else
    preview->setPlainText(TableCodec::decode(note->rtf));
  // The note as it looks on the desktop, readable under any scheme.
  preview->setColor(FromColorRef(note->color));
  highlight(preview);
}

void TFrmMaintainNotes::highlight(RichEdit* preview) {
  QList<QTextEdit::ExtraSelection> marks;
  QTextCharFormat format;
  format.setBackground(QColor(255, 230, 0));
  format.setForeground(Qt::black);
  for (const TextSpan& span : FindWords(preview->document()->toPlainText(), store_.search())) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(preview->document());
    mark.cursor.setPosition(span.start);
    mark.cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
    mark.format = format;
    marks.append(mark);
  }
  preview->setExtraSelections(marks);
  if (!marks.isEmpty()) {
    // The first match is scrolled into view.
    QTextCursor first(preview->document());
    first.setPosition(marks.first().cursor.selectionStart());
    preview->setTextCursor(first);
  }
}

void TFrmMaintainNotes::searchChanged() {
  store_.setSearch(search_->text());
  if (currentPage() == ManagerPage::Trash)
    select(trash_grid_, 0);
  else
    select(grid_, 0);
}

void TFrmMaintainNotes::refreshTables() {
  const int note = selectedNote();
  const int trashed = selectedTrashNote();
  store_.refresh();
  select(grid_, note);
  select(trash_grid_, trashed);
  prepare_timer_->start(0);
}

void TFrmMaintainNotes::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Note windows may have changed the tables while another window was
  // active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !busy_) refreshTables();
}

void TFrmMaintainNotes::showEvent(QShowEvent* event) {
  static const char* kRestored = "placementRestored";
  if (!property(kRestored).toBool()) {
    setProperty(kRestored, true);
    place_->RestorePlacement();
  }
  QDialog::showEvent(event);
}

void TFrmMaintainNotes::pupMenuNotesPopup() {
  const std::optional<NoteRecord> note = store_.note(selectedNote());
  show_on_desktop_->setChecked(note && note->showing);
}

void TFrmMaintainNotes::editNoteProperties() {
  const int recNo = selectedNote();
  if (recNo <= 0) return;
  busy_ = true;
  host_.editNoteProperties(recNo);
  QCoreApplication::processEvents();
  busy_ = false;
  refreshTables();
}

QList<int> TFrmMaintainNotes::chosenNotes() const {
  QList<int> recNos = selectedNotes();
  const int current = selectedNote();
  if (current > 0 && !recNos.contains(current)) recNos.append(current);
  return recNos;
}

void TFrmMaintainNotes::showNoteOnDesktop() {
  // The menu's check is the current note's: the selected notes follow it.
  const std::optional<NoteRecord> current = store_.note(selectedNote());
  if (!current) return;
  const bool show = !current->showing;
  busy_ = true;
  grid_->setEnabled(false);
  for (int recNo : chosenNotes()) {
    const std::optional<NoteRecord> note = store_.note(recNo);
    if (!note) continue;
    if (show) {
      if (!note->showing) {
        const StoreResult written = store_.setShowing(recNo, true);
        if (written != StoreResult::Done) {
          tell(store_.lastError());
          continue;
        }
      }
      host_.showNoteWindow(recNo);
    } else if (note->showing && !host_.hideNoteWindow(recNo)) {
      // Marked showing without a window of ours (another copy's, or one
      // left over): the mark alone is put right.
      store_.setShowing(recNo, false);
    }
    QCoreApplication::processEvents();
  }
  grid_->setEnabled(true);
  busy_ = false;
  refreshTables();
}

void TFrmMaintainNotes::sendNoteToTrash() {
  const QList<int> recNos = chosenNotes();
  if (recNos.isEmpty()) return;
  busy_ = true;
  for (int recNo : recNos) {
    const std::optional<NoteRecord> note = store_.note(recNo);
    if (!note) continue;
    // A showing note first stores its window's last changes and closes.
    if (note->showing) {
      host_.hideNoteWindow(recNo);
      QCoreApplication::processEvents();
    }
    const StoreResult moved = store_.sendToTrash(recNo);
    if (moved != StoreResult::Done && moved != StoreResult::NoRecord) {
      tell(store_.lastError());
      break;
    }
  }
  busy_ = false;
  store_.refresh();
  select(grid_, 0);
  select(trash_grid_, 0);
}

void TFrmMaintainNotes::deleteSelectedNotes() {
  if (chosenNotes().isEmpty()) return;
  if (!confirmed(tr("Delete record?"))) return;
  sendNoteToTrash();
}

void TFrmMaintainNotes::emptyTrashBin() {
  if (!confirmed(tr("Permanently delete all notes contained in the Trash Bin?"))) return;
  busy_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::processEvents();
  setEnabled(false);
  trash_grid_->setEnabled(false);
  const EmptyTrashResult result = store_.emptyTrash([] { QCoreApplication::processEvents(); });
  trash_grid_->setEnabled(true);
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  busy_ = false;
  select(trash_grid_, 0);
  if (result.locked > 0)
    // English needs no plural file: the one note has a text of its own, and
    // the translations give every count its form.
    tell(result.locked == 1
             ? tr("1 note could not be deleted because another program is using it. It stays in the Trash Bin.")
             : tr("%n notes could not be deleted because another program is using them. They stay in the Trash Bin.",
                  nullptr, result.locked));
  else if (result.failed)
    tell(store_.lastError());
}

void TFrmMaintainNotes::restoreNote() {
  const int recNo = selectedTrashNote();
  if (recNo <= 0) return;
  if (!confirmed(tr("Restore this trashed note?"))) return;
  const StoreResult restored = store_.restore(recNo);
  if (restored != StoreResult::Done && restored != StoreResult::NoRecord) tell(store_.lastError());
  store_.refresh();
  select(trash_grid_, 0);
  select(grid_, selectedNote());
}

void TFrmMaintainNotes::restoreFromBackup() {
  std::unique_ptr<BackupStore> backups = host_.backupStore();
  if (!backups) return;
  TFrmRestore dialog(*backups, ask_, this);
  dialog.exec();
  if (dialog.restored() > 0) refreshTables();
}

void TFrmMaintainNotes::importNotes() {
  std::unique_ptr<NoteImportStore> imports = host_.importStore();
  if (!imports) return;
  TFrmImport dialog(*imports, ask_, this);
  dialog.exec();
  if (dialog.imported() > 0) refreshTables();
}

void TFrmMaintainNotes::exportNotes(bool selectedOnly) {
  const QList<int> recNos = selectedOnly ? selectedNotes() : QList<int>{};
  if (selectedOnly && recNos.isEmpty()) {
    tell(tr("Select the notes to export first."));
    return;
  }
  const Ask::ExportChoice choice = ask_.exportTarget(this);
  if (choice.folder.isEmpty()) return;
  const QList<ExportNote> notes = store_.notesForExport(recNos);
  const ExportResult result = ExportNotes(notes, choice.folder, choice.format);
  store_.refresh();
  if (!result.ok())
    tell(result.error);
  else
    tell((result.written == 1 ? tr("1 note exported to %1.") : tr("%n notes exported to %1.", nullptr, result.written))
             .arg(choice.folder));
}

}  // namespace qp
