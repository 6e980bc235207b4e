/*
 * Builds and runs the Configure dialog: four tabbed pages whose controls are filled from the
 * stored preferences, read back as a Preferences value and written by save. The constructor builds
 * every page first, then fills the template list and the preferences, because fill writes into
 * controls on several pages. OK corrects the two reminder intervals before accepting, so the texts
 * read afterwards hold usable numbers. Some choices act at once rather than on OK: the global
 * shortcut is tried as soon as it is typed, and templates are read, saved and reset in the
 * NoteStore from their own buttons. A notes folder choice is only recorded in folder_request_ and
 * described on its page.
 */
#include "app/ui/Config.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/model/Autostart.h"
#include "app/model/NoteStore.h"
#include "app/model/NotesFolderChoice.h"
#include "app/ui/DialogParts.h"
#include "app/ui/GlobalShortcut.h"
#include "app/ui/Pickers.h"
#include "app/ui/Seams.h"
#include "app/ui/TemplateDialog.h"

namespace qp {

TFrmConfig::TFrmConfig(NoteStore& store, AppServices& services, QString configFile, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      store_(store),
      services_(services),
      config_file_(std::move(configFile)) {
  setObjectName("FrmConfig");
  setWindowTitle(tr("Configure Quillpad"));
  pages_ = Named(new QTabWidget(this), "PageControl1");
  pages_->tabBar()->setAccessibleName(tr("Pages"));
  // Every page's tab shows whole, however long its name in the user's
  // language: the dialog is as wide as the tabs need.
  pages_->setUsesScrollButtons(false);
  pages_->addTab(buildPreferencesPage(), tr("Preferences"));
  pages_->addTab(buildRemindersPage(), tr("Reminders"));
  pages_->addTab(buildTemplatesPage(), tr("Templates"));
  pages_->addTab(buildNotesFolderPage(), tr("Notes Folder"));
  auto* buttons = new QDialogButtonBox(this);
  // As the default button, OK is pressed by Enter from any field.
  Named(buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole), "BtnOk")->setDefault(true);
  Named(buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole), "BtnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // The intervals are corrected before accept, so whatever reads the fields after exec returns
    // sees the corrected texts.
    correctIntervals();
    accept();
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Each page starts with the focus in its first control, so the keyboard
  // reaches it at once.
  connect(pages_, &QTabWidget::currentChanged, this, [this](int page) {
    // The entries follow the order the tabs were added in. The Notes Folder page (index 3) has no
    // entry here and leaves the focus where it was.
    QWidget* first[] = {loadAtStartup_, playSound_, templates_};
    if (page >= 0 && page < 3) first[page]->setFocus();
  });
  // The program's icon and name head the dialog.
  auto* logo = Named(new QLabel(this), "Image1");
  logo->setPixmap(QApplication::windowIcon().pixmap(32, 32));
  auto* title = Named(new QLabel(tr("<b>Quillpad</b>"), this), "LblTitle");
  auto* head = new QHBoxLayout;
  head->addWidget(logo);
  head->addWidget(title, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(pages_);
  layout->addWidget(buttons, 0, Qt::AlignCenter);
  pages_->setCurrentIndex(0);
  // The list is filled before its first row is selected, and fill comes after all four pages exist
  // because it writes into all of them.
  fillTemplateList();
  templates_->setCurrentRow(0);
  // An absent ReminderPosition is offered as the bottom right corner.
  fill(LoadPreferences(config_file_, services_.contentFolder, 3));
  // The dialog takes the size its tabs ask for, never less than the size given here, and cannot be
  // resized afterwards.
  setFixedSize(sizeHint().expandedTo(QSize(341, 373)));
}

QWidget* TFrmConfig::buildPreferencesPage() {
  auto* page = Named(new QWidget, "TsPreferences");
  auto* layout = new QVBoxLayout(page);
  auto* intro = Named(new QLabel(tr("These preferences control global settings for Quillpad.  "), page), "Label5");
  intro->setWordWrap(true);
  layout->addWidget(intro);
  // Each box goes below the last one, so the boxes appear in the order of these calls. The backups
  // row is placed between the backup box and the trash box.
  auto check = [&](const QString& text, const char* name) {
    auto* box = Named(new QCheckBox(text, page), name);
    layout->addWidget(box);
    return box;
  };
  // Checked, an XDG autostart entry starts Quillpad when the user logs in.
  loadAtStartup_ = check(tr("Load Quillpad during Windows Startup"), "CkBxLoadQuillpad");
  backup_ = check(tr("Backup Notes upon Exit of Quillpad"), "CkBxBackup");
  layout->addLayout(buildGenerationsRow(page));
  emptyTrash_ = check(tr("Empty Note Trash Bin upon Exit of Quillpad"), "CkBxEmptyTrash");
  sounds_ = check(tr("Enable Sound Effects"), "CkBxSounds");
  // "&&" in a Qt label shows a single "&" instead of marking a mnemonic key.
  url_ = check(tr("Enable URL && E-Mail addresses in Notes"), "CkBxURL");
  strikeTicked_ = check(tr("Strike Through Ticked Checklist Items"), "CkBxStrikeTicked");
  taskbar_ = check(tr("Display Quillpad Icon on Windows Taskbar"), "CkBxTaskbar");
  buildShortcutRows(page, layout);
  layout->addStretch(1);
  return page;
}

void TFrmConfig::buildShortcutRows(QWidget* page, QBoxLayout* layout) {
  shortcut_ = Named(new QKeySequenceEdit(page), "EdGlobalShortcut");
  shortcut_->setClearButtonEnabled(true);
  auto* label = Named(new QLabel(tr("New note from anywhere:"), page), "LblGlobalShortcut");
  label->setBuddy(shortcut_);
  // A screen reader reaches the line edit inside the field and its clear
  // button, not the field: each gets a name of its own.
  if (auto* edit = shortcut_->findChild<QLineEdit*>()) {
    edit->setAccessibleName(tr("New note from anywhere"));
    if (auto* clear = edit->findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction")))
      clear->setText(tr("Clear the shortcut"));
  }
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(shortcut_, 1);
  layout->addLayout(row);
  // Room for two lines kept whether or not there is something to say: the
  // dialog's size is fixed when it opens, and a message that came later
  // would otherwise squeeze the page.
  shortcut_problem_ = Named(new QLabel(page), "LblShortcutProblem");
  shortcut_problem_->setWordWrap(true);
  shortcut_problem_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  shortcut_problem_->setMinimumHeight(shortcut_problem_->fontMetrics().lineSpacing() * 2);
  layout->addWidget(shortcut_problem_);
  // One combination is a shortcut; what is typed after it starts afresh.
  connect(shortcut_, &QKeySequenceEdit::editingFinished, this, &TFrmConfig::tryShortcut);
  connect(shortcut_, &QKeySequenceEdit::keySequenceChanged, this, [this](const QKeySequence& keys) {
    if (keys.isEmpty()) tryShortcut();  // the clear button
  });
  if (GlobalShortcut* global = services_.globalShortcut) {
    // The service can report a new problem while the dialog is open, and the label follows each
    // report.
    connect(global, &GlobalShortcut::problemChanged, shortcut_problem_, &QLabel::setText);
  }
}

void TFrmConfig::tryShortcut() {
  QKeySequence keys = shortcut_->keySequence();
  // A QKeySequence can hold several combinations in a row. Only the first is kept and put back
  // into the field, so Ctrl+Alt+N followed by Ctrl+K leaves Ctrl+Alt+N.
  if (keys.count() > 1) {
    keys = QKeySequence(keys[0]);
    shortcut_->setKeySequence(keys);
  }
  GlobalShortcut* global = services_.globalShortcut;
  // PortableText keeps the text independent of the user's language. Whatever the service answers
  // is shown below the field; with no service, the label is cleared.
  shortcut_problem_->setText(global ? global->set(keys.toString(QKeySequence::PortableText)) : QString());
}

QHBoxLayout* TFrmConfig::buildGenerationsRow(QWidget* page) {
  // The dated backups of Backup/YYYY-MM-DD, one a day at most; 0 keeps none.
  generations_ = Named(new QSpinBox(page), "SpEdGenerations");
  // At 0 the box shows the special text instead of the number.
  generations_->setRange(0, kMaxBackupGenerations);
  generations_->setSpecialValueText(tr("none"));
  auto* label = Named(new QLabel(tr("Daily backups to keep:"), page), "LblGenerations");
  label->setBuddy(generations_);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(generations_);
  row->addStretch(1);
  return row;
}

QWidget* TFrmConfig::buildNotesFolderPage() {
  auto* page = Named(new QWidget, "TsNotesFolder");
  auto* layout = new QVBoxLayout(page);
  auto* intro = Named(new QLabel(tr("Quillpad keeps your notes, their trash, the templates and these settings in "
                                    "the notes folder:"),
                                 page),
                      "LblFolderIntro");
  intro->setWordWrap(true);
  layout->addWidget(intro);
  // A long path scrolls in the page rather than widen the dialog.
  auto* path = Named(new QLineEdit(QDir::toNativeSeparators(store_.programFolder()), page), "EdNotesFolder");
  path->setReadOnly(true);
  path->setAccessibleName(tr("Notes Folder"));
  // The field shows the start of a path that is too long for it.
  path->setCursorPosition(0);
  layout->addWidget(path);
  auto* open = Named(new QPushButton(tr("&Open Another Folder..."), page), "BtnOpenFolder");
  auto* move = Named(new QPushButton(tr("&Move Notes To..."), page), "BtnMoveNotes");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(open);
  buttons->addWidget(move);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  folder_plan_ = Named(new QLabel(page), "LblFolderPlan");
  folder_plan_->setWordWrap(true);
  layout->addWidget(folder_plan_);
  layout->addStretch(1);
  if (NotesFolderSetByEnvironment()) {
    // The environment names the folder at every start: a choice made here
    // would never be used.
    folder_plan_->setText(tr("QUILLPAD_HOME names the notes folder, and wins over a folder chosen here."));
    open->setEnabled(false);
    move->setEnabled(false);
  } else {
    // The label stays hidden until a folder is chosen, so the page shows no plan before there is
    // one.
    folder_plan_->hide();
  }
  connect(open, &QPushButton::clicked, this, [this] { askForFolder(NotesFolderRequest::Kind::Open); });
  connect(move, &QPushButton::clicked, this, [this] { askForFolder(NotesFolderRequest::Kind::Move); });
  return page;
}

void TFrmConfig::askForFolder(NotesFolderRequest::Kind kind) {
  const bool moving = kind == NotesFolderRequest::Kind::Move;
  // The picker opens at the current notes folder.
  const std::optional<QString> chosen = services_.pickers.folder(
      this, store_.programFolder(), moving ? tr("Move the Notes To") : tr("Open Another Notes Folder"));
  // A cancelled or empty choice changes nothing.
  if (!chosen || chosen->isEmpty()) return;
  const QString folder = QDir::toNativeSeparators(QDir::cleanPath(*chosen));
  // Canonical paths compare the folders themselves, so a link to the current folder, or another
  // spelling of it, counts as the same folder.
  if (QDir(folder).canonicalPath() == QDir(store_.programFolder()).canonicalPath()) {
    services_.ask.information(this, QStringLiteral("Quillpad"), tr("The notes are in %1 already.").arg(folder));
    return;
  }
  // The choice is only recorded, and a later choice replaces it; the plan label then says what OK
  // will bring.
  folder_request_ = {kind, folder};
  folder_plan_->setText(moving ? tr("When you press OK, the notes are moved to %1 and Quillpad starts again there.")
                                     .arg(folder)
                               : tr("When you press OK, Quillpad starts again with the notes of %1.").arg(folder));
  folder_plan_->show();
}

QWidget* TFrmConfig::buildRemindersPage() {
  auto* page = Named(new QWidget, "TsReminders");
  auto* grid = new QGridLayout(page);
  auto* intro = Named(
      new QLabel(tr("Use these settings to control whether or not a sound is played for reminder notes."), page), "Label3");
  intro->setWordWrap(true);
  playSound_ = Named(new QCheckBox(tr("Play sound when reminder activates"), page), "CkBxPlaySound");
  soundFile_ = Named(new QLineEdit(page), "EdSoundFile");
  auto* select = Named(new QPushButton(tr("Select Sound..."), page), "BtnSelectSound");
  test_ = Named(new QPushButton(tr("Test"), page), "BtnTest");
  test_->setAccessibleDescription(tr("Plays the sound file"));
  repeat_ = Named(new QLineEdit(page), "EdRepeat");
  // The limit allows at most four characters in each interval field.
  repeat_->setMaxLength(4);
  snooze_ = Named(new QLineEdit(page), "EdSnooze");
  snooze_->setMaxLength(4);
  position_ = Named(new QComboBox(page), "CmBxPosition");
  // A corner's place in this list is the reminderPosition that fill selects and values writes.
  position_->addItems({tr("Top Left Corner"), tr("Top Right Corner"), tr("Bottom Left Corner"), tr("Bottom Right Corner")});
  grid->addWidget(intro, 0, 0, 1, 3);
  grid->addWidget(playSound_, 1, 0, 1, 3);
  // Each box's label is its name for a screen reader too (its buddy).
  auto label = [page](const QString& text, const char* name, QWidget* buddy) {
    auto* l = Named(new QLabel(text, page), name);
    l->setBuddy(buddy);
    return l;
  };
  grid->addWidget(label(tr("Sound File"), "Label7", soundFile_), 2, 0);
  grid->addWidget(soundFile_, 2, 1, 1, 2);
  grid->addWidget(select, 3, 1);
  grid->addWidget(test_, 3, 2);
  grid->addWidget(label(tr("Repeat Reminder sound every"), "Label2", repeat_), 4, 0);
  grid->addWidget(repeat_, 4, 1);
  grid->addWidget(Named(new QLabel(tr("minutes."), page), "Label6"), 4, 2);
  grid->addWidget(label(tr("Set Snooze to last for "), "Label1", snooze_), 5, 0);
  grid->addWidget(snooze_, 5, 1);
  grid->addWidget(Named(new QLabel(tr("minutes."), page), "Label8"), 5, 2);
  grid->addWidget(label(tr("Reminder Notification Position"), "Label9", position_), 6, 0, 1, 3);
  grid->addWidget(position_, 7, 0, 1, 3);
  // The empty row below the controls takes the spare height, which keeps them at the top of the
  // page.
  grid->setRowStretch(8, 1);
  // Test is available only while there is a sound file name to play.
  connect(soundFile_, &QLineEdit::textChanged, this, [this](const QString& text) { test_->setEnabled(!text.isEmpty()); });
  connect(select, &QPushButton::clicked, this, &TFrmConfig::selectSound);
  connect(test_, &QPushButton::clicked, this, &TFrmConfig::testSound);
  return page;
}

QWidget* TFrmConfig::buildTemplatesPage() {
  auto* page = Named(new QWidget, "TsTemplates");
  auto* layout = new QGridLayout(page);
  auto* intro = Named(new QLabel(tr("Templates enable you to easily define different styles of notes, each with their "
                                    "own specific formatting, color and text contents."),
                                 page),
                      "Label12");
  intro->setWordWrap(true);
  templates_ = Named(new QListWidget(page), "LbTemplates");
  templates_->setAccessibleName(tr("Templates"));
  auto* edit = Named(new QPushButton(tr("Edit Properties..."), page), "BtnEditProps");
  auto* remove = Named(new QPushButton(tr("Remove Template"), page), "BtnRemove");
  layout->addWidget(intro, 0, 0, 1, 2);
  layout->addWidget(templates_, 1, 0, 1, 2);
  layout->addWidget(edit, 2, 0);
  layout->addWidget(remove, 2, 1);
  connect(templates_, &QListWidget::itemDoubleClicked, this, &TFrmConfig::editTemplate);
  connect(edit, &QPushButton::clicked, this, &TFrmConfig::editTemplate);
  connect(remove, &QPushButton::clicked, this, &TFrmConfig::removeTemplate);
  return page;
}

void TFrmConfig::fill(const Preferences& p) {
  loadAtStartup_->setChecked(p.loadAtStartup);
  backup_->setChecked(p.backupFiles);
  generations_->setValue(p.backupGenerations);
  emptyTrash_->setChecked(p.emptyTrash);
  sounds_->setChecked(p.enableSounds);
  url_->setChecked(p.enableUrl);
  strikeTicked_->setChecked(p.strikeTicked);
  taskbar_->setChecked(p.enableTaskbarIcon);
  // The shortcut is stored as PortableText and read back the same way, so it does not depend on
  // the user's language.
  shortcut_->setKeySequence(QKeySequence(p.globalShortcut, QKeySequence::PortableText));
  // The combination in effect and what stands in its way: a taken one is
  // kept, so the user sees it here and can change it.
  shortcut_problem_->setText(services_.globalShortcut ? services_.globalShortcut->problem() : QString());
  playSound_->setChecked(p.playSound);
  soundFile_->setText(p.soundFile);
  test_->setEnabled(!p.soundFile.isEmpty());
  repeat_->setText(QString::number(p.repeatInterval));
  snooze_->setText(QString::number(p.snoozeInterval));
  // A corner the list does not offer shows as no entry and is written
  // back as it was.
  position_->setCurrentIndex(p.reminderPosition >= 0 && p.reminderPosition < position_->count() ? p.reminderPosition
                                                                                                 : -1);
  position_->setProperty("storedPosition", p.reminderPosition);
}

void TFrmConfig::correctIntervals() {
  // When the leading number of a text is zero or less, repeat is set to 0 and snooze to 1, so a
  // snooze accepted by OK is at least one minute.
  if (LeadingInteger(repeat_->text()) <= 0) repeat_->setText("0");
  if (LeadingInteger(snooze_->text()) <= 0) snooze_->setText("1");
}

Preferences TFrmConfig::values() const {
  Preferences p;
  p.loadAtStartup = loadAtStartup_->isChecked();
  p.backupFiles = backup_->isChecked();
  p.backupGenerations = generations_->value();
  p.emptyTrash = emptyTrash_->isChecked();
  p.enableSounds = sounds_->isChecked();
  p.enableUrl = url_->isChecked();
  p.strikeTicked = strikeTicked_->isChecked();
  p.enableTaskbarIcon = taskbar_->isChecked();
  // Only the first combination is written, in PortableText, and an empty field gives an empty
  // string.
  p.globalShortcut = shortcut_->keySequence().isEmpty()
                         ? QString()
                         : QKeySequence(shortcut_->keySequence()[0]).toString(QKeySequence::PortableText);
  p.playSound = playSound_->isChecked();
  p.soundFile = soundFile_->text();
  p.repeatInterval = RepeatMinutesFromText(repeat_->text());
  p.snoozeInterval = SnoozeMinutesFromText(snooze_->text());
  // With no entry selected, the corner read from the file is written back unchanged.
  p.reminderPosition = position_->currentIndex() >= 0 ? position_->currentIndex()
                                                      : position_->property("storedPosition").toInt();
  return p;
}

bool TFrmConfig::save(const QString& executable, QString* error) const {
  const Preferences p = values();
  // The preferences are written first. When that fails, the autostart entry is left as it was and
  // `error` holds the failing step's message.
  if (!SavePreferences(config_file_, p, error)) return false;
  return SetStartAtLogin(p.loadAtStartup, executable, error);
}

void TFrmConfig::testSound() {
  const QString file = soundFile_->text();
  // Only an existing regular file is played. Any other name, even an empty one, brings up the
  // message with the name as typed.
  if (QFileInfo(file).isFile()) {
    // Played without waiting, so the dialog stays usable meanwhile.
    services_.sound.play(QFileInfo(file).absoluteFilePath());
    return;
  }
  services_.ask.information(this, QStringLiteral("Quillpad"), tr("Unable to locate ") + file);
}

void TFrmConfig::selectSound() {
  Pickers& pickers = services_.pickers;
  // The picker starts from the current text; when it is cancelled, the field keeps its text.
  if (auto file = pickers.soundFile(this, soundFile_->text())) soundFile_->setText(*file);
}

void TFrmConfig::fillTemplateList() {
  const int selected = templates_->currentRow();
  templates_->clear();
  // A template not in use is stored under its English "Template n - Not
  // Set", which marks it so; the list names it in the user's language.
  for (const TemplateEntry& entry : store_.templates())
    templates_->addItem(entry.inUse ? entry.name : tr("Template %1 - Not Set").arg(entry.number));
  // The row selected before the refill is kept within the new list: -1 becomes 0, and an empty
  // list leaves -1.
  templates_->setCurrentRow(std::min(std::max(selected, 0), templates_->count() - 1));
}

// Rows count from 0 and templates from 1, so no selection counts as template 1.
int TFrmConfig::selectedTemplate() const { return std::max(templates_->currentRow(), 0) + 1; }

void TFrmConfig::warnTemplate(const QString& text) {
  // The text carries %1, which is filled with the store's last error.
  services_.ask.warning(this, QStringLiteral("Quillpad"), text.arg(store_.lastError()));
}

void TFrmConfig::editTemplate() {
  const int number = selectedTemplate();
  const std::optional<TemplateContent> content = store_.readTemplate(number);
  if (!content) {
    warnTemplate(tr("The template could not be read: %1"));
    return;
  }
  TFrmTemplate dialog(config_file_, services_.help, services_.pickers, this);
  dialog.fill(*content);
  if (dialog.exec() != QDialog::Accepted) return;
  // The user is told when another program holds the template, so an edit
  // is never lost without a word.
  if (store_.updateTemplate(number, dialog.values()) != StoreResult::Done)
    warnTemplate(tr("The template could not be saved: %1"));
  // The list is refilled even after a failed save, so it shows what the store now holds.
  fillTemplateList();
}

void TFrmConfig::removeTemplate() {
  if (store_.resetTemplate(selectedTemplate()) != StoreResult::Done)
    warnTemplate(tr("The template could not be removed: %1"));
  // The list is refilled so the reset template shows as the store now keeps it.
  fillTemplateList();
}

void TFrmConfig::keyPressEvent(QKeyEvent* event) {
  // Keys that HelpKey does not take go on to QDialog, so Escape and Enter keep their usual effect.
  if (!HelpKey(event, services_.help, kHelpContext)) QDialog::keyPressEvent(event);
}

}  // namespace qp
