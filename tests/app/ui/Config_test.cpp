// The configuration and template dialogs through their controls, over a
// real store: what a fresh Config.cfg shows, what OK writes (with the
// repeat and snooze corrections), the start-at-login entry, the sound
// test, and template editing and removal (kept even when the
// configuration dialog is cancelled).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/model/Autostart.h"
#include "app/model/status.h"
#include "app/ui/Config.h"
#include "app/ui/GlobalShortcut.h"
#include "app/ui/TemplateDialog.h"
#include "components/IniFile.h"
#include "richtext/RichEdit.h"
#include "tests/app/controller_fixture.h"
#include "tests/app/scoped_env.h"

namespace qp {
namespace {

// Fixture for the configuration dialog over the real store. It points XDG_CONFIG_HOME at a
// temporary folder, so the start-at-login entry and its folder are made there and nowhere else.
class ConfigDialogTest : public ControllerTest {
 protected:
  // The base SetUp runs first because it provides folder() and services_. XDG_CONFIG_HOME is set
  // before the store is opened and before any dialog exists, so every path worked out from it
  // lands in xdg_.
  void SetUp() override {
    ControllerTest::SetUp();
    ASSERT_TRUE(xdg_.isValid());
    // Held in a unique_ptr so that TearDown can end it at a chosen point rather than when the
    // fixture is destroyed.
    xdg_env_ = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", xdg_.path().toUtf8());
    services_.contentFolder = folder();
    store_ = OpenStore();
  }
  void TearDown() override {
    // Ends the ScopedEnv before the base teardown, the reverse of the order in SetUp.
    xdg_env_.reset();
    ControllerTest::TearDown();
  }
  QString ConfigFile() const { return ConfigFileIn(folder()); }
  // Each call builds a new dialog over the same store and Config.cfg. A test can therefore save
  // through one dialog and check what a second one reads back.
  std::unique_ptr<TFrmConfig> Dialog() {
    return std::make_unique<TFrmConfig>(*store_, services_, ConfigFile());
  }
  // Clicking OK only accepts and corrects the boxes. The tests write the file themselves through
  // save(), passing a program path.
  static void PressOk(TFrmConfig& dialog) { Child<QPushButton>(&dialog, "BtnOk")->click(); }
  // Runs `answer` on the template dialog once it is up, then clicks
  // "Edit Properties..." of the configuration dialog.
  static void EditTemplate(TFrmConfig& dialog, std::function<void(TFrmTemplate*)> answer) {
    // Clicking the button runs the template dialog modally and blocks. The zero-delay timer fires
    // inside that dialog's event loop, so activeModalWidget() is the template dialog at that
    // moment. The flag catches a dialog that never opened, because the lambda then never runs. The
    // ASSERT inside the lambda leaves only the lambda.
    bool answered = false;
    QTimer::singleShot(0, [&] {
      auto* editor = qobject_cast<TFrmTemplate*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      answer(editor);
      answered = true;
    });
    Child<QPushButton>(&dialog, "BtnEditProps")->click();
    EXPECT_TRUE(answered);
  }

  // Stands as the configuration home for the whole test and is deleted with the fixture.
  QTemporaryDir xdg_;
  std::unique_ptr<ScopedEnv> xdg_env_;
};

TEST_F(ConfigDialogTest, AFreshConfigurationShowsTheDefaults) {
  auto dialog = Dialog();
  EXPECT_EQ(dialog->windowTitle(), "Configure Quillpad");
  EXPECT_EQ(Child<QTabWidget>(dialog.get(), "PageControl1")->currentIndex(), 0);
  const struct {
    const char* box;
    bool checked;
  } boxes[] = {{"CkBxLoadQuillpad", true}, {"CkBxBackup", false}, {"CkBxEmptyTrash", false},
               {"CkBxSounds", true},       {"CkBxURL", true},     {"CkBxTaskbar", true},
               {"CkBxPlaySound", true},    {"CkBxStrikeTicked", true}};
  // Streaming the box name makes a failure say which check box differs.
  for (const auto& b : boxes) EXPECT_EQ(Child<QCheckBox>(dialog.get(), b.box)->isChecked(), b.checked) << b.box;
  // In Qt button text "&&" shows one literal ampersand, because a single "&" marks the mnemonic
  // letter.
  EXPECT_EQ(Child<QCheckBox>(dialog.get(), "CkBxURL")->text(), "Enable URL && E-Mail addresses in Notes");
  EXPECT_EQ(Child<QLineEdit>(dialog.get(), "EdRepeat")->text(), "10");
  EXPECT_EQ(Child<QSpinBox>(dialog.get(), "SpEdGenerations")->value(), 7);
  EXPECT_EQ(Child<QLineEdit>(dialog.get(), "EdSnooze")->text(), "5");
  EXPECT_EQ(Child<QComboBox>(dialog.get(), "CmBxPosition")->currentText(), "Bottom Right Corner");
  EXPECT_EQ(Child<QLineEdit>(dialog.get(), "EdSoundFile")->text(), folder() + "sounds/Reminder.wav");
  EXPECT_EQ(Child<QListWidget>(dialog.get(), "LbTemplates")->count(), 10);
  EXPECT_EQ(Child<QListWidget>(dialog.get(), "LbTemplates")->item(4)->text(), "Template 5 - Not Set");
  // Building the dialog must not create the Reminder section; only a save does.
  EXPECT_FALSE(IniFile(ConfigFile()).sectionExists("Reminder")) << "opening the dialog writes nothing";
}

TEST_F(ConfigDialogTest, TheGlobalShortcutIsTriedAsTypedAndWhatStandsInItsWayIsShown) {
  // No session bus and no X display here: no portal to ask and no key to
  // grab, which the dialog must say in words.
  ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  GlobalShortcut shortcut;
  services_.globalShortcut = &shortcut;
  // The shortcut is registered with the services before the dialog is built, so the dialog reads
  // both its keys and its problem text from it.
  const QString nowhere = shortcut.set("Ctrl+Alt+N");
  EXPECT_EQ(nowhere, "This desktop offers no way to use a shortcut outside Quillpad's own windows.");
  auto dialog = Dialog();
  auto* field = Child<QKeySequenceEdit>(dialog.get(), "EdGlobalShortcut");
  auto* problem = Child<QLabel>(dialog.get(), "LblShortcutProblem");
  // The field shows the stored keys even though set() could not make them work.
  EXPECT_EQ(field->keySequence(), QKeySequence("Ctrl+Alt+N"));
  EXPECT_EQ(problem->text(), nowhere);

  // Typed: tried at once; a second combination typed after the first is
  // dropped, since a shortcut is one combination.
  field->setKeySequence(QKeySequence("Ctrl+Shift+F5, B"));
  // Emitting editingFinished by hand triggers the same handling the field gets when the user
  // finishes typing in it.
  emit field->editingFinished();
  EXPECT_EQ(field->keySequence(), QKeySequence("Ctrl+Shift+F5"));
  EXPECT_EQ(shortcut.keys(), "Ctrl+Shift+F5");
  PressOk(*dialog);
  QString error;
  // save() returns false and fills error on failure. The program path is what an autostart entry
  // would run.
  ASSERT_TRUE(dialog->save("/opt/quillpad/bin/quillpad", &error)) << error.toStdString();
  EXPECT_EQ(IniFile(ConfigFile()).readString("Configuration", "GlobalShortcut"), "Ctrl+Shift+F5");

  // Cleared: off, nothing in its way, and stored blank.
  dialog = Dialog();
  field = Child<QKeySequenceEdit>(dialog.get(), "EdGlobalShortcut");
  field->clear();
  EXPECT_EQ(shortcut.keys(), "");
  EXPECT_EQ(Child<QLabel>(dialog.get(), "LblShortcutProblem")->text(), "");
  PressOk(*dialog);
  ASSERT_TRUE(dialog->save("/opt/quillpad/bin/quillpad", &error)) << error.toStdString();
  EXPECT_EQ(LoadPreferences(ConfigFile(), folder()).globalShortcut, "");
  // The GlobalShortcut is a local, so the pointer must not outlive this test body.
  services_.globalShortcut = nullptr;
}

// Each row traces one correction. Repeat "-3" and "abc" become "0" and store 0. Snooze "0", "-1"
// and "x" become "1" and store 1. "12x" and "3 " keep their text but store 12 and 3. Every row is
// a fresh dialog writing the same Config.cfg.
TEST_F(ConfigDialogTest, OkCorrectsTheIntervalBoxesAndWritesEveryKey) {
  const struct {
    const char* repeat;
    const char* snooze;
    const char* repeatShown;
    const char* snoozeShown;
    int repeatStored;
    int snoozeStored;
  } cases[] = {
      {"-3", "0", "0", "1", 0, 1},     {"15", "7", "15", "7", 15, 7}, {"abc", "x", "0", "1", 0, 1},
      {"12x", "3 ", "12x", "3 ", 12, 3}, {"0", "-1", "0", "1", 0, 1},
  };
  for (const auto& c : cases) {
    auto dialog = Dialog();
    Child<QLineEdit>(dialog.get(), "EdRepeat")->setText(c.repeat);
    Child<QLineEdit>(dialog.get(), "EdSnooze")->setText(c.snooze);
    PressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "EdRepeat")->text(), c.repeatShown) << c.repeat;
    EXPECT_EQ(Child<QLineEdit>(dialog.get(), "EdSnooze")->text(), c.snoozeShown) << c.snooze;
    QString error;
    ASSERT_TRUE(dialog->save("/opt/quillpad/bin/quillpad", &error)) << error.toStdString();
    const IniFile ini(ConfigFile());
    // A default of -9 lets a missing key fail differently from a stored 0.
    EXPECT_EQ(ini.readInteger("Reminder", "RepeatInterval", -9), c.repeatStored) << c.repeat;
    EXPECT_EQ(ini.readInteger("Reminder", "SnoozeInterval", -9), c.snoozeStored) << c.snooze;
  }
  // After the loop the file holds the last case's values plus the keys written on every save.
  const IniFile ini(ConfigFile());
  // The position combo was never touched, so "3" is what its default, Bottom Right Corner, is
  // stored as.
  EXPECT_EQ(ini.readString("Reminder", "ReminderPosition"), "3");
  for (const char* key : {"LoadAtStartup", "BackupFiles", "EmptyTrash", "EnableSounds", "EnableURL",
                          "EnableTaskbarIcon"})
    EXPECT_TRUE(ini.valueExists("Configuration", key)) << key;
  EXPECT_EQ(ini.readString("Configuration", "BackupFiles"), "0");
  EXPECT_EQ(ini.readString("Configuration", "BackupGenerations"), "7");
  EXPECT_EQ(ini.readString("Reminder", "SoundFile"), folder() + "sounds/Reminder.wav");
}

TEST_F(ConfigDialogTest, TheStartAtLoginEntryFollowsTheCheckBox) {
  // The entry lies under xdg_ only because SetUp set XDG_CONFIG_HOME.
  const QString entry = xdg_.path() + "/autostart/quillpad.desktop";
  ASSERT_EQ(AutostartEntryPath(), entry);
  auto dialog = Dialog();
  PressOk(*dialog);
  QString error;
  // The program path contains a space, which is why the expected Exec value below is quoted.
  ASSERT_TRUE(dialog->save("/opt/quill pad/quillpad", &error)) << error.toStdString();
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  file.close();
  EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
  EXPECT_TRUE(text.contains("\nType=Application\n"));
  EXPECT_TRUE(text.contains("\nExec=\"/opt/quill pad/quillpad\"\n")) << text.toStdString();

  dialog = Dialog();
  Child<QCheckBox>(dialog.get(), "CkBxLoadQuillpad")->setChecked(false);
  PressOk(*dialog);
  ASSERT_TRUE(dialog->save("/opt/quill pad/quillpad", &error));
  EXPECT_FALSE(QFile::exists(entry));
  // Unchecking the box both deletes the entry and stores LoadAtStartup as "0".
  EXPECT_EQ(IniFile(ConfigFile()).readString("Configuration", "LoadAtStartup"), "0");
  // Removing an entry that is not there is no error.
  ASSERT_TRUE(dialog->save("/opt/quill pad/quillpad", &error));
  // The dialog opens with the box as it was saved.
  EXPECT_FALSE(Child<QCheckBox>(Dialog().get(), "CkBxLoadQuillpad")->isChecked());
}

// A plain file stands where the autostart folder should be made, so creating that folder fails.
TEST_F(ConfigDialogTest, AnAutostartFolderThatCannotBeMadeIsReportedAndTheKeysStayWritten) {
  // A file where the folder should be.
  QFile blocker(xdg_.path() + "/autostart");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  auto dialog = Dialog();
  Child<QCheckBox>(dialog.get(), "CkBxBackup")->setChecked(true);
  PressOk(*dialog);
  QString error;
  // save() reports the failure and names the folder in error, yet the INI keys are still written,
  // as the last check shows.
  EXPECT_FALSE(dialog->save("/usr/bin/quillpad", &error));
  EXPECT_TRUE(error.contains(xdg_.path() + "/autostart")) << error.toStdString();
  EXPECT_TRUE(IniFile(ConfigFile()).readBool("Configuration", "BackupFiles", false));
}

TEST_F(ConfigDialogTest, TestPlaysAnExistingSoundAndNamesAMissingOne) {
  auto dialog = Dialog();
  auto* file = Child<QLineEdit>(dialog.get(), "EdSoundFile");
  auto* test = Child<QPushButton>(dialog.get(), "BtnTest");
  file->setText(folder() + "missing.wav");
  test->click();
  // ask_ records each information message. A missing file gives exactly one message, and no sound
  // is played.
  EXPECT_EQ(ask_.informations, QStringList{"Unable to locate " + folder() + "missing.wav"});
  EXPECT_TRUE(sound_.played.isEmpty());
  QFile wave(folder() + "bell.wav");
  ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
  wave.close();
  // The fake file picker hands this path to the next file request.
  pickers_.files = {folder() + "bell.wav"};
  Child<QPushButton>(dialog.get(), "BtnSelectSound")->click();
  EXPECT_EQ(file->text(), folder() + "bell.wav");
  test->click();
  EXPECT_EQ(sound_.played, QStringList{folder() + "bell.wav"});
  file->clear();
  // An empty sound file box disables Test.
  EXPECT_FALSE(test->isEnabled());
}

TEST_F(ConfigDialogTest, ATemplateEditIsStoredAtOnceAndCancelKeepsIt) {
  auto dialog = Dialog();
  auto* list = Child<QListWidget>(dialog.get(), "LbTemplates");
  // List rows start at 0 and template numbers at 1, so row 4 is template 5.
  list->setCurrentRow(4);
  // Queued answer for the colour picker that Button5 opens.
  pickers_.colors = {QColor(0, 128, 255)};
  EditTemplate(*dialog, [this](TFrmTemplate* editor) {
    EXPECT_EQ(Child<QLineEdit>(editor, "EdName")->text(), "Template 5 - Not Set");
    EXPECT_EQ(Child<QLineEdit>(editor, "EdName")->maxLength(), 50);
    // Fifty characters is exactly maxLength, so the name reaches the store whole.
    Child<QLineEdit>(editor, "EdName")->setText(QString(50, 'N'));
    Child<QComboBox>(editor, "CmbxNotePosition")->setCurrentIndex(4);
    Child<QSpinBox>(editor, "EdWidth")->setValue(333);
    Child<QSpinBox>(editor, "EdHeight")->setValue(222);
    Child<QPushButton>(editor, "Button5")->click();
    Child<RichEdit>(editor, "RichEditProp")->setPlainText("Shopping <DATE>");
    editor->accept();
  });
  EXPECT_EQ(list->item(4)->text(), QString(50, 'N'));
  EXPECT_EQ(list->currentRow(), 4) << "the edited line stays selected";
  // Rejecting the configuration dialog does not undo the template, which was stored when the
  // template dialog was accepted.
  dialog->reject();

  const std::optional<TemplateContent> stored = store_->readTemplate(5);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->name, QString(50, 'N'));
  EXPECT_EQ(stored->position, 4);
  EXPECT_EQ(stored->width, 333);
  EXPECT_EQ(stored->height, 222);
  // QColor(0, 128, 255) is stored as 0x00BBGGRR: blue FF, green 80, red 00 give 0x00FF8000.
  EXPECT_EQ(stored->color, 0x00FF8000u);
  EXPECT_TRUE(QString::fromUtf8(stored->rtf).contains("Shopping <DATE>"));
  EXPECT_TRUE(store_->templates()[4].inUse);
  EXPECT_FALSE(IniFile(ConfigFile()).sectionExists("Reminder")) << "Cancel writes no preference";
  // The template dialog keeps its place in Config.cfg.
  EXPECT_TRUE(IniFile(ConfigFile()).valueExists("Screens", "FrmTemplate"));
}

TEST_F(ConfigDialogTest, CancelInTheTemplateDialogAndALockedTemplateStoreNothing) {
  auto dialog = Dialog();
  // Row 1 is template 2, whose stored name is "To-Do List".
  Child<QListWidget>(dialog.get(), "LbTemplates")->setCurrentRow(1);
  EditTemplate(*dialog, [](TFrmTemplate* editor) {
    Child<QLineEdit>(editor, "EdName")->setText("Never stored");
    editor->reject();
  });
  EXPECT_EQ(store_->readTemplate(2)->name, "To-Do List");

  // A second, non-exclusive handle on defaults.dbf locks record 2, so the dialog's write to
  // template 2 cannot get the record.
  auto other = std::make_unique<xb::TXbDbf>("OtherDefaults");
  other->SetDbfFileName((folder() + "defaults.dbf").toStdString());
  other->SetExclusive(false);
  other->Open();
  other->Go(2);
  ASSERT_TRUE(other->RLock());
  EditTemplate(*dialog, [](TFrmTemplate* editor) {
    Child<QLineEdit>(editor, "EdName")->setText("Locked out");
    editor->accept();
  });
  // Exactly one warning, and it mentions the lock.
  EXPECT_EQ(ask_.warnings.size(), 1);
  EXPECT_TRUE(ask_.warnings.value(0).contains("locked")) << ask_.warnings.value(0).toStdString();
  // The record is released before reading back, so the read shows only what the failed edit left.
  other->UnLock();
  EXPECT_EQ(store_->readTemplate(2)->name, "To-Do List");
}

TEST_F(ConfigDialogTest, RemovingATemplateResetsItAndTakesItOutOfTheMenus) {
  auto dialog = Dialog();
  auto* list = Child<QListWidget>(dialog.get(), "LbTemplates");
  list->setCurrentRow(0);
  Child<QPushButton>(dialog.get(), "BtnRemove")->click();
  EXPECT_EQ(list->item(0)->text(), "Template 1 - Not Set");
  const std::optional<TemplateContent> reset = store_->readTemplate(1);
  ASSERT_TRUE(reset.has_value());
  // These are the values a removed template is reset to; they are also stored.
  EXPECT_EQ(reset->color, 10092543u);
  EXPECT_EQ(reset->fontName, "MS Sans Serif");
  EXPECT_EQ(reset->fontSize, 8);
  EXPECT_EQ(reset->fontColor, 0u);
  EXPECT_EQ(reset->width, 120);
  EXPECT_EQ(reset->height, 120);
  EXPECT_EQ(reset->position, 0);
  EXPECT_TRUE(reset->rtf.isEmpty());
  EXPECT_FALSE(store_->templates()[0].inUse);
  // A double click on the tray icon still makes a note from it.
  Start();
  controller_->newNoteFromTemplate(1);
  ASSERT_EQ(controller_->noteWindows().size(), 1);
  EXPECT_EQ(OnlyNote()->size(), QSize(120, 120));
}

TEST_F(ConfigDialogTest, TheNotesFolderBoxAsksForAFolderUnlessQuillpadHomeNamesIt) {
  {
    // While QUILLPAD_HOME names the folder, both folder buttons are disabled and the label says
    // why.
    const ScopedEnv home("QUILLPAD_HOME", folder().toUtf8());
    auto dialog = Dialog();
    EXPECT_FALSE(Child<QPushButton>(dialog.get(), "BtnOpenFolder")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(dialog.get(), "BtnMoveNotes")->isEnabled());
    EXPECT_TRUE(Child<QLabel>(dialog.get(), "LblFolderPlan")->text().contains("QUILLPAD_HOME"));
  }
  const ScopedEnv home("QUILLPAD_HOME", "");
  auto dialog = Dialog();
  // Cancelled, and the folder the notes are in already, ask for nothing.
  pickers_.folders = {std::nullopt, folder()};
  Child<QPushButton>(dialog.get(), "BtnMoveNotes")->click();
  Child<QPushButton>(dialog.get(), "BtnMoveNotes")->click();
  EXPECT_EQ(dialog->folderRequest().kind, NotesFolderRequest::Kind::None);
  pickers_.folders = {xdg_.path() + "/elsewhere"};
  Child<QPushButton>(dialog.get(), "BtnOpenFolder")->click();
  EXPECT_EQ(dialog->folderRequest().kind, NotesFolderRequest::Kind::Open);
  EXPECT_EQ(dialog->folderRequest().folder, xdg_.path() + "/elsewhere");
  // Once a folder has been chosen, the plan label says the program starts again.
  EXPECT_TRUE(Child<QLabel>(dialog.get(), "LblFolderPlan")->text().contains("starts again"));
}

TEST_F(ConfigDialogTest, AFolderAskedForEndsTheProgramInOrderForMainToChangeIt) {
  const ScopedEnv home("QUILLPAD_HOME", "");
  Start();
  pickers_.folders = {xdg_.path() + "/moved"};
  // The Configure1 action runs the dialog modally, so the zero-delay timer drives it from inside
  // that event loop.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TFrmConfig*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Child<QPushButton>(dialog, "BtnMoveNotes")->click();
    Child<QPushButton>(dialog, "BtnOk")->click();
  });
  controller_->trayMenu()->findChild<QAction*>("Configure1")->trigger();
  EXPECT_EQ(controller_->folderRequest().kind, NotesFolderRequest::Kind::Move);
  EXPECT_EQ(controller_->folderRequest().folder, xdg_.path() + "/moved");
  // A pending folder request makes shutDown() return true.
  EXPECT_TRUE(controller_->shutDown());
}

TEST_F(ConfigDialogTest, OkThroughTheControllerPutsThePreferencesInForce) {
  Start();
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TFrmConfig*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Child<QCheckBox>(dialog, "CkBxBackup")->setChecked(true);
    Child<QCheckBox>(dialog, "CkBxSounds")->setChecked(false);
    Child<QLineEdit>(dialog, "EdSnooze")->setText("9");
    Child<QPushButton>(dialog, "BtnOk")->click();
  });
  controller_->trayMenu()->findChild<QAction*>("Configure1")->trigger();
  EXPECT_TRUE(services_.preferences.backupFiles);
  EXPECT_FALSE(services_.preferences.enableSounds);
  EXPECT_EQ(services_.preferences.snoozeInterval, 9);
  // The start-at-login box is checked by default, so OK through the controller also writes the
  // entry.
  EXPECT_TRUE(QFile::exists(xdg_.path() + "/autostart/quillpad.desktop"));
}

}  // namespace
}  // namespace qp
