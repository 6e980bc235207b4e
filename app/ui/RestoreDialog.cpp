/*
 * Shows the backup store's daily generations in a list and, for the one chosen, its notes in a
 * tree that can be searched. Choosing a row runs showGeneration, which reloads the tree and the
 * search texts kept beside it; applySearch then hides the rows that lack any search word, and
 * updateButtons enables Restore only while a visible row is selected. restoreSelected passes the
 * visible selected notes to the store, tells the user how many came back, and adds that number to
 * restored_.
 */
#include "app/ui/RestoreDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/model/SearchText.h"
#include "app/ui/Seams.h"

namespace qp {

namespace {

// Column indices in the same order as the header labels.
enum Column { kCaption, kFirstWords, kCreated, kReminder, kFrom };

// On the caption column, Qt::UserRole holds the record number and this role holds whether the note
// came from the backup's trash. restoreSelected reads both back to build each BackupNoteId.
constexpr int kTrashedRole = Qt::UserRole + 1;

// A note with no date, such as one without a reminder, gets an empty cell.
QString ShortDate(const QDate& date) {
  return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

}  // namespace

TFrmRestore::TFrmRestore(BackupStore& store, Ask& ask, QWidget* parent) : QDialog(parent), store_(store), ask_(ask) {
  setObjectName("FrmRestore");
  setWindowTitle(tr("Restore from Backup"));
  resize(720, 420);

  auto* intro = new QLabel(tr("Quillpad keeps a copy of your notes each day. Choose a day, then the notes to "
                              "bring back: they come back as new, hidden notes, beside the notes you have now."),
                           this);
  intro->setObjectName("LblRestoreIntro");
  intro->setWordWrap(true);

  generations_ = new QListWidget(this);
  generations_->setObjectName("LbGenerations");
  auto* generationsLabel = new QLabel(tr("&Daily backups:"), this);
  generationsLabel->setBuddy(generations_);
  auto* left = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(generationsLabel);
  leftLayout->addWidget(generations_, 1);

  search_ = new QLineEdit(this);
  search_->setObjectName("EdRestoreSearch");
  search_->setPlaceholderText(tr("Search captions and text"));
  search_->setClearButtonEnabled(true);
  search_->setAccessibleName(tr("Search the backup's notes"));
  notes_ = new QTreeWidget(this);
  notes_->setObjectName("LvBackupNotes");
  notes_->setAccessibleName(tr("Notes in the backup"));
  notes_->setRootIsDecorated(false);
  notes_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  notes_->setHeaderLabels({tr("Caption"), tr("First words"), tr("Created"), tr("Reminder"), tr("From")});
  notes_->header()->setStretchLastSection(false);
  notes_->header()->setSectionResizeMode(kFirstWords, QHeaderView::Stretch);
  // The first words get the room the short columns leave.
  for (int column : {kCreated, kReminder, kFrom})
    notes_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  notes_->setColumnWidth(kCaption, 150);
  summary_ = new QLabel(this);
  summary_->setObjectName("LblBackupSummary");
  auto* right = new QWidget(this);
  auto* rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  rightLayout->addWidget(search_);
  rightLayout->addWidget(notes_, 1);
  rightLayout->addWidget(summary_);

  auto* split = new QSplitter(Qt::Horizontal, this);
  split->setObjectName("SplitRestore");
  split->setChildrenCollapsible(false);
  split->addWidget(left);
  split->addWidget(right);
  split->setStretchFactor(1, 1);
  split->setSizes({200, 520});

  auto* buttons = new QDialogButtonBox(this);
  restore_ = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
  restore_->setObjectName("BtnRestore");
  QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
  close->setObjectName("BtnClose");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(split, 1);
  layout->addWidget(buttons);

  // Connected before the list is filled, so setCurrentRow(0) below moves from row -1 and fires
  // showGeneration for the newest listed generation.
  connect(generations_, &QListWidget::currentRowChanged, this, &TFrmRestore::showGeneration);
  connect(search_, &QLineEdit::textChanged, this, &TFrmRestore::applySearch);
  connect(notes_, &QTreeWidget::itemSelectionChanged, this, &TFrmRestore::updateButtons);
  // Reached by the keyboard, the note the caret is on is the one chosen.
  connect(notes_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
    // When nothing is selected, the row the caret reaches is selected. That fires
    // itemSelectionChanged, so Restore becomes usable from the keyboard alone.
    if (current && notes_->selectedItems().isEmpty()) current->setSelected(true);
  });
  connect(notes_, &QTreeWidget::itemDoubleClicked, this, &TFrmRestore::restoreSelected);
  connect(restore_, &QPushButton::clicked, this, &TFrmRestore::restoreSelected);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  shown_generations_ = store_.generations();
  for (const BackupGenerationInfo& g : shown_generations_) {
    const QString date = QLocale().toString(g.date, QLocale::LongFormat);
    // A negative note count marks a generation whose file could not be read.
    const QString count = g.notes < 0    ? tr("cannot be read")
                          : g.notes == 1 ? tr("1 note")
                                         : tr("%n notes", nullptr, g.notes);
    // A note trashed and emptied on that day is in its trash only.
    const QString trash = g.trashed != 0 ? "\n" + TrashCountText(g.trashed) : QString();
    auto* item = new QListWidgetItem(date + "\n" + count + trash, generations_);
    item->setData(Qt::UserRole, g.name);
    item->setToolTip(g.name);
  }
  if (shown_generations_.isEmpty()) {
    summary_->setText(tr("There are no daily backups yet: the first is made when Quillpad is shut down."));
    search_->setEnabled(false);
  } else {
    generations_->setCurrentRow(0);
    // The user comes looking for one note: the search is where to start.
    search_->setFocus();
  }
  updateButtons();
}

// Everything is cleared first, so a failed read leaves an empty tree with the store's error in the
// summary.
void TFrmRestore::showGeneration() {
  notes_->clear();
  shown_notes_.clear();
  folded_texts_.clear();
  trash_error_.clear();
  const int row = generations_->currentRow();
  // The row is -1 when the list is empty.
  if (row < 0 || row >= shown_generations_.size()) return;
  const std::optional<QList<BackupNote>> notes = store_.notes(shown_generations_[row].name);
  if (!notes) {
    summary_->setText(store_.lastError());
    updateButtons();
    return;
  }
  shown_notes_ = *notes;
  // lastError is read even after a successful load: a non-empty text means the trash part is
  // missing, and applySearch shows it under the count.
  trash_error_ = store_.lastError();  // the trash could not be read: its notes are missing
  for (const BackupNote& n : shown_notes_) {
    auto* item = new QTreeWidgetItem(notes_);
    item->setText(kCaption, n.caption);
    item->setText(kFirstWords, FirstWords(n.text, kBackupListChars));
    item->setText(kCreated, ShortDate(n.created));
    item->setText(kReminder, ShortDate(n.reminder));
    item->setToolTip(kFirstWords, FirstWords(n.text, 400));
    item->setText(kFrom, n.trashed ? tr("Trash") : tr("Notes"));
    item->setData(kCaption, Qt::UserRole, n.recNo);
    item->setData(kCaption, kTrashedRole, n.trashed);
    if (n.trashed) {
      item->setToolTip(kCaption, tr("In the trash on the day of this backup"));
      item->setToolTip(kFrom, tr("In the trash on the day of this backup"));
      // Italic, not grey: it can be restored like any other.
      QFont italic = notes_->font();
      italic.setItalic(true);
      for (int column = kCaption; column <= kFrom; ++column) item->setFont(column, italic);
    }
    // Appended in the same order as the tree items, so folded_texts_[i] matches topLevelItem(i) in
    // applySearch.
    folded_texts_.append(FoldForSearch(n.caption + '\n' + n.text));
  }
  applySearch();
}

void TFrmRestore::applySearch() {
  const QStringList words = SearchWords(search_->text());
  int shown = 0;
  for (int i = 0; i < notes_->topLevelItemCount(); ++i) {
    // An empty word list matches every row, so clearing the search shows all notes again.
    const bool match = MatchesAllWords(folded_texts_.value(i), words);
    notes_->topLevelItem(i)->setHidden(!match);
    if (match) ++shown;
  }
  const int all = notes_->topLevelItemCount();
  // With no words the count is the whole backup. With words, 3 matches among 12 notes read "3 of
  // 12 notes match".
  const QString count = words.isEmpty()
                            ? (all == 1 ? tr("1 note in this backup") : tr("%n notes in this backup", nullptr, all))
                            : tr("%1 of %2 notes match").arg(shown).arg(all);
  summary_->setText(trash_error_.isEmpty() ? count : count + "\n" + trash_error_);
  updateButtons();
}

void TFrmRestore::updateButtons() {
  int selected = 0;
  // A row that is selected and then hidden by the search is not counted, so it cannot enable
  // Restore.
  for (QTreeWidgetItem* item : notes_->selectedItems())
    if (!item->isHidden()) ++selected;
  restore_->setEnabled(selected > 0);
}

// Also runs on a double click, which has already selected the row clicked.
void TFrmRestore::restoreSelected() {
  const int row = generations_->currentRow();
  if (row < 0 || row >= shown_generations_.size()) return;
  QList<BackupNoteId> recNos;
  for (int i = 0; i < notes_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = notes_->topLevelItem(i);
    // Uses the same visible-and-selected rule as updateButtons, so what is restored is what the
    // button was enabled for.
    if (item->isSelected() && !item->isHidden())
      recNos.append(BackupNoteId(item->data(kCaption, Qt::UserRole).toInt(), item->data(kCaption, kTrashedRole).toBool()));
  }
  if (recNos.isEmpty()) return;
  // The store returns how many notes it restored. restored_ adds this up over every restore made
  // while the dialog is open.
  const int done = store_.restore(shown_generations_[row].name, recNos);
  restored_ += done;
  if (done > 0) {
    const QString text = done == 1 ? tr("1 note was restored. It is hidden: \"Show Note on Desktop\" shows it.")
                                   : tr("%n notes were restored. They are hidden: \"Show Note on Desktop\" shows them.",
                                        nullptr, done);
    ask_.information(this, windowTitle(), text);
  }
  // A partial result gives both messages: with 3 asked and 2 done, the user is told of 2 and then
  // warned with the store's last error.
  if (done < recNos.size()) ask_.warning(this, windowTitle(), store_.lastError());
}

}  // namespace qp
