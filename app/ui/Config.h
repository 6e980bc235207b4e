#pragma once
// TFrmConfig: the configuration dialog. Its "Preferences" and "Reminders"
// pages edit the keys of Config.cfg; its "Templates" page lists the ten
// templates of defaults.dbf, edits one in TFrmTemplate and removes one.
// Template edits are stored as soon as their own dialog ends with OK, so
// Cancel here keeps them; the preferences are written only on OK. Its
// "Notes Folder" page asks for another notes folder, or for the notes to be
// moved to one; the program does that after OK (folderRequest()).
#include <QDialog>

#include "app/model/Preferences.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QKeySequenceEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace qp {

class NoteStore;
struct AppServices;

// What the "Notes folder" box asked for: the program starts again on
// `folder`, after moving the notes there for Move.
struct NotesFolderRequest {
  enum class Kind { None, Open, Move };
  Kind kind = Kind::None;
  QString folder;
};

class TFrmConfig : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kHelpContext = 1001;

  TFrmConfig(NoteStore& store, AppServices& services, QString configFile, QWidget* parent = nullptr);

  // The controls' values (after the box corrections OK makes).
  Preferences values() const;
  // Writes Config.cfg and the autostart entry as the dialog says. False,
  // with `error` set, when either could not be written.
  bool save(const QString& executable, QString* error) const;
  NotesFolderRequest folderRequest() const { return folder_request_; }

  void fillTemplateList();
  void editTemplate();
  void removeTemplate();
  void testSound();
  void selectSound();
  void askForFolder(NotesFolderRequest::Kind kind);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildPreferencesPage();
  QHBoxLayout* buildGenerationsRow(QWidget* page);
  void buildShortcutRows(QWidget* page, QBoxLayout* layout);
  // Tries the combination in the field at once, so the dialog says while
  // it is open whether the combination works.
  void tryShortcut();
  QWidget* buildRemindersPage();
  QWidget* buildTemplatesPage();
  QWidget* buildNotesFolderPage();
  void fill(const Preferences& p);
  void correctIntervals();
  int selectedTemplate() const;
  void warnTemplate(const QString& text);

  NoteStore& store_;
  AppServices& services_;
  QString config_file_;
  QTabWidget* pages_ = nullptr;
  QCheckBox* loadAtStartup_ = nullptr;
  QCheckBox* backup_ = nullptr;
  QSpinBox* generations_ = nullptr;
  QCheckBox* strikeTicked_ = nullptr;
  QCheckBox* emptyTrash_ = nullptr;
  QCheckBox* sounds_ = nullptr;
  QCheckBox* url_ = nullptr;
  QCheckBox* taskbar_ = nullptr;
  QKeySequenceEdit* shortcut_ = nullptr;
  QLabel* shortcut_problem_ = nullptr;
  QCheckBox* playSound_ = nullptr;
  QLineEdit* soundFile_ = nullptr;
  QPushButton* test_ = nullptr;
  QLineEdit* repeat_ = nullptr;
  QLineEdit* snooze_ = nullptr;
  QComboBox* position_ = nullptr;
  QListWidget* templates_ = nullptr;
  QLabel* folder_plan_ = nullptr;
  NotesFolderRequest folder_request_;
};

}  // namespace qp
