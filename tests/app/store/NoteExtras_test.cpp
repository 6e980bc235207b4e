// Text the tables' code page cannot hold: the program's group in the memo
// on its own, then captions, template names, font names and texts in
// several scripts through the store, a fresh store, the manager's grid,
// its search and the export, read by dbfread as well; and what happens
// when another program changes the field or the memo after the program.
#include "app/store/NoteExtras.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include "app/model/NoteExport.h"
#include "app/store/RtfPlainText.h"
#include "engine/dataset/ucommon.h"
#include "richtext/RtfWriter.h"
#include "tests/app/manager_fixture.h"
#include "tests/support/python.h"

namespace qp {
namespace {

QByteArray RtfOf(const QString& text) {
  QTextDocument document;
  document.setPlainText(text);
  return RtfWriter::write(document);
}

TEST(NoteExtras, TheGroupKeepsEveryCharacterAndLeavesTheTextAsItWas) {
  const QByteArray text = "{\\rtf1\\ansi plain \\{\\\\*\\\\quillpad not a group\\}\\par}";
  const struct {
    const char* name;
    NoteExtras extras;
  } cases[] = {
      {"Cyrillic and a font", {QString::fromUtf8("Список покупок"), QString::fromUtf8("文泉驿正黑"), 0}},
      {"braces, backslashes, controls", {QString::fromUtf8("a{b}c\\d\te\nf ?"), {}, 0}},
      {"emoji sequences", {QString::fromUtf8("👨‍👩‍👧 🇩🇪 🎉"), {}, 0}},
      {"leading and trailing blanks", {QString::fromUtf8("  Ωμέγα  "), {}, 0}},
      {"a zoom alone", {{}, {}, -3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QByteArray memo = WithNoteExtras(text, c.extras);
    EXPECT_TRUE(memo.startsWith(text.left(text.size() - 1)));
    for (const char ch : memo) EXPECT_LT(static_cast<unsigned char>(ch), 0x80);  // RTF stays 7-bit
    const NoteExtras back = TakeNoteExtras(memo);
    EXPECT_EQ(back.caption, c.extras.caption);
    EXPECT_EQ(back.fontName, c.extras.fontName);
    EXPECT_EQ(back.zoom, c.extras.zoom);
    EXPECT_EQ(memo, text);
    // Readers that skip "\*" groups read the text only.
    EXPECT_EQ(RtfPlainText(WithNoteExtras(text, c.extras)), RtfPlainText(text));
  }
  // Nothing to keep: the memo is left exactly as given, RTF or not.
  EXPECT_EQ(WithNoteExtras(text, {}), text);
  EXPECT_EQ(WithNoteExtras("plain text memo", {QStringLiteral("x"), {}, 0}), "plain text memo");
  // An empty text becomes an empty document that holds the group.
  QByteArray empty = WithNoteExtras({}, {QString::fromUtf8("Ж"), {}, 0});
  EXPECT_EQ(TakeNoteExtras(empty).caption, QString::fromUtf8("Ж"));
  // A memo written as text that only looks like the group keeps it.
  QByteArray unchanged = text;
  EXPECT_TRUE(TakeNoteExtras(unchanged).isEmpty());
  EXPECT_EQ(unchanged, text);
}

TEST(NoteExtras, AKeptTextCountsOnlyWhileTheFieldHoldsWhatWritingItGave) {
  const QString russian = QString::fromUtf8("Привет");
  EXPECT_EQ(ChooseFieldText("??????", russian, true), russian);
  EXPECT_EQ(ChooseFieldText("Changed", russian, true), "Changed");
  EXPECT_EQ(ChooseFieldText("Plain", {}, true), "Plain");
  // "č" is written as the nearest letter, "€" as Windows-1252's byte, which
  // OEM 437 has no place for.
  EXPECT_EQ(ChooseFieldText("Capek", QString::fromUtf8("Čapek"), true), QString::fromUtf8("Čapek"));
  EXPECT_EQ(TextToKeep(QString::fromUtf8("5 €"), true), QString::fromUtf8("5 €"));
  EXPECT_EQ(TextToKeep(QString::fromUtf8("5 €"), false), QString());
  EXPECT_EQ(TextToKeep(QString::fromUtf8("Café Müller"), true), QString());
  // "×" is Windows-1252's, not OEM 437's: an OEM table writes "x".
  EXPECT_EQ(TextToKeep(QString::fromUtf8("2 × 3"), true), QString::fromUtf8("2 × 3"));
}

TEST(NoteExtras, AFieldTakesWholeCharactersUpToItsWidth) {
  const struct {
    const char* name;
    QString text;
    int width;
    QString expected;
  } cases[] = {
      {"short", "abc", 5, "abc"},
      {"cut", "abcdef", 4, "abcd"},
      {"a surrogate pair counts once", QString::fromUtf8("ab😀cd"), 4, QString::fromUtf8("ab😀c")},
      {"never half a pair", QString::fromUtf8("abc😀"), 3, "abc"},
      {"a letter keeps its accent", QString::fromUtf8("abe\u0301"), 3, "ab"},
      {"an emoji sequence stays whole", QString::fromUtf8("a👨‍👩‍👧"), 3, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FitToField(c.text, c.width), c.expected);
  }
}

struct Script {
  const char* name;
  QString caption;
  QString templateName;
  QString fontName;
  QString text;
  QString searchWord;  // a word of the text
};

const std::vector<Script>& Scripts() {
  static const std::vector<Script> scripts = {
      {"Russian", QString::fromUtf8("Список покупок"), QString::fromUtf8("Встреча"), QString::fromUtf8("Шрифт"),
       QString::fromUtf8("Купить молоко и хлеб"), QString::fromUtf8("молоко")},
      {"Greek", QString::fromUtf8("Σημειώσεις συνάντησης"), QString::fromUtf8("Ημερολόγιο"), "DejaVu Sans",
       QString::fromUtf8("Αγορά γάλακτος"), QString::fromUtf8("γάλακτος")},
      {"Chinese", QString::fromUtf8("购物清单"), QString::fromUtf8("会议记录"), QString::fromUtf8("文泉驿正黑"),
       QString::fromUtf8("买 牛奶 和 面包"), QString::fromUtf8("牛奶")},
      {"Arabic", QString::fromUtf8("قائمة التسوق"), QString::fromUtf8("ملاحظات الاجتماع"), "Noto Naskh Arabic",
       QString::fromUtf8("شراء الحليب والخبز"), QString::fromUtf8("الحليب")},
      {"emoji", QString::fromUtf8("Party 🎉 plans 👨‍👩‍👧"), QString::fromUtf8("Ideas 💡"), "Noto Color Emoji",
       QString::fromUtf8("Bring 🎂 and 🍕"), QString::fromUtf8("🍕")},
  };
  return scripts;
}

class NoteExtrasStoreTest : public ManagerTablesTest {
 protected:
  static QString PlainOf(const QByteArray& rtf) { return RtfPlainText(rtf); }
  // Runs xbtool as another program would, in a process of its own.
  static void Xbtool(const std::string& arguments) {
    const std::string out =
        qptest::RunCapture(std::string(XBTOOL_PATH) + " --oem " + arguments + " >/dev/null 2>&1; echo $?");
    ASSERT_EQ(out, "0\n") << "xbtool " << arguments;
  }
};

TEST_F(NoteExtrasStoreTest, EveryScriptComesBackExactlyThroughStoreSearchAndExport) {
  std::vector<int> recNos;
  for (size_t i = 0; i < Scripts().size(); ++i) {
    const Script& s = Scripts()[i];
    NoteRecord note = store_->newNoteFromTemplate(1, 0, QSize(1000, 800), nullptr);
    note.caption = s.caption;
    note.capFontName = s.fontName;
    note.rtf = RtfOf(s.text);
    ASSERT_EQ(store_->updateNote(note, Showing::Hidden), StoreResult::Done) << s.name;
    recNos.push_back(note.recNo);
    TemplateContent content = *store_->readTemplate(int(i) + 5);
    content.name = s.templateName;
    content.fontName = s.fontName;
    content.rtf = i % 2 ? RtfOf(s.text) : QByteArray();  // with and without a text of its own
    ASSERT_EQ(store_->updateTemplate(int(i) + 5, content), StoreResult::Done) << s.name;
  }
  // A fresh store over the same files, after a clean stop.
  ASSERT_TRUE(store_->shutDown({}));
  store_.reset();
  xb::CloseAll();
  store_ = OpenStore();
  const QList<TemplateEntry> templates = store_->templates();
  // The tray's Notes menu lists them by their captions as typed.
  QStringList titles;
  for (const NoteListEntry& entry : store_->noteList(100)) titles << entry.title;
  for (const Script& s : Scripts()) EXPECT_TRUE(titles.contains(s.caption)) << titles.join(" | ").toStdString();
  for (size_t i = 0; i < Scripts().size(); ++i) {
    const Script& s = Scripts()[i];
    SCOPED_TRACE(s.name);
    const std::optional<NoteRecord> note = store_->readNote(recNos[i]);
    ASSERT_TRUE(note);
    EXPECT_EQ(note->caption, s.caption);
    EXPECT_EQ(note->capFontName, s.fontName);
    EXPECT_EQ(PlainOf(note->rtf), s.text);
    EXPECT_EQ(note->rtf, RtfOf(s.text));  // the window gets its text without the group
    EXPECT_EQ(templates[int(i) + 4].name, s.templateName);
    EXPECT_TRUE(templates[int(i) + 4].inUse);
    const std::optional<TemplateContent> content = store_->readTemplate(int(i) + 5);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->name, s.templateName);
    EXPECT_EQ(content->fontName, s.fontName);
  }

  // The manager's grid and search.
  manager_ = std::make_unique<XbManagerStore>(folder());
  ASSERT_TRUE(manager_->open()) << manager_->lastError().toStdString();
  manager_->showPage(ManagerPage::AllNotes);
  const QStringList rows = Captions(manager_->notesModel());
  for (const Script& s : Scripts()) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(rows.contains(s.caption)) << rows.join(" | ").toStdString();
    for (const QString& query : {s.caption.section(' ', 0, 0), s.searchWord}) {
      manager_->setSearch(query);
      EXPECT_EQ(Captions(manager_->notesModel()), QStringList{s.caption}) << query.toStdString();
    }
  }
  manager_->setSearch({});

  // The export: a file named after each caption, holding its text.
  const QList<ExportNote> notes = manager_->notesForExport({recNos.begin(), recNos.end()});
  ASSERT_EQ(notes.size(), qsizetype(Scripts().size()));
  const QString out = folder() + "export";
  ASSERT_TRUE(ExportNotes(notes, out, ExportFormat::Text).ok());
  ASSERT_TRUE(ExportNotes(notes, out, ExportFormat::Html).ok());
  for (const Script& s : Scripts()) {
    SCOPED_TRACE(s.name);
    QFile text(out + '/' + SafeFileName(s.caption) + ".txt");
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << text.fileName().toStdString();
    EXPECT_EQ(QString::fromUtf8(text.readAll()), s.text + '\n');
    QFile html(out + '/' + SafeFileName(s.caption) + ".html");
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains("<title>" + s.caption.toHtmlEscaped() + "</title>"));
  }

  // A note made from a template starts with its font.
  for (size_t i = 0; i < Scripts().size(); ++i)
    EXPECT_EQ(store_->newNoteFromTemplate(int(i) + 5, 0, QSize(1000, 800), nullptr).capFontName, Scripts()[i].fontName);

  // Another dBASE reader takes the same tables, fields and memos, without
  // an error; the fields hold the nearest code-page text.
  manager_.reset();
  store_.reset();
  xb::CloseAll();
  if (qptest::PythonWithDbf().empty()) GTEST_SKIP() << "no python3 with dbfread";
  const std::string script = folder().toStdString() + "read.py";
  QFile py(QString::fromStdString(script));
  ASSERT_TRUE(py.open(QIODevice::WriteOnly));
  py.write("import dbfread, sys\n"
           "for name in sys.argv[1:]:\n"
           "    for r in dbfread.DBF(name, encoding='cp437'):\n"
           "        print(repr(r['DESC'].strip()), repr(r['CAPFONTNAM'].strip()), len(r['MEMO'] or ''))\n"
           "print('read')\n");
  py.close();
  const std::string read = qptest::RunCapture(qptest::PythonWithDbf() + " " + script + " " + folder().toStdString() +
                                              "notes.dbf " + folder().toStdString() + "defaults.dbf 2>&1");
  EXPECT_NE(read.find("'????' '?????' "), std::string::npos) << read;       // the Chinese note and its font
  EXPECT_NE(read.find("'?????? ???????'"), std::string::npos) << read;      // Russian
  EXPECT_NE(read.find("'Party ? plans ?????'"), std::string::npos) << read;  // one byte a code point
  EXPECT_TRUE(read.ends_with("read\n")) << read;
}

TEST_F(NoteExtrasStoreTest, TextThatFitsIsStoredExactlyAsBefore) {
  NoteRecord note = NewNote(*store_);
  note.caption = QString::fromUtf8("Café Müller ½");
  note.capFontName = "DejaVu Sans";
  note.rtf = Rtf("body");
  ASSERT_EQ(store_->updateNote(note, Showing::Hidden), StoreResult::Done);
  xb::TXbDbf& notes = store_->notes();
  notes.Go(note.recNo);
  EXPECT_EQ(notes.FieldByName("MEMO")->AsString(), note.rtf.toStdString());
  EXPECT_EQ(Trimmed(notes.GetField("DESC")), "Caf\xe9 M\xfcller \xbd");
}

TEST_F(NoteExtrasStoreTest, AnotherProgramsChangeOfTheFieldWinsOverTheKeptText) {
  const QString typed = QString::fromUtf8("Заметка");
  NoteRecord note = NewNote(*store_);
  note.caption = typed;
  note.rtf = Rtf("body");
  ASSERT_EQ(store_->updateNote(note, Showing::Hidden), StoreResult::Done);
  // Another program, in a process of its own, writes DESC and leaves the
  // memo alone.
  const std::string table = (folder() + "notes.dbf").toStdString();
  const std::string recNo = std::to_string(note.recNo);
  Xbtool("replace " + table + " " + recNo + " DESC='Renamed elsewhere'");
  EXPECT_EQ(store_->readNote(note.recNo)->caption, "Renamed elsewhere");
  // The text the program wrote there leaves the kept one in force.
  Xbtool("replace " + table + " " + recNo + " DESC='???????'");
  EXPECT_EQ(store_->readNote(note.recNo)->caption, typed);
  // A program that rewrites the memo without the group leaves the field's text.
  QFile memo(folder() + "memo.rtf");
  ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
  memo.write(Rtf("rewritten"));
  memo.close();
  Xbtool("setmemo " + table + " " + recNo + " MEMO " + memo.fileName().toStdString());
  EXPECT_EQ(store_->readNote(note.recNo)->caption, "???????");
  // The program's next store of a caption that fits drops what was kept.
  note = *store_->readNote(note.recNo);
  note.caption = "Plain again";
  ASSERT_EQ(store_->updateNote(note, Showing::Hidden), StoreResult::Done);
  store_->notes().Go(note.recNo);
  EXPECT_EQ(store_->notes().FieldByName("MEMO")->AsString(), Rtf("rewritten").toStdString());
}

TEST_F(NoteExtrasStoreTest, AStoreOfSomeFieldsKeepsWhatTheMemoHoldsForTheOthers) {
  const QString typed = QString::fromUtf8("Заметка");
  NoteRecord note = NewNote(*store_);
  note.caption = typed;
  note.rtf = Rtf("mine");
  ASSERT_EQ(store_->updateNote(note, Showing::Hidden), StoreResult::Done);
  const std::string table = (folder() + "notes.dbf").toStdString();
  const std::string recNo = std::to_string(note.recNo);
  QFile memo(folder() + "memo.rtf");
  const auto otherWritesText = [&](const QByteArray& rtf) {
    ASSERT_TRUE(memo.open(QIODevice::WriteOnly));
    memo.write(rtf);
    memo.close();
    Xbtool("setmemo " + table + " " + recNo + " MEMO " + memo.fileName().toStdString());
  };
  const QString font = QString::fromUtf8("Шрифт");
  const struct {
    const char* name;
    NoteFields fields;  // what this program writes
    QString caption;    // what the record then holds
    QString fontName;
    QByteArray rtf;
    int zoom;
  } cases[] = {
      // Another program wrote the text (without the group); a caption
      // written alone keeps that text and keeps itself beside it.
      {"caption", NoteField::Caption, QString::fromUtf8("Новая"), "", Rtf("theirs"), 0},
      // A text written alone keeps the caption the memo held for DESC.
      {"text", NoteField::Text, QString::fromUtf8("Новая"), "", Rtf("mine again"), 0},
      {"zoom and font", NoteField::Zoom | NoteField::CapFontName, QString::fromUtf8("Новая"), font,
       Rtf("mine again"), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fields.testFlag(NoteField::Caption)) otherWritesText(Rtf("theirs"));
    NoteRecord window = *store_->readNote(note.recNo);
    window.caption = c.caption;
    window.rtf = c.rtf;
    window.capFontName = font;
    window.zoom = c.zoom;
    if (c.fields.testFlag(NoteField::Caption)) window.rtf = Rtf("stale window text");
    ASSERT_EQ(store_->storeNote({window, c.fields, std::nullopt}).result, StoreResult::Done);
    const NoteRecord stored = *store_->readNote(note.recNo);
    EXPECT_EQ(stored.caption, c.caption);
    EXPECT_EQ(stored.rtf, c.rtf);
    EXPECT_EQ(stored.capFontName, c.fontName.isEmpty() ? note.capFontName : c.fontName);
    EXPECT_EQ(stored.zoom, c.zoom);
  }
}

TEST_F(NoteExtrasStoreTest, TrashAndRestoreKeepTheTypedCaption) {
  const QString typed = QString::fromUtf8("Ελληνικά 🎉");
  NoteRecord note = NewNote(*store_);
  note.caption = typed;
  note.rtf = Rtf("body");
  ASSERT_EQ(store_->updateNote(note, Showing::Hidden), StoreResult::Done);
  ASSERT_EQ(store_->trashNote(note), StoreResult::Done);
  manager_ = std::make_unique<XbManagerStore>(folder());
  ASSERT_TRUE(manager_->open());
  manager_->showPage(ManagerPage::Trash);
  EXPECT_EQ(Captions(manager_->trashModel()), QStringList{typed});
  ASSERT_EQ(manager_->restore(1), StoreResult::Done);
  manager_->showPage(ManagerPage::AllNotes);
  EXPECT_EQ(Captions(manager_->notesModel()), QStringList{typed});
}

}  // namespace
}  // namespace qp
