// The search's text index over a real program folder, as the program keeps
// it for its whole run: prepared before any manager opens, following the
// program's own writes record by record, reading another program's
// changes (made by xbtool in a process of its own) with one raw pass that
// converts only what changed, and never matching a note on text its
// record no longer holds when the table is packed or copied under it.
// "Without a full re-walk" is observed through the index's counters.
#include <QDir>
#include <QFile>
#include <QTimer>
#include <filesystem>

#include "app/store/EngineUiHooks.h"
#include "app/store/NoteTextIndex.h"
#include "engine/dataset/ucommon.h"
#include "tests/app/manager_fixture.h"
#include "tests/support/python.h"
#include "tests/support/scratch.h"

namespace qp {
namespace {

class NoteTextIndexTest : public ManagerTablesTest {
 protected:
  NoteTextIndex& Index() { return store_->textIndex(); }
  // What the controller does while the program is idle.
  void PrepareWhileIdle() {
    for (int slice = 0; !store_->prepareSearch(3); ++slice) ASSERT_LT(slice, 10000);
  }
  // A manager as the program opens it: over the program's index.
  XbManagerStore& OpenManager() {
    manager_ = std::make_unique<XbManagerStore>(folder(), &Index());
    EXPECT_TRUE(manager_->open()) << manager_->lastError().toStdString();
    manager_->showPage(ManagerPage::AllNotes);
    return *manager_;
  }
  QStringList Found(const QString& query, ManagerPage page = ManagerPage::AllNotes) {
    manager_->showPage(page);
    manager_->setSearch(query);
    return Rows(page);
  }
  // The captions the page's grid shows.
  QStringList Rows(ManagerPage page = ManagerPage::AllNotes) {
    return Captions(page == ManagerPage::Trash ? manager_->trashModel() : manager_->notesModel());
  }
  // A copy of the notes table in copy/ without its first two notes, packed
  // there (xbtool packs only a table nobody else has open), plus `append`.
  std::string PackedCopy(const std::string& append = "") {
    const QString copy = folder() + "copy/";
    EXPECT_TRUE(QDir().mkpath(copy));
    for (const char* name : {"notes.dbf", "notes.dbt", "notes.mdx"}) EXPECT_TRUE(QFile::copy(folder() + name, copy + name));
    const std::string table = (copy + "notes.dbf").toStdString();
    for (const char* recNo : {"1", "2"}) Xbtool("delete " + table + " " + recNo);
    Xbtool("pack " + table);
    if (!append.empty()) Xbtool("append " + table + " " + append);
    return copy.toStdString();
  }
  // Runs xbtool as another program would, in a process of its own.
  void Xbtool(const std::string& arguments) {
    const std::string out =
        qptest::RunCapture(std::string(XBTOOL_PATH) + " --oem " + arguments + " >/dev/null 2>&1; echo $?");
    ASSERT_EQ(out, "0\n") << "xbtool " << arguments;
  }
  std::string InFolder(const char* name) const { return (folder() + name).toStdString(); }
};

TEST_F(NoteTextIndexTest, ASearchRightAfterTheManagerOpensUsesWhatTheProgramPrepared) {
  Note("Garage", Rtf("call about the {\\b tyres}"));
  Note("Groceries", Rtf("milk, eggs"));
  ASSERT_EQ(store_->trashNote(Note("Old list", Rtf("tyres for the bike"))), StoreResult::Done);
  PrepareWhileIdle();
  EXPECT_EQ(Index().counters().conversions, 3);
  const TextCounters prepared = Index().counters();
  OpenManager();
  EXPECT_EQ(Found("TYRES"), QStringList({"Garage"}));
  EXPECT_EQ(Found("tyres", ManagerPage::Trash), QStringList({"Old list"}));
  EXPECT_EQ(Found("eggs milk"), QStringList({"Groceries"}));
  // Nothing was read or converted for these searches.
  EXPECT_EQ(Index().counters().recordsRead, prepared.recordsRead);
  EXPECT_EQ(Index().counters().conversions, prepared.conversions);
  EXPECT_TRUE(store_->prepareSearch(3));
}

TEST_F(NoteTextIndexTest, NotesInAnyScriptRichOrLongAreFoundByTheirWords) {
  // Captions the tables' code page lacks are kept in the memo; the text in
  // RTF escapes, formatting and a note of some 100,000 characters.
  QByteArray minutes = "{\\rtf1\\ansi\\ansicpg1252 ";
  for (int i = 0; i < 4000; ++i) minutes += "item " + QByteArray::number(i) + " of the minutes\\par ";
  minutes += "signed {\\b\\i Zo\\u235?}\\par}";
  Note(QString::fromUtf8("Список"), Rtf("\\u1084?\\u1086?\\u1083?\\u1086?\\u1082?\\u1086?, bread"));
  Note(QString::fromUtf8("Café"), Rtf("cr\\'e8me {\\b br\\'fbl\\'e9e} and {\\i tea}"));
  Note("Minutes", minutes);
  Note(QString::fromUtf8("会議"), Rtf("\\u22577?\\u21578?\\u26360? due \\u8212? Friday"));
  PrepareWhileIdle();
  OpenManager();
  const struct {
    const char* query;
    QStringList found;
  } cases[] = {
      {"СПИСОК", {QString::fromUtf8("Список")}},
      {"молоко bread", {QString::fromUtf8("Список")}},
      {"creme brulee TEA", {QString::fromUtf8("Café")}},
      {"cafe", {QString::fromUtf8("Café")}},
      {"item 3999", {"Minutes"}},
      {"zoë minutes", {"Minutes"}},
      {"報告書", {QString::fromUtf8("会議")}},
      {"— friday", {QString::fromUtf8("会議")}},
      {"bread friday", {}},
      {"молоко creme", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(QString::fromUtf8(c.query)), c.found) << c.query;
}

TEST_F(NoteTextIndexTest, NothingIsReadWhileAnEngineCommandWaits) {
  Note("Garage", Rtf("tyres"));
  EngineUiHooks hooks(nullptr, nullptr);
  hooks.install();
  bool preparedInWait = true;
  QTimer::singleShot(0, [&] { preparedInWait = store_->prepareSearch(3); });
  xb::WaitPumping(50);  // as a lock wait pumps the program's timers
  EXPECT_FALSE(preparedInWait);
  EXPECT_EQ(Index().counters().recordsRead, 0);
  PrepareWhileIdle();
  EXPECT_EQ(Index().counters().conversions, 1);
}

TEST_F(NoteTextIndexTest, TheProgramsOwnWritesAreReadAgainRecordByRecord) {
  NoteRecord garage = Note("Garage", Rtf("tyres"));
  Note("Groceries", Rtf("milk"));
  PrepareWhileIdle();
  XbManagerStore& m = OpenManager();
  const struct Step {
    const char* what;
    std::function<void()> write;
    const char* query;
    ManagerPage page;
    QStringList found;
    qint64 conversions;
  } steps[] = {
      {"a note window stores new text",
       [&] {
         garage.rtf = Rtf("brakes");
         ASSERT_EQ(store_->updateNote(garage, Showing::Hidden), StoreResult::Done);
       },
       "brakes", ManagerPage::AllNotes, {"Garage"}, 1},
      {"its old words find it no more", [] {}, "tyres", ManagerPage::AllNotes, {}, 0},
      {"shown from the manager (no text changed)",
       [&] { ASSERT_EQ(m.setShowing(garage.recNo, true), StoreResult::Done); }, "brakes", ManagerPage::AllNotes,
       {"Garage"}, 0},
      {"a reminder fires (its firing date is written)",
       [&] {
         garage.alarmActive = true;
         garage.alarmType = 1;
         garage.alarmTime = QTime(9, 0);
         ASSERT_EQ(store_->updateNote(garage, Showing::Hidden), StoreResult::Done);
         ASSERT_TRUE(store_->checkReminders({}));
       },
       "brakes", ManagerPage::ActiveReminders, {"Garage"}, 0},
      {"sent to the trash: the same text, found there",
       [&] {
         ASSERT_EQ(m.sendToTrash(garage.recNo), StoreResult::Done);
         m.refresh();
       },
       "brakes", ManagerPage::Trash, {"Garage"}, 0},
      {"and no longer among the notes", [] {}, "brakes", ManagerPage::AllNotes, {}, 0},
      {"restored", [&] { ASSERT_EQ(m.restore(1), StoreResult::Done); }, "brakes", ManagerPage::AllNotes, {"Garage"}, 0},
      {"a new note from a template",
       [&] {
         NoteRecord made = NewNote(*store_);
         made.caption = "Bank";
         made.rtf = Rtf("statement");
         ASSERT_EQ(store_->updateNote(made, Showing::Hidden), StoreResult::Done);
       },
       "statement", ManagerPage::AllNotes, {"Bank"}, 1},
      {"trashed from its window", [&] { ASSERT_EQ(store_->trashNote(store_->readNote(2).value()), StoreResult::Done); },
       "milk", ManagerPage::Trash, {"Groceries"}, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const TextCounters before = Index().counters();
    step.write();
    // The manager reads its tables again when it is activated.
    m.refresh();
    EXPECT_EQ(Found(step.query, step.page), step.found);
    EXPECT_EQ(Index().counters().conversions - before.conversions, step.conversions);
    EXPECT_EQ(Index().counters().passes, before.passes) << "a pass over a whole table";
    EXPECT_LE(Index().counters().recordsRead - before.recordsRead, 4);
  }
  EXPECT_EQ(m.emptyTrash({}).deleted, 1);
  EXPECT_TRUE(Found("milk", ManagerPage::Trash).isEmpty());
  EXPECT_TRUE(store_->prepareSearch(3));
}

TEST_F(NoteTextIndexTest, AnotherProgramsChangesAreReadOnceAndOnlyTheChangedNotesConverted) {
  Note("Garage", Rtf("tyres"));
  Note("Groceries", Rtf("milk"));
  Note("Dentist", Rtf("Tuesday"));
  Note("Taxes", Rtf("forms"));
  PrepareWhileIdle();
  XbManagerStore& m = OpenManager();
  EXPECT_EQ(Found("milk"), QStringList({"Groceries"}));
  const TextCounters before = Index().counters();

  Xbtool("replace " + InFolder("notes.dbf") + " 2 DESC=Shopping");
  const std::string memo = InFolder("memo.rtf");
  QFile file(QString::fromStdString(memo));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Rtf("call the {\\i zebra} vet"));
  file.close();
  Xbtool("setmemo " + InFolder("notes.dbf") + " 3 MEMO " + memo);
  Xbtool("append " + InFolder("notes.dbf") + " DESC=Walrus SHOWING=N");
  Xbtool("delete " + InFolder("notes.dbf") + " 4");

  m.refresh();  // the manager is activated again
  const struct {
    const char* query;
    QStringList found;
  } cases[] = {
      {"shopping milk", {"Shopping"}}, {"groceries", {}}, {"zebra", {"Dentist"}},
      {"tuesday", {}},                 {"walrus", {"Walrus"}}, {"forms", {}},
      {"tyres", {"Garage"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.query), c.found) << c.query;
  // One pass over notes.dbf; the trash was not read. Converted: the
  // renamed note, the new memo and the appended note.
  EXPECT_EQ(Index().counters().passes - before.passes, 1);
  EXPECT_EQ(Index().counters().conversions - before.conversions, 3);
  EXPECT_EQ(Index().counters().recordsRead - before.recordsRead, 5);
}

TEST_F(NoteTextIndexTest, ASearchTypedBeforeTheChangesAreConvertedIsCorrectedAfterwards) {
  for (const char* caption : {"one", "two", "three"}) Note(caption, Rtf("old"));
  PrepareWhileIdle();
  XbManagerStore& m = OpenManager();
  EXPECT_EQ(Found("old"), QStringList({"one", "two", "three"}));
  auto other = OtherProgramNotes(folder());
  for (int recNo : {1, 3}) {
    other->Go(recNo);
    other->Edit();
    other->FieldByName("MEMO")->SetAsString(Rtf("new").toStdString());
    ASSERT_TRUE(other->RLock());
    other->ReplaceRec();
    other->UnLock();
  }
  // No time left to convert: the answer leaves the changed notes out, and
  // never shows them for the words they no longer hold.
  m.setSearchConvertMs(0);
  EXPECT_TRUE(Found("new").isEmpty());
  EXPECT_EQ(Found("old"), QStringList({"two"}));
  m.setSearch("new");
  // The manager's idle slices convert them and correct the rows.
  bool corrected = false;
  for (SearchSlice slice; !slice.done || !corrected;) {
    slice = m.prepareSearch(3);
    corrected = corrected || slice.resultsChanged;
    ASSERT_TRUE(!slice.done || corrected) << "done without correcting the rows";
  }
  EXPECT_EQ(Rows(), QStringList({"one", "three"}));
}

TEST_F(NoteTextIndexTest, ANoteMadeWhileAPassIsUnderWayIsKept) {
  // More notes than one read of a pass takes, so the pass spans slices.
  for (int n = 1; n <= 200; ++n) Note(QStringLiteral("note %1").arg(n), Rtf("plain"));
  PrepareWhileIdle();
  auto other = OtherProgramNotes(folder());
  other->Go(1);
  other->PutField("DESC", "changed elsewhere");
  ASSERT_TRUE(other->RLock());
  other->ReplaceRec();
  other->UnLock();
  const qint64 passes = Index().counters().passes;
  EXPECT_FALSE(store_->prepareSearch(0));
  ASSERT_EQ(Index().counters().passes, passes + 1) << "a pass begun";
  Note("made meanwhile", Rtf("late"));
  PrepareWhileIdle();
  OpenManager();
  EXPECT_EQ(Found("late"), QStringList({"made meanwhile"}));
  EXPECT_EQ(Found("elsewhere"), QStringList({"changed elsewhere"}));
  EXPECT_EQ(Index().counters().passes, passes + 1);
}

TEST_F(NoteTextIndexTest, ADamagedMemoIsSearchedByItsCaptionAndReported) {
  Note("Garage", Rtf("tyres"));
  Note("Groceries", Rtf("milk"));
  PrepareWhileIdle();
  // Another program leaves record 2 naming a memo block past the end of
  // the memo file.
  std::vector<uint8_t> bytes = qptest::ReadBytes(InFolder("notes.dbf"));
  const size_t header = bytes[8] | bytes[9] << 8, length = bytes[10] | bytes[11] << 8;
  size_t offset = 1;
  for (size_t at = 32; std::string(reinterpret_cast<const char*>(&bytes[at])) != "MEMO"; at += 32) offset += bytes[at + 16];
  const std::string block = "    999999";
  std::copy(block.begin(), block.end(), bytes.begin() + header + length + offset);
  qptest::WriteBytes(InFolder("notes.dbf"), bytes);
  XbManagerStore& m = OpenManager();
  EXPECT_EQ(Found("groceries"), QStringList({"Groceries"}));
  EXPECT_TRUE(Found("milk").isEmpty());
  EXPECT_EQ(Found("tyres"), QStringList({"Garage"}));
  EXPECT_TRUE(m.lastError().contains("could not be read")) << m.lastError().toStdString();
  EXPECT_TRUE(m.lastError().contains("Record # 2")) << m.lastError().toStdString();
}

TEST_F(NoteTextIndexTest, ATablePackedAndCopiedOverTheOneInUseGivesNoWrongMatches) {
  for (const char* caption : {"Apple", "Banana", "Cherry", "Damson"}) Note(caption, Rtf(caption + QByteArray(" pie")));
  PrepareWhileIdle();
  XbManagerStore& m = OpenManager();
  EXPECT_EQ(Found("pie").size(), 4);
  const std::string copy = PackedCopy();
  const TextCounters before = Index().counters();
  // Copied over the table in place, as a backup is put back: Cherry and
  // Damson are now records 1 and 2.
  namespace fs = std::filesystem;
  for (const char* name : {"notes.dbf", "notes.dbt"})
    fs::copy_file(copy + name, InFolder(name), fs::copy_options::overwrite_existing);
  m.refresh();
  EXPECT_EQ(Found("pie"), QStringList({"Cherry", "Damson"}));
  EXPECT_EQ(Found("cherry"), QStringList({"Cherry"}));
  EXPECT_TRUE(Found("apple").isEmpty());
  // Every note kept its text: nothing was converted again.
  EXPECT_EQ(Index().counters().conversions, before.conversions);
  EXPECT_EQ(Index().counters().passes - before.passes, 1);
}

TEST_F(NoteTextIndexTest, ATableRenamedOverTheOneInUseIsTheOneSearched) {
  for (const char* caption : {"Apple", "Banana", "Cherry", "Damson"}) Note(caption, Rtf(caption + QByteArray(" pie")));
  PrepareWhileIdle();
  const std::string copy = PackedCopy("DESC=Fig SHOWING=N");
  // A new file in the table's place: the program's open files still show
  // the old one, a manager opened now shows the new one, and so does the
  // index, which opens its files afresh for every pass.
  for (const char* name : {"notes.dbf", "notes.dbt", "notes.mdx"}) std::filesystem::rename(copy + name, InFolder(name));
  OpenManager();
  EXPECT_EQ(Found("pie"), QStringList({"Cherry", "Damson"}));
  EXPECT_EQ(Found("fig"), QStringList({"Fig"}));
  EXPECT_TRUE(Found("banana").isEmpty());
}

}  // namespace
}  // namespace qp
