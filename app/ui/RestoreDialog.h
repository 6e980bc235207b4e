#pragma once
// TFrmRestore: "Restore from Backup..." of the manager. The dated backups
// on the left, newest first, with their number of notes; the notes of the
// chosen one on the right (caption, first words, dates), narrowed by a
// search as the manager's is; "Restore" copies the selected notes back
// among the notes, hidden, and says how many came back. Nothing the user
// has now is changed.
#include <QDialog>

#include "app/model/BackupStore.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace qp {

class Ask;

class TFrmRestore : public QDialog {
  Q_OBJECT
 public:
  TFrmRestore(BackupStore& store, Ask& ask, QWidget* parent = nullptr);

  // How many notes were restored while the dialog was open.
  int restored() const { return restored_; }
  // Restores the selected notes of the chosen backup.
  void restoreSelected();

 private:
  void showGeneration();
  void applySearch();
  void updateButtons();

  BackupStore& store_;
  Ask& ask_;
  QListWidget* generations_ = nullptr;
  QLineEdit* search_ = nullptr;
  QTreeWidget* notes_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* restore_ = nullptr;
  QList<BackupGenerationInfo> shown_generations_;
  QList<BackupNote> shown_notes_;
  QString trash_error_;  // why the shown backup's trash could not be read
  QStringList folded_texts_;  // caption and text of each shown note, folded for the search
  int restored_ = 0;
};

}  // namespace qp
