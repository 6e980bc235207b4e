// Moving the notes folder: whole, byte for byte, or not at all.
#include <QDir>
#include <QFile>
#include <QMap>

#include "app/store/NotesFolderMove.h"
#include "tests/app/store_fixture.h"

namespace qp {
namespace {

// Builds a notes folder and snapshots its files, so a move can be checked byte for byte on both
// sides.
class NotesFolderMoveTest : public StoreTest {
 protected:
  // A folder as a run of the program leaves it: the tables with a note,
  // Config.cfg and a backup.
  void MakeNotes() {
    {
      auto store = OpenStore();
      NewNote(*store);
      // The store is shut down and every table closed before Config.cfg and the backup are
      // written, so the copied files are complete.
      ASSERT_TRUE(store->shutDown({}));
    }
    xb::CloseAll();
    QFile config(folder() + "Config.cfg");
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("[Configuration]\r\nBackupFiles=1\r\n");
    config.close();
    QDir().mkpath(folder() + "Backup");
    ASSERT_TRUE(QFile::copy(folder() + "notes.dbf", folder() + "Backup/Notes.dbf"));
  }
  // Every file under `dir` with its bytes.
  static QMap<QString, QByteArray> Files(const QString& dir) {
    QMap<QString, QByteArray> found;
    // Only these eleven names are looked for. One that cannot be opened is left out, so an empty
    // map means none is present.
    for (const QString& name : {"notes.dbf", "notes.dbt", "notes.mdx", "Trash.dbf", "Trash.dbt", "Trash.mdx",
                                "defaults.dbf", "defaults.dbt", "defaults.mdx", "Config.cfg", "Backup/Notes.dbf"}) {
      QFile f(dir + name);
      if (f.open(QIODevice::ReadOnly)) found.insert(name, f.readAll());
    }
    return found;
  }
  QString target() const { return folder() + "elsewhere/"; }
};

TEST_F(NotesFolderMoveTest, EveryFileArrivesAsItWasAndTheOldOnesGo) {
  MakeNotes();
  const auto before = Files(folder());
  // The nine table files, Config.cfg and the backup copy must all exist, or the later comparison
  // proves little.
  ASSERT_EQ(before.size(), 11);
  const FolderMove move = MoveNotesFolder(folder(), target());
  ASSERT_TRUE(move.moved) << move.message.toStdString();
  EXPECT_TRUE(move.message.isEmpty()) << move.message.toStdString();
  EXPECT_EQ(Files(target()), before);
  EXPECT_TRUE(Files(folder()).isEmpty());
  // No .quillpad-move file may be left in the target after a move that succeeded.
  EXPECT_FALSE(QFileInfo::exists(target() + ".quillpad-move"));
  // The moved folder opens with its note.
  auto store = std::make_unique<XbNoteStore>(target(), clock_);
  store->readRunStatus();
  ASSERT_TRUE(store->open(nullptr));
  EXPECT_EQ(store->notes().RecordCount(), 1);
}

TEST_F(NotesFolderMoveTest, ARefusedMoveLeavesBothFoldersAsTheyWere) {
  MakeNotes();
  const auto before = Files(folder());
  struct Case {
    const char* what;
    std::function<void()> harm;
    const char* says;
  };
  std::unique_ptr<xb::TXbDbf> other;
  // Each case does one harm to a good folder. The loop clears the target and releases `other`
  // before each one, so cases do not mix.
  const Case cases[] = {
      {"another program has notes.dbf open", [&] { other = OtherProgramNotes(folder()); }, "alone"},
      {"the target holds notes of its own",
       [&] {
         QDir().mkpath(target());
         QFile f(target() + "notes.dbf");
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("theirs");
       },
       "holds notes of its own"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(target()).removeRecursively();
    // Resetting `other` closes the table an earlier case opened.
    other.reset();
    c.harm();
    const auto targetBefore = Files(target());
    const FolderMove move = MoveNotesFolder(folder(), target());
    EXPECT_FALSE(move.moved);
    EXPECT_TRUE(move.message.contains(c.says)) << move.message.toStdString();
    // A refused move must leave the source bytes unchanged and the target as it was just before
    // the call.
    EXPECT_EQ(Files(folder()), before);
    EXPECT_EQ(Files(target()), targetBefore);
  }
}

}  // namespace
}  // namespace qp
