#pragma once
// TFrmImport: "Import Notes..." of the manager. The notes of other note
// programs found in the user's home are listed, with their number of notes
// (or why they cannot be read); choosing one fills in its place and format,
// and any other folder or file may be chosen instead, its format told by
// its files or chosen from the list. "Import" brings the notes in, all or
// none, and says how many came; notes imported before are not imported
// again.
#include <QDialog>

#include "app/model/NoteImportStore.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qp {

class Ask;

class TFrmImport : public QDialog {
  Q_OBJECT
 public:
  TFrmImport(NoteImportStore& store, Ask& ask, QWidget* parent = nullptr);

  // How many notes were imported while the dialog was open.
  int imported() const { return imported_; }
  // Imports from the folder or file and format shown.
  void importChosen();

 private:
  void takeOffer(int row);
  void chooseFolder();
  void chooseFile();
  void updateButtons();

  NoteImportStore& store_;
  Ask& ask_;
  QList<ImportOffer> offers_;
  QListWidget* found_ = nullptr;
  QComboBox* format_ = nullptr;
  QLineEdit* path_ = nullptr;
  QPushButton* import_ = nullptr;
  int imported_ = 0;
};

}  // namespace qp
