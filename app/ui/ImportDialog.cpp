/*
 * Builds the import dialog: a list of the sources that store_.findSources() returned, a path field
 * with folder and file pickers, and a format box whose first item has empty data, meaning the
 * store reads the format from the files. Choosing a listed source fills in the path and format,
 * while a picker clears the list's selection. importChosen() passes the format name and path to
 * store_.importFrom(), adds the count to imported_, reports the result, and accepts only when
 * notes were added.
 */
#include "app/ui/ImportDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ui/DialogParts.h"
#include "app/ui/Seams.h"

namespace qp {

namespace {

// "~/.config/xpad" rather than the whole home path.
QString ShortPath(const QString& path) {
  const QString home = QDir::homePath();
  // Only a path below home followed by '/' is shortened. With home "/home/u",
  // "/home/u/.config/xpad" becomes "~/.config/xpad", while "/home/u2/x" and home itself fall
  // through to native separators.
  if (path.startsWith(home + '/')) return QStringLiteral("~") + path.mid(home.size());
  return QDir::toNativeSeparators(path);
}

}  // namespace

TFrmImport::TFrmImport(NoteImportStore& store, Ask& ask, QWidget* parent) : QDialog(parent), store_(store), ask_(ask) {
  setObjectName("FrmImport");
  setWindowTitle(tr("Import Notes"));
  resize(560, 380);

  auto* intro = new QLabel(tr("Bring in the notes of another note program. Each note keeps its text, caption, "
                              "colour, place and size; the other program's files are left as they are, and "
                              "notes imported before are not imported again."),
                           this);
  intro->setWordWrap(true);

  found_ = Named(new QListWidget(this), "LbImportSources");
  auto* foundLabel = new QLabel(tr("Found on this &computer:"), this);
  foundLabel->setBuddy(found_);
  offers_ = store_.findSources();
  for (const ImportOffer& offer : offers_) {
    // An error takes precedence over the count: notes 1 gives "1 note", and 0 or 5 go through the
    // %n plural.
    const QString count = !offer.error.isEmpty() ? tr("cannot be read")
                          : offer.notes == 1     ? tr("1 note")
                                                 : tr("%n notes", nullptr, offer.notes);
    // One item per offer, in order, so a row number is also an index into offers_, which takeOffer
    // relies on.
    auto* item = new QListWidgetItem(QStringLiteral("%1 \u2014 %2 (%3)").arg(offer.program, count, ShortPath(offer.path)),
                                     found_);
    if (!offer.error.isEmpty()) item->setToolTip(offer.error);
  }
  if (offers_.isEmpty()) {
    auto* none = new QListWidgetItem(tr("No notes of xpad, Sticky Notes, Indicator Stickynotes, the sticky-notes "
                                        "applets, Gnote or Tomboy were found in their usual places."),
                                     found_);
    // No flags, so the row cannot be selected and never reaches takeOffer.
    none->setFlags(Qt::NoItemFlags);
  }

  format_ = Named(new QComboBox(this), "CbImportFormat");
  // The empty data is passed to importFrom as the format name.
  format_->addItem(tr("Told by the files"), QString());
  for (const ImportFormatChoice& choice : store_.formats()) format_->addItem(choice.label, choice.name);
  path_ = Named(new QLineEdit(this), "EdImportPath");
  path_->setAccessibleName(tr("Folder or file to import"));
  auto* folder = Named(new QPushButton(tr("Fol&der..."), this), "BtnImportFolder");
  auto* file = Named(new QPushButton(tr("Fi&le..."), this), "BtnImportFile");
  auto* pathLabel = new QLabel(tr("Import f&rom:"), this);
  pathLabel->setBuddy(path_);
  auto* formatLabel = new QLabel(tr("For&mat:"), this);
  formatLabel->setBuddy(format_);
  auto* grid = new QGridLayout;
  grid->addWidget(pathLabel, 0, 0);
  grid->addWidget(path_, 0, 1);
  grid->addWidget(folder, 0, 2);
  grid->addWidget(file, 0, 3);
  grid->addWidget(formatLabel, 1, 0);
  grid->addWidget(format_, 1, 1, 1, 3);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  import_ = Named(buttons->addButton(tr("&Import"), QDialogButtonBox::ActionRole), "BtnImport");
  import_->setDefault(true);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(foundLabel);
  layout->addWidget(found_, 1);
  layout->addLayout(grid);
  layout->addWidget(buttons);

  // Connected before the selection loop below, so selecting the first readable row fills in the
  // path and format through takeOffer.
  connect(found_, &QListWidget::currentRowChanged, this, &TFrmImport::takeOffer);
  connect(path_, &QLineEdit::textChanged, this, &TFrmImport::updateButtons);
  connect(folder, &QPushButton::clicked, this, &TFrmImport::chooseFolder);
  connect(file, &QPushButton::clicked, this, &TFrmImport::chooseFile);
  connect(import_, &QPushButton::clicked, this, &TFrmImport::importChosen);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The first program found that can be read is what most users came for.
  for (int row = 0; row < offers_.size(); ++row)
    if (offers_[row].error.isEmpty()) {
      found_->setCurrentRow(row);
      break;
    }
  // Needed when no offer is readable: the path stays empty, no textChanged fires, and Import must
  // still start disabled.
  updateButtons();
}

void TFrmImport::takeOffer(int row) {
  // Also receives -1 when the pickers clear the selection, which leaves the chosen path in place.
  if (row < 0 || row >= offers_.size()) return;
  path_->setText(QDir::toNativeSeparators(offers_[row].path));
  // findData gives -1 for a format that is not in the box; max falls back to row 0, "Told by the
  // files".
  format_->setCurrentIndex(std::max(0, format_->findData(offers_[row].format)));
}

void TFrmImport::chooseFolder() {
  const QString folder = QFileDialog::getExistingDirectory(this, tr("Import Notes from a Folder"), path_->text());
  // A cancelled picker returns empty and changes nothing.
  if (folder.isEmpty()) return;
  path_->setText(QDir::toNativeSeparators(folder));
  // Cleared so the list does not claim to be the source of a path chosen elsewhere.
  found_->setCurrentRow(-1);
}

void TFrmImport::chooseFile() {
  const QString file = QFileDialog::getOpenFileName(this, tr("Import Notes from a File"), path_->text());
  if (file.isEmpty()) return;
  path_->setText(QDir::toNativeSeparators(file));
  found_->setCurrentRow(-1);
}

void TFrmImport::updateButtons() { import_->setEnabled(!path_->text().trimmed().isEmpty()); }

void TFrmImport::importChosen() {
  // Back to '/' separators, the form the store and ShortPath work with.
  const QString path = QDir::fromNativeSeparators(path_->text().trimmed());
  if (path.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Runs synchronously; the wait cursor is pushed and popped around this call alone.
  const ImportDone done = store_.importFrom(format_->currentData().toString(), path);
  QApplication::restoreOverrideCursor();
  // On failure only the warning appears: the dialog stays open and imported_ is unchanged.
  if (!done.ok()) {
    ask_.warning(this, tr("Import Notes"), done.error);
    return;
  }
  // Accumulates across every import made while the dialog is open.
  imported_ += done.added;
  const QString from = QDir::toNativeSeparators(path);
  // For example, added 3 and alreadyThere 2 give "Imported 3 notes from …" followed by "2 notes
  // were imported before and were left as they are."
  QString text = done.added == 1 ? tr("Imported 1 note from %1.").arg(from)
                                 : tr("Imported %n notes from %1.", nullptr, done.added).arg(from);
  if (done.alreadyThere == 1)
    text += ' ' + tr("1 note was imported before and was left as it is.");
  else if (done.alreadyThere > 1)
    text += ' ' + tr("%n notes were imported before and were left as they are.", nullptr, done.alreadyThere);
  ask_.information(this, tr("Import Notes"), text);
  // When every note was already there, the dialog stays open after the message.
  if (done.added > 0) accept();
}

}  // namespace qp
