// Other programs' notes brought in among the notes: each with what its
// program kept, once however often it is imported, and all or nothing.
#include "app/store/XbImportStore.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "app/model/ColorRef.h"
#include "app/store/ImportCommand.h"
#include "app/store/NoteFuncs.h"
#include "app/store/NoteTable.h"
#include "tests/app/store_fixture.h"

namespace qp {
namespace {

class XbImportStoreTest : public StoreTest {
 protected:
  // Two notes as a reader hands them over: one with everything its program
  // keeps, one whose program left colour and place to others.
  static std::vector<ImportedNote> TwoNotes() {
    ImportedNote pink;
    pink.sourceId = "xp:PINK";
    pink.caption = "Shopping";
    pink.rtf = "{\\rtf1\\ansi pink pad\\par}";
    pink.plainText = "pink pad";
    pink.color = QColor(255, 200, 220);
    pink.position = QPoint(600, 400);
    pink.size = QSize(240, 180);
    pink.showing = true;
    pink.created = QDateTime(QDate(2024, 3, 1), QTime(9, 15));
    ImportedNote plain;
    plain.sourceId = "tb:5f1c-guid";
    plain.rtf = "{\\rtf1\\ansi library note\\par}";
    plain.plainText = "library note";
    plain.modified = QDateTime(QDate(2025, 7, 4), QTime(18, 0));
    return {pink, plain};
  }
  // Each note's caption, SHOWING and source id, in record order.
  QStringList Notes() {
    auto store = OpenStore();
    QStringList list;
    xb::TXbDbf& notes = store->notes();
    notes.SetOrderTo(0);
    for (notes.GoTop(); !notes.IsEOF(); notes.Skip(1))
      list.append(FieldText(notes, field::kDesc) + (FieldFlag(notes, field::kShowing) ? "+ " : "- ") +
                  FieldText(notes, field::kSourceId));
    return list;
  }
  // Every file of the folder with a hash of its bytes.
  QStringList FolderBytes() {
    QStringList files;
    for (QDirIterator it(folder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      QFile file(it.next());
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      files.append(it.fileName() + " " + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex());
    }
    files.sort();
    return files;
  }
};

TEST_F(XbImportStoreTest, EachNoteKeepsWhatItsProgramKept) {
  XbImportStore import(folder(), false);
  const ImportDone done = import.importNotes(TwoNotes());
  ASSERT_TRUE(done.ok()) << done.error.toStdString();
  EXPECT_EQ(done.added, 2);

  auto store = OpenStore();
  const quint32 templateColor = store->readTemplate(1)->color;
  const std::optional<NoteRecord> pink = store->readNote(1);
  ASSERT_TRUE(pink.has_value());
  EXPECT_EQ(pink->caption, "Shopping");
  EXPECT_EQ(pink->rtf, "{\\rtf1\\ansi pink pad\\par}");
  EXPECT_EQ(pink->color, ToColorRef(QColor(255, 200, 220)));  // the exact colour: the record holds any
  EXPECT_EQ(pink->geometry, QRect(600, 400, 240, 180));
  EXPECT_TRUE(pink->showing);
  EXPECT_EQ(TableTextToDate(pink->created.toStdString()), QDate(2024, 3, 1));
  EXPECT_EQ(pink->board, "1");
  EXPECT_FALSE(pink->alarmActive);

  const std::optional<NoteRecord> plain = store->readNote(2);
  ASSERT_TRUE(plain.has_value());
  EXPECT_EQ(plain->caption, "");
  EXPECT_EQ(plain->color, templateColor);  // left to the desktop there: the template's here
  EXPECT_FALSE(plain->showing);
  EXPECT_GT(plain->geometry.width(), 0);  // the template's size, at a place of the screen
  EXPECT_EQ(TableTextToDate(plain->created.toStdString()), QDate(2025, 7, 4));
}

TEST_F(XbImportStoreTest, ASecondImportAddsNothingNotEvenForATrashedNote) {
  {
    auto store = OpenStore();  // a folder with a note of the user's own
    NewNote(*store);
  }
  XbImportStore import(folder(), false);
  ASSERT_EQ(import.importNotes(TwoNotes()).added, 2);
  {
    auto store = OpenStore();
    ASSERT_EQ(store->trashNote(*store->readNote(3)), StoreResult::Done);
  }
  const ImportDone again = import.importNotes(TwoNotes());
  EXPECT_TRUE(again.ok()) << again.error.toStdString();
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.alreadyThere, 2);
  // A note the source gained since is the only one that comes.
  std::vector<ImportedNote> grown = TwoNotes();
  grown.push_back(grown[0]);
  grown.back().sourceId = "xp:NEW";
  EXPECT_EQ(import.importNotes(grown).added, 1);
  const QStringList notes = Notes();
  ASSERT_EQ(notes.size(), 3);
  EXPECT_EQ(notes.mid(1), QStringList({"Shopping+ xp:PINK", "Shopping+ xp:NEW"}));
}

TEST_F(XbImportStoreTest, ADamagedSourceLeavesTheFolderByteForByte) {
  {
    auto store = OpenStore();
    NewNote(*store);
  }
  const QStringList before = FolderBytes();
  const QString xpad = folder() + "source/xpad";
  QDir().mkpath(xpad);
  QFile info(xpad + "/info-BROKEN");
  ASSERT_TRUE(info.open(QIODevice::WriteOnly));
  info.write("width 200\n\x00\x01\x02 not text", 24);
  info.close();
  const QStringList withSource = FolderBytes();
  XbImportStore import(folder(), false);
  const ImportDone done = import.importFrom("xpad", xpad);
  EXPECT_FALSE(done.ok());
  EXPECT_TRUE(done.error.contains(xpad + "/info-BROKEN: ")) << done.error.toStdString();
  EXPECT_EQ(FolderBytes(), withSource);
  // The command says so and fails; an unknown format too.
  EXPECT_EQ(RunImportCommand(folder(), "xpad", xpad), 1);
  EXPECT_EQ(RunImportCommand(folder(), "palm", xpad), 1);
  EXPECT_EQ(FolderBytes(), withSource);
  EXPECT_NE(before, withSource);
}

TEST_F(XbImportStoreTest, ALockedTableImportsNothingAndSaysSo) {
  {
    auto store = OpenStore();
    NewNote(*store);
  }
  auto other = OtherProgramNotes(folder());
  other->GoTop();  // makes its work area the current one
  ASSERT_TRUE(other->ALock());
  XbImportStore import(folder(), false);
  const ImportDone done = import.importNotes(TwoNotes());
  other->UnLock();
  other.reset();
  EXPECT_FALSE(done.ok());
  EXPECT_TRUE(done.error.contains("locked")) << done.error.toStdString();
  EXPECT_EQ(Notes().size(), 1);
  EXPECT_EQ(import.importNotes(TwoNotes()).added, 2);
}

// Another program's screen may have been larger: a place off every screen
// present comes onto one, as the program's own notes do when they open.
TEST_F(XbImportStoreTest, APlaceOffTheScreensIsFittedOntoOne) {
  std::vector<ImportedNote> notes = TwoNotes();
  notes[0].position = QPoint(5000, -300);
  ASSERT_TRUE(XbImportStore(folder(), true).importNotes(notes).ok());
  auto store = OpenStore();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect pink = store->readNote(1)->geometry;
  EXPECT_TRUE(screen.contains(pink)) << pink.x() << "," << pink.y();
  EXPECT_EQ(pink.size(), QSize(240, 180));
  EXPECT_TRUE(screen.contains(store->readNote(2)->geometry));
}

}  // namespace
}  // namespace qp
