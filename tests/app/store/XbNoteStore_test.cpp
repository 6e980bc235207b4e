// The store as the windows use it: first-start templates, new notes, the
// store of a window field by field, hiding, shutdown and trash, backup,
// emptying the trash, and the guard against a nested command.
#include <QDir>
#include <QFile>
#include <cstdio>
#include <functional>

#include "app/store/FirstStartTemplates.h"
#include "app/store/NoteFuncs.h"
#include "app/store/NoteTextIndex.h"
#include "tests/app/store_fixture.h"

namespace qp {
namespace {

using NoteStoreTest = StoreTest;

TEST_F(NoteStoreTest, AFirstStartCreatesTheTablesAndTenTemplates) {
  auto store = OpenStore();
  for (const char* file : {"notes.dbf", "notes.dbt", "notes.mdx", "Trash.dbf", "Trash.mdx", "defaults.dbf",
                           "defaults.dbt", "defaults.mdx"})
    EXPECT_TRUE(QFile::exists(folder() + file)) << file;
  const QList<TemplateEntry> templates = store->templates();
  ASSERT_EQ(templates.size(), 10);
  EXPECT_EQ(templates[0].name, "Plain Note");
  EXPECT_TRUE(templates[0].inUse);
  EXPECT_EQ(templates[1].name, "To-Do List");
  EXPECT_EQ(templates[9].name, "Template 10 - Not Set");
  EXPECT_FALSE(templates[9].inUse);
  store->defaults().Go(1);
  EXPECT_EQ(store->defaults().GetFieldInt("COLOR"), 10092543);
  store->defaults().Go(2);
  EXPECT_NE(store->defaults().FieldByName("MEMO")->AsString().find("<DATE>"), std::string::npos);
  // A second start finds them and adds none.
  store.reset();
  xb::CloseAll();
  EXPECT_EQ(OpenStore()->templates().size(), 10);
}

// A first start once showed nothing but a small tray icon: a new notes
// folder opens with a note that says where the program is and what to do.
TEST_F(NoteStoreTest, ANewNotesFolderGetsTheWelcomeNoteOnce) {
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    XbNoteStore store(folder(), clock_);
    store.setWelcomeNote(1.0);
    store.readRunStatus();
    ASSERT_TRUE(store.open(nullptr));
    const QList<NoteRecord> showing = store.showingNotes();
    ASSERT_EQ(showing.size(), 1);  // the second start adds no other
    EXPECT_EQ(showing[0].caption, "Welcome to Quillpad");
    const QString text = PlainTextOfMemo(showing[0].rtf);
    for (const char* words : {"system tray", "window called Quillpad", "double-click the icon", "Hide a note",
                              "Show All Notes", "thrown away"})
      EXPECT_TRUE(text.contains(QLatin1String(words))) << words;
    EXPECT_EQ(store.noteList(0).size(), 1);
    xb::CloseAll();
  }
}

TEST_F(NoteStoreTest, ANewNoteAfterAScanToTheEndIsAppendedAndLeavesTheOthersAlone) {
  // The showing notes are read to the end of their order each time the
  // table changes; the next new note must not depend on where that left it.
  auto store = OpenStore();
  NewNote(*store);
  xb::TXbDbf& notes = store->notes();
  notes.Go(1);
  const std::string first = notes.FieldByName("MEMO")->AsString();
  for (int round = 2; round <= 3; ++round) {
    ASSERT_EQ(store->showingNotes().size(), round - 1);
    EXPECT_EQ(NewNote(*store).recNo, round) << store->lastError().toStdString();
  }
  notes.Go(1);
  EXPECT_EQ(notes.FieldByName("MEMO")->AsString(), first);
  EXPECT_EQ(notes.GetField("SHOWING"), "Y");
  EXPECT_EQ(notes.GetFieldInt("HANDLE"), 7);
}

TEST_F(NoteStoreTest, ANewNoteTakesItsTemplateAndItsPlace) {
  auto store = OpenStore();
  StoreResult result = StoreResult::Failed;
  const NoteRecord note = store->newNoteFromTemplate(2, 42, QSize(1000, 800), &result);
  ASSERT_EQ(result, StoreResult::Done);
  EXPECT_EQ(note.recNo, 1);
  const auto& t = FirstStartTemplates()[1];
  EXPECT_EQ(note.geometry, QRect(1000 - t.width, 0, t.width, t.height));  // top right corner
  xb::TXbDbf& notes = store->notes();
  notes.Go(note.recNo);
  EXPECT_EQ(notes.GetFieldInt("HANDLE"), 42);
  EXPECT_EQ(notes.GetField("SHOWING"), "Y");
  EXPECT_EQ(Trimmed(notes.GetField("NOTEBOARD")), "2");
  EXPECT_EQ(TableTextToDate(notes.GetFieldDate("DATECREATE")), QDate(2026, 6, 1));
  EXPECT_EQ(notes.GetFieldInt("LEFT"), 1000 - t.width);
  EXPECT_EQ(notes.GetFieldInt("COLOR"), static_cast<int>(t.color));
  // The template's text, markers included, until the window stores itself.
  EXPECT_EQ(QByteArray::fromStdString(notes.FieldByName("MEMO")->AsString()), t.rtf);
  // An unknown template number makes a plain note.
  EXPECT_EQ(store->newNoteFromTemplate(11, 43, QSize(1000, 800), &result).board, "1");
}

TEST_F(NoteStoreTest, ANewNoteIsMadeAfterAnyWalkOverTheTable) {
  // Each of these walks a tag to its end; the append that follows must
  // not find the table there (the dataset refuses it "at end").
  auto store = OpenStore();
  NewNote(*store, 1);
  NewNote(*store, 2);
  const std::pair<const char*, std::function<void()>> walks[] = {
      {"the showing notes read at start", [&] { EXPECT_EQ(store->showingNotes().size(), 2); }},
      {"the minute's reminder check", [&] { EXPECT_TRUE(store->checkReminders({})); }},
      {"the minute's expiry check", [&] { EXPECT_TRUE(store->checkExpiredNotes(ExpiryCheck::Timer, {})); }},
  };
  int handle = 10;
  for (const auto& [what, walk] : walks) {
    walk();
    StoreResult result = StoreResult::Failed;
    const NoteRecord note = store->newNoteFromTemplate(1, ++handle, QSize(1000, 800), &result);
    EXPECT_EQ(result, StoreResult::Done) << what << ": " << store->lastError().toStdString();
    EXPECT_NE(note.recNo, 0) << what;
  }
}

// The tray's Notes menu lists the notes to the end of the table, as the
// showing notes are read (above); the next new note is made all the same,
// and also when every note is in the trash.
TEST_F(NoteStoreTest, ANewNoteIsMadeAfterTheNotesMenuListedThemAll) {
  auto store = OpenStore();
  NewNote(*store);
  ASSERT_EQ(store->noteList(0).size(), 1);
  EXPECT_GT(NewNote(*store).recNo, 0) << store->lastError().toStdString();
  for (const NoteListEntry& note : store->noteList(0))
    ASSERT_EQ(store->trashNote(*store->readNote(note.recNo)), StoreResult::Done);
  EXPECT_TRUE(store->noteList(0).isEmpty());
  EXPECT_GT(NewNote(*store).recNo, 0) << store->lastError().toStdString();
  EXPECT_EQ(store->noteList(0).size(), 1);
}

// The Notes menu and the manager call an untitled note by its first words;
// one whose text a memo file cut short lost is listed all the same.
TEST_F(NoteStoreTest, TheNoteListCallsUntitledNotesByTheirFirstWords) {
  auto store = OpenStore();
  NoteRecord words = NewNote(*store);
  words.caption.clear();
  words.rtf = "{\\rtf1 Pick up the   parcel\\par before noon}";
  ASSERT_EQ(store->updateNote(words, Showing::Shown), StoreResult::Done);
  NoteRecord lost = NewNote(*store);
  lost.caption.clear();
  lost.rtf = "{\\rtf1 " + QByteArray(2000, 'x') + "}";
  ASSERT_EQ(store->updateNote(lost, Showing::Hidden), StoreResult::Done);
  std::vector<QString> titles;
  for (const NoteListEntry& note : store->noteList(0)) titles.push_back(note.title);
  EXPECT_EQ(titles[0], "Pick up the parcel before noon");
  ASSERT_EQ(titles.size(), 2u);
  // The last memo, cut short.
  store.reset();
  xb::CloseAll();
  QFile dbt(folder() + "notes.dbt");
  ASSERT_TRUE(dbt.resize(dbt.size() - 1500));
  store = OpenStore();
  const QList<NoteListEntry> listed = store->noteList(0);
  ASSERT_EQ(listed.size(), 2);
  EXPECT_EQ(listed[0].title, "Pick up the parcel before noon");
  EXPECT_EQ(listed[1].title, "(text cannot be read)");
  EXPECT_FALSE(listed[1].showing);
}

// A start names the notes whose text a memo file cut short lost, in the
// message it shows once the notes are up; opening the tables reads no text.
TEST_F(NoteStoreTest, TheNotesWhoseTextIsLostAreNamedAfterTheOpen) {
  auto store = OpenStore();
  NoteRecord kept = NewNote(*store);
  kept.caption = "Kept";
  ASSERT_EQ(store->updateNote(kept, Showing::Shown), StoreResult::Done);
  NoteRecord lost = NewNote(*store);
  lost.caption = "Long story";
  lost.rtf = "{\\rtf1 " + QByteArray(2000, 'x') + "}";
  ASSERT_EQ(store->updateNote(lost, Showing::Shown), StoreResult::Done);
  EXPECT_EQ(store->unreadableTexts(), QString());
  store.reset();
  xb::CloseAll();
  QFile dbt(folder() + "notes.dbt");
  ASSERT_TRUE(dbt.resize(dbt.size() - 1500));
  store = OpenStore();
  EXPECT_FALSE(store->startupNotes().join('\n').contains("Long story"));
  const QString named = store->unreadableTexts();
  EXPECT_TRUE(named.contains("cannot be read from")) << named.toStdString();
  EXPECT_TRUE(named.contains("\"Long story\" (record 2)")) << named.toStdString();
  EXPECT_FALSE(named.contains("Kept")) << named.toStdString();
  // The record keeps its memo reference for a repair.
  EXPECT_EQ(store->readNote(lost.recNo)->caption, "Long story");
}

TEST_F(NoteStoreTest, StoringAWindowWritesEachOfItsFields) {
  auto store = OpenStore();
  NoteRecord note = NewNote(*store);
  note.caption = QString::fromUtf8("Café & co, a caption longer than fifty characters in all");
  note.rtf = "{\\rtf1 body}";
  note.color = 0x00CCFFCC;
  note.geometry = QRect(-20, 30, 240, 260);
  note.collapsed = true;
  note.stayOnTop = true;
  note.alarmActive = true;
  note.alarmType = 3;
  note.alarmDate = QDate(2026, 7, 4);
  note.alarmTime = QTime(9, 5);
  note.expires = true;
  note.expireType = 2;
  note.expireDate = QDate(2027, 1, 2);
  note.expireTime = QTime(23, 59);
  note.expireToTrash = false;
  note.capFontName = "DejaVu Sans  ";
  note.capFontSize = 11;
  note.capFontColor = 0x00800000;
  ASSERT_EQ(store->updateNote(note, Showing::Unchanged), StoreResult::Done);

  xb::TXbDbf& t = store->notes();
  t.Go(note.recNo);
  const struct {
    const char* field;
    std::string text;
  } cases[] = {
      {"DESC", "Caf\xE9 & co, a caption longer than fifty characters"},  // cut to 50, Windows-1252
      {"COLOR", std::to_string(0x00CCFFCC)},
      {"LEFT", "-20"},
      {"TOP", "30"},
      {"WIDTH", "240"},
      {"HEIGHT", "260"},
      {"MINIMIZED", "Y"},
      {"SHOWING", "Y"},  // unchanged by an autosave
      {"STAYONTOP", "Y"},
      {"ALARMACT", "Y"},
      {"ALARMTYPE", "3"},
      {"ALARMTIME", "9:5"},
      {"EXPIRES", "Y"},
      {"EXPIRETYPE", "2"},
      {"EXPIRETIME", "23:59"},
      {"EXPIRETRSH", "N"},
      {"CAPFONTNAM", "DejaVu Sans"},
      {"CAPFONTCOL", std::to_string(0x00800000)},
  };
  for (const auto& c : cases) {
    std::string value = Trimmed(t.GetField(c.field));
    value.erase(0, value.find_first_not_of(' '));
    EXPECT_EQ(value, c.text) << c.field;
  }
  EXPECT_EQ(TableTextToDate(t.GetFieldDate("ALARMDATE")), QDate(2026, 7, 4));
  EXPECT_EQ(TableTextToDate(t.GetFieldDate("EXPIREDATE")), QDate(2027, 1, 2));
  EXPECT_DOUBLE_EQ(t.GetFieldFloat("CAPFONTSIZ"), 11);
  EXPECT_EQ(t.FieldByName("MEMO")->AsString(), "{\\rtf1 body}");

  // And the store reads back what it wrote.
  const NoteRecord back = *store->readNote(note.recNo);
  EXPECT_EQ(back.caption, QString::fromUtf8("Café & co, a caption longer than fifty characters"));
  EXPECT_EQ(back.geometry, note.geometry);
  EXPECT_EQ(back.alarmDate, note.alarmDate);
  EXPECT_EQ(back.expireTime, note.expireTime);
  EXPECT_EQ(back.capFontName, "DejaVu Sans");
}

TEST_F(NoteStoreTest, HidingShutdownAndTrashDecideWhatTheNextStartShows) {
  auto store = OpenStore();
  const NoteRecord hidden = NewNote(*store, 1);
  const NoteRecord shown = NewNote(*store, 2);
  const NoteRecord trashed = NewNote(*store, 3);
  ASSERT_EQ(store->showingNotes().size(), 3);
  EXPECT_EQ(store->updateNote(hidden, Showing::Hidden), StoreResult::Done);
  EXPECT_EQ(store->updateNote(shown, Showing::Shown), StoreResult::Done);
  EXPECT_EQ(store->trashNote(trashed), StoreResult::Done);
  const QList<NoteRecord> showing = store->showingNotes();
  ASSERT_EQ(showing.size(), 1);
  EXPECT_EQ(showing[0].recNo, shown.recNo);
  EXPECT_EQ(store->trash().RecordCount(), 1);
  // A window whose record went meanwhile writes nothing.
  EXPECT_EQ(store->updateNote(trashed, Showing::Hidden), StoreResult::NoRecord);
  EXPECT_FALSE(store->readNote(trashed.recNo).has_value());
  EXPECT_EQ(store->setHandle(shown.recNo, 99), StoreResult::Done);
  EXPECT_EQ(store->readNote(shown.recNo)->handle, 99);
}

TEST_F(NoteStoreTest, TheBackupReplacesTheOldCopyOfTheClosedNotesTable) {
  auto store = OpenStore();
  NewNote(*store);
  QDir(folder()).mkdir("Backup");
  QFile old(folder() + "Backup/Notes.dbf");
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  int steps = 0;
  ShutDownOptions options;
  options.backupNotes = true;
  options.progress = [&](const QString& caption, const QString&, int done, int total) {
    EXPECT_EQ(caption, "Back Up");
    EXPECT_EQ(total, 6);
    steps = done;
  };
  EXPECT_TRUE(store->shutDown(options)) << store->lastError().toStdString();
  EXPECT_EQ(steps, 6);
  // The backup keeps the names it always had; the files are the table's.
  for (const char* name : {"Notes.dbf", "Notes.dbt", "Notes.mdx"}) {
    const QString lower = QString(name).toLower();
    QFile a(folder() + lower);
    QFile b(folder() + "Backup/" + name);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name;
    EXPECT_EQ(a.readAll(), b.readAll()) << name;
  }
}

TEST_F(NoteStoreTest, AFailedBackupIsReportedAndTheShutdownStillEmptiesTheTrash) {
  auto store = OpenStore();
  ASSERT_EQ(store->trashNote(NewNote(*store)), StoreResult::Done);
  // A file where the backup folder should be: the folder cannot be made.
  QFile blocker(folder() + "Backup");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ShutDownOptions options;
  options.backupNotes = true;
  options.emptyTrash = true;
  EXPECT_FALSE(store->shutDown(options));
  EXPECT_TRUE(store->lastError().contains("could not be backed up")) << store->lastError().toStdString();
  EXPECT_TRUE(store->lastError().contains(folder() + "Backup")) << store->lastError().toStdString();
  EXPECT_FALSE(store->isOpen());
  store = OpenStore();
  EXPECT_EQ(store->trash().RecordCount(), 0);
}

TEST_F(NoteStoreTest, EmptyingTheTrashRemovesEveryRecordAndNeverNests) {
  auto store = OpenStore();
  int calls = 0;
  ShutDownOptions options;
  options.emptyTrash = true;
  options.progress = [&](const QString&, const QString&, int, int) { ++calls; };
  EXPECT_TRUE(store->shutDown(options));
  EXPECT_EQ(calls, 0);  // an empty trash shows no progress

  store = OpenStore();
  const NoteRecord a = NewNote(*store, 1);
  const NoteRecord b = NewNote(*store, 2);
  ASSERT_EQ(store->trashNote(a), StoreResult::Done);
  ASSERT_EQ(store->trashNote(b), StoreResult::Done);
  const NoteRecord c = NewNote(*store, 3);
  QList<StoreResult> nested;
  options.progress = [&](const QString& caption, const QString& step, int, int total) {
    EXPECT_EQ(caption, "Compacting");
    EXPECT_EQ(step, "Compacting Trash Bin");
    EXPECT_EQ(total, 2);
    // A timer or a click running while the progress window pumps events
    // must not move the store's records.
    nested.append(store->updateNote(c, Showing::Hidden));
  };
  EXPECT_TRUE(store->shutDown(options));
  EXPECT_EQ(nested, QList<StoreResult>({StoreResult::Busy, StoreResult::Busy, StoreResult::Busy}));
  // The tables as the next run finds them.
  store = OpenStore();
  EXPECT_EQ(store->trash().RecordCount(), 0);
  EXPECT_TRUE(store->readNote(c.recNo)->showing);
}

}  // namespace
}  // namespace qp

namespace qp {
namespace {

TEST_F(NoteStoreTest, ADamagedTableIsNamedAndLeftAsItWas) {
  {
    auto store = OpenStore();
    NewNote(*store);
    store->shutDown({});
  }
  xb::CloseAll();
  // A header that claims a record length the fields do not add up to.
  const std::string path = Path("notes.dbf");
  std::vector<uint8_t> bytes = qptest::ReadBytes(path);
  bytes[10] = 0x01;
  bytes[11] = 0x00;
  qptest::WriteBytes(path, bytes);

  XbNoteStore store(folder(), clock_);
  store.readRunStatus();
  QStringList failed;
  EXPECT_FALSE(store.open(&failed));
  ASSERT_EQ(failed.size(), 1);
  EXPECT_EQ(failed[0], folder() + "notes.dbf");
  EXPECT_TRUE(store.lastError().startsWith("Unable to open " + folder() + "notes.dbf"));
  EXPECT_EQ(qptest::ReadBytes(path), bytes);
  // The other tables still opened.
  EXPECT_EQ(store.templates().size(), 10);
}

}  // namespace
}  // namespace qp

// Several programs on one notes folder: two stores on one folder stand in
// for two Quillpads (or for Quillpad and xbtool). A window stores the
// fields its user changed, with the record as it last read it.
namespace qp {
namespace {

class SharedFolderTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    mine_ = OpenStore();
    theirs_ = OpenStore();
  }
  // A window's store: `fields` of `note`, with `base` as it read the record.
  static StoredNote Store(XbNoteStore& store, const NoteRecord& base, const NoteRecord& note, NoteFields fields) {
    return store.storeNote({note, fields, base});
  }
  // The fields another program changes, each in one store of its own.
  static NoteRecord ChangedElsewhere(XbNoteStore& store, int recNo, const std::function<void(NoteRecord&)>& change,
                                     NoteFields fields) {
    const NoteRecord before = *store.readNote(recNo);
    NoteRecord after = before;
    change(after);
    EXPECT_EQ(Store(store, before, after, fields).result, StoreResult::Done);
    return after;
  }
  std::unique_ptr<XbNoteStore> mine_;
  std::unique_ptr<XbNoteStore> theirs_;
};

// One copy's shutdown used to put back every field of every note it had
// read: three of seven edits of the other copy were lost, two on notes the
// first never touched.
TEST_F(SharedFolderTest, EachProgramsEditsOfItsOwnAndOfOneNoteAllStay) {
  const NoteRecord a = NewNote(*mine_, 1);
  const NoteRecord b = NewNote(*theirs_, 2);
  const NoteRecord shared = NewNote(*mine_, 3);
  // Both read all three, as two copies showing them do.
  const NoteRecord aAsRead = *theirs_->readNote(a.recNo);
  const NoteRecord sharedMine = *mine_->readNote(shared.recNo);
  const NoteRecord sharedTheirs = *theirs_->readNote(shared.recNo);

  // Theirs: a caption for b, a colour for a, a reminder for the shared one.
  ChangedElsewhere(*theirs_, b.recNo, [](NoteRecord& n) { n.caption = "B by them"; }, NoteField::Caption);
  NoteRecord aTheirs = aAsRead;
  aTheirs.color = 0x00CCFFCC;
  ASSERT_EQ(Store(*theirs_, aAsRead, aTheirs, NoteField::Color).result, StoreResult::Done);
  NoteRecord sharedByThem = sharedTheirs;
  sharedByThem.alarmActive = true;
  sharedByThem.alarmTime = QTime(17, 30);
  ASSERT_EQ(Store(*theirs_, sharedTheirs, sharedByThem, NoteField::AlarmActive | NoteField::AlarmTime).result,
            StoreResult::Done);

  // Mine, from what it read before: a's text, the shared note moved.
  NoteRecord aMine = a;
  aMine.rtf = "{\\rtf1 a by me}";
  ASSERT_EQ(Store(*mine_, a, aMine, NoteField::Text).result, StoreResult::Done);
  NoteRecord sharedByMe = sharedMine;
  sharedByMe.geometry.moveTopLeft(QPoint(40, 50));
  const StoredNote stored = Store(*mine_, sharedMine, sharedByMe, NoteField::Place);
  ASSERT_EQ(stored.result, StoreResult::Done);
  EXPECT_EQ(stored.conflictRecNo, 0);
  // What the store read back carries their reminder, for the window.
  EXPECT_TRUE(stored.record.alarmActive);

  // Shutdown stores every open window as showing: nothing changed, nothing
  // written.
  for (const NoteRecord& n : {a, shared}) {
    NoteRecord window = *mine_->readNote(n.recNo);
    EXPECT_EQ(Store(*mine_, window, window, {}).result, StoreResult::Done);
  }
  ASSERT_TRUE(mine_->shutDown({}));

  const NoteRecord aNow = *theirs_->readNote(a.recNo);
  EXPECT_EQ(aNow.rtf, "{\\rtf1 a by me}");
  EXPECT_EQ(aNow.color, 0x00CCFFCCu);
  EXPECT_EQ(theirs_->readNote(b.recNo)->caption, "B by them");
  const NoteRecord sharedNow = *theirs_->readNote(shared.recNo);
  EXPECT_EQ(sharedNow.geometry.topLeft(), QPoint(40, 50));
  EXPECT_TRUE(sharedNow.alarmActive);
  EXPECT_EQ(sharedNow.alarmTime, QTime(17, 30));
  EXPECT_EQ(theirs_->showingNotes().size(), 3);  // no conflict notes
}

// The conflict rule: the same text (or caption) changed in two programs.
// The store's own goes to the record; the other is kept as a note of its
// own, captioned "<caption> (conflict)", shown, without reminder or expiry.
TEST_F(SharedFolderTest, TheSameTextChangedInTwoProgramsKeepsBothTexts) {
  NoteRecord note = NewNote(*mine_);
  note.caption = "Shopping";
  note.alarmActive = true;
  ASSERT_EQ(mine_->updateNote(note, Showing::Shown), StoreResult::Done);
  const NoteRecord asRead = *mine_->readNote(note.recNo);
  ChangedElsewhere(*theirs_, note.recNo, [](NoteRecord& n) { n.rtf = "{\\rtf1 milk, bread}"; }, NoteField::Text);

  NoteRecord mine = asRead;
  mine.rtf = "{\\rtf1 milk, eggs}";
  const StoredNote stored = Store(*mine_, asRead, mine, NoteField::Text);
  ASSERT_EQ(stored.result, StoreResult::Done) << mine_->lastError().toStdString();
  EXPECT_EQ(stored.record.recNo, note.recNo);
  EXPECT_EQ(stored.record.rtf, "{\\rtf1 milk, eggs}");
  ASSERT_GT(stored.conflictRecNo, 0);

  const NoteRecord kept = *theirs_->readNote(stored.conflictRecNo);
  EXPECT_EQ(kept.caption, "Shopping (conflict)");
  EXPECT_EQ(kept.rtf, "{\\rtf1 milk, bread}");
  EXPECT_TRUE(kept.showing);
  EXPECT_FALSE(kept.alarmActive);
  EXPECT_EQ(theirs_->readNote(note.recNo)->rtf, "{\\rtf1 milk, eggs}");

  // The same text typed in both is no conflict; neither is a text the
  // other program left as it was.
  const NoteRecord again = *mine_->readNote(note.recNo);
  ChangedElsewhere(*theirs_, note.recNo, [](NoteRecord& n) { n.rtf = "{\\rtf1 same}"; }, NoteField::Text);
  NoteRecord same = again;
  same.rtf = "{\\rtf1 same}";
  EXPECT_EQ(Store(*mine_, again, same, NoteField::Text).conflictRecNo, 0);
  EXPECT_EQ(theirs_->showingNotes().size(), 2);
}

TEST_F(SharedFolderTest, TheSameCaptionChangedInTwoProgramsKeepsBothCaptions) {
  const NoteRecord note = NewNote(*mine_);
  const NoteRecord asRead = *mine_->readNote(note.recNo);
  ChangedElsewhere(*theirs_, note.recNo, [](NoteRecord& n) { n.caption = "Theirs"; }, NoteField::Caption);
  NoteRecord mine = asRead;
  mine.caption = "Mine";
  const StoredNote stored = Store(*mine_, asRead, mine, NoteField::Caption);
  ASSERT_EQ(stored.result, StoreResult::Done);
  EXPECT_EQ(theirs_->readNote(note.recNo)->caption, "Mine");
  ASSERT_GT(stored.conflictRecNo, 0);
  EXPECT_EQ(theirs_->readNote(stored.conflictRecNo)->caption, "Theirs (conflict)");
}

TEST_F(SharedFolderTest, WhatTheUserTypedIntoANoteTrashedElsewhereIsKept) {
  const NoteRecord note = NewNote(*mine_);
  const NoteRecord asRead = *mine_->readNote(note.recNo);
  ASSERT_EQ(theirs_->trashNote(*theirs_->readNote(note.recNo)), StoreResult::Done);

  // A move alone is not worth a note of its own.
  NoteRecord moved = asRead;
  moved.geometry.translate(5, 5);
  EXPECT_EQ(Store(*mine_, asRead, moved, NoteField::Place).result, StoreResult::NoRecord);
  // Typing is.
  NoteRecord typed = asRead;
  typed.rtf = "{\\rtf1 typed meanwhile}";
  const StoredNote stored = Store(*mine_, asRead, typed, NoteField::Text);
  ASSERT_EQ(stored.result, StoreResult::Done);
  ASSERT_GT(stored.record.recNo, note.recNo);
  EXPECT_EQ(stored.record.rtf, "{\\rtf1 typed meanwhile}");
  EXPECT_EQ(stored.record.caption, ConflictCaption(asRead.caption));
  EXPECT_TRUE(stored.record.showing);
  EXPECT_EQ(theirs_->trash().RecordCount(), 1);  // the trashed note stays in the trash
}

TEST_F(SharedFolderTest, OthersChangesAreSeenAndATableReplacedUnderTheProgramIsOpenedAgain) {
  const NoteRecord note = NewNote(*mine_);
  mine_->lookForChanges();
  EXPECT_FALSE(mine_->lookForChanges());  // nothing since
  ChangedElsewhere(*theirs_, note.recNo, [](NoteRecord& n) { n.caption = "Seen"; }, NoteField::Caption);
  EXPECT_EQ(mine_->lookForChanges(), TableChanges(TableChange::Notes));
  EXPECT_FALSE(mine_->lookForChanges());
  ASSERT_TRUE(theirs_->shutDown({}));
  theirs_.reset();

  // A sync tool brings a new copy of the table and renames it over the
  // old one: here a copy changed by another program in a folder of its own.
  const QString other = folder() + "elsewhere/";
  ASSERT_TRUE(QDir().mkpath(other));
  for (const char* name : {"notes.dbf", "notes.dbt", "notes.mdx"})
    ASSERT_TRUE(QFile::copy(folder() + name, other + name)) << name;
  {
    XbNoteStore copy(other, clock_);
    QStringList failed;
    ASSERT_TRUE(copy.open(&failed));
    const NoteRecord there = *copy.readNote(note.recNo);
    NoteRecord changed = there;
    changed.caption = "From the other machine";
    ASSERT_EQ(copy.storeNote({changed, NoteField::Caption, there}).result, StoreResult::Done);
    NewNote(copy);
    ASSERT_TRUE(copy.shutDown({}));
  }
  for (const char* name : {"notes.dbt", "notes.mdx", "notes.dbf"})
    ASSERT_EQ(std::rename((other + name).toLocal8Bit().constData(), (folder() + name).toLocal8Bit().constData()), 0);

  EXPECT_TRUE(mine_->lookForChanges() & TableChange::Notes);
  EXPECT_EQ(mine_->readNote(note.recNo)->caption, "From the other machine");
  EXPECT_EQ(mine_->showingNotes().size(), 2);
  // The program writes into the table now in place, not the one it had.
  const NoteRecord base = *mine_->readNote(note.recNo);
  NoteRecord moved = base;
  moved.geometry.moveTopLeft(QPoint(7, 8));
  ASSERT_EQ(mine_->storeNote({moved, NoteField::Place, base}).result, StoreResult::Done);
  ASSERT_TRUE(mine_->shutDown({}));
  mine_.reset();
  auto next = OpenStore();
  EXPECT_EQ(next->readNote(note.recNo)->geometry.topLeft(), QPoint(7, 8));
  EXPECT_EQ(next->readNote(note.recNo)->caption, "From the other machine");
}

}  // namespace
}  // namespace qp
