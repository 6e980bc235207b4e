// The import dialog over a store the test fills: the programs found, the
// first readable one chosen, and an import that fails keeping the dialog
// open with the cause, one that succeeds telling how many came.
#include "app/ui/ImportDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "tests/app/ui_fakes.h"

namespace qp {
namespace {

class FakeImports : public NoteImportStore {
 public:
  QList<ImportOffer> findSources() override { return offers; }
  QList<ImportFormatChoice> formats() const override { return {{"xpad", "xpad"}, {"tomboy", "Gnote, Tomboy"}}; }
  ImportDone importFrom(const QString& format, const QString& path) override {
    asked.append(format + " " + path);
    return answer;
  }
  QList<ImportOffer> offers;
  QStringList asked;
  ImportDone answer;
};

TEST(ImportDialog, OffersWhatWasFoundAndImportsTheChoice) {
  FakeImports imports;
  imports.offers = {{"xpad", "xpad", "/home/ann/.config/xpad", 0, "/home/ann/.config/xpad/info-X: not UTF-8 text"},
                    {"tomboy", "Gnote", "/home/ann/.local/share/gnote", 3, ""}};
  FakeAsk ask;
  TFrmImport dialog(imports, ask);
  auto* found = Child<QListWidget>(&dialog, "LbImportSources");
  ASSERT_EQ(found->count(), 2);
  EXPECT_TRUE(found->item(0)->text().contains("cannot be read"));
  EXPECT_TRUE(found->item(0)->toolTip().contains("not UTF-8"));
  EXPECT_TRUE(found->item(1)->text().contains("3 notes"));
  // The first that can be read is chosen, with its place and format.
  EXPECT_EQ(found->currentRow(), 1);
  EXPECT_EQ(Child<QLineEdit>(&dialog, "EdImportPath")->text(), "/home/ann/.local/share/gnote");
  EXPECT_EQ(Child<QComboBox>(&dialog, "CbImportFormat")->currentData().toString(), "tomboy");

  // A failure keeps the dialog open and says why.
  imports.answer.error = "Nothing was imported: /home/ann/.local/share/gnote/a.note: not XML";
  Child<QPushButton>(&dialog, "BtnImport")->click();
  EXPECT_EQ(imports.asked, QStringList({"tomboy /home/ann/.local/share/gnote"}));
  EXPECT_EQ(ask.warnings, QStringList({imports.answer.error}));
  EXPECT_EQ(dialog.imported(), 0);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);

  // Another folder, its format told by the files.
  Child<QLineEdit>(&dialog, "EdImportPath")->setText("/media/old/xpad");
  Child<QComboBox>(&dialog, "CbImportFormat")->setCurrentIndex(0);
  imports.answer = {2, 1, ""};
  Child<QPushButton>(&dialog, "BtnImport")->click();
  EXPECT_EQ(imports.asked.last(), " /media/old/xpad");
  EXPECT_EQ(dialog.imported(), 2);
  ASSERT_EQ(ask.informations.size(), 1);
  EXPECT_EQ(ask.informations[0],
            "Imported 2 notes from /media/old/xpad. 1 note was imported before and was left as it is.");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ImportDialog, WithNothingFoundAFolderIsStillOffered) {
  FakeImports imports;
  FakeAsk ask;
  TFrmImport dialog(imports, ask);
  auto* found = Child<QListWidget>(&dialog, "LbImportSources");
  ASSERT_EQ(found->count(), 1);
  EXPECT_EQ(found->item(0)->flags(), Qt::NoItemFlags);
  EXPECT_FALSE(Child<QPushButton>(&dialog, "BtnImport")->isEnabled());
  Child<QLineEdit>(&dialog, "EdImportPath")->setText("/tmp/notes.json");
  EXPECT_TRUE(Child<QPushButton>(&dialog, "BtnImport")->isEnabled());
}

}  // namespace
}  // namespace qp
