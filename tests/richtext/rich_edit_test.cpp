// The rich-text control as the note windows, alarm window and dialogs use
// it: streams, search and replace, toggles, links, read-only mode, the
// clipboard, the editor dialog, printing and the context menu.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextList>
#include <QTimer>
#include <QAbstractTextDocumentLayout>
#include <QWheelEvent>
#include <QToolBar>
#include <QtTest/QTest>

#include "RichTextTestUtil.h"
#include "richtext/ReadableColors.h"
#include "richtext/RichEdit.h"
#include "richtext/RichEditActions.h"
#include "richtext/RichEditDialog.h"
#include "richtext/ParagraphDialog.h"

namespace qp {
namespace {

using testing::formatOf;

// A one-paragraph note in the colour table's first entry, red: "bold red" is bold and red, the
// rest is plain 10 pt (\fs20 counts half-points). Tests below find runs of it by their words, and
// look for "\\fs20 Hello" in saved output.
const QByteArray kNote =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;}"
    "\\pard\\f0\\fs20 Hello \\b\\cf1 bold red\\b0\\cf0  world\\par}";

// Collects what QDesktopServices hands to the handler for http, https and
// mailto, so no browser starts during tests.
class UrlSink : public QObject {
  Q_OBJECT
 public:
  // Routes http, https and mailto links to the open slot by its name, so a click on a link adds to
  // opened and nothing leaves the process.
  UrlSink() {
    for (const char* scheme : {"http", "https", "mailto"})
      QDesktopServices::setUrlHandler(scheme, this, "open");
  }
  // Gives the three schemes back to the desktop's own handlers, so a later test is not still
  // sending its links into a destroyed sink.
  ~UrlSink() override {
    for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(scheme);
  }
  // Every URL handed over, in the order the clicks came.
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened.append(url); }
};

// A shown editor with a known size, so clicks land where the text is.
struct ShownEdit {
  // The fixed 400 by 200 size and waiting until the window is exposed make cursorRect give real
  // screen positions for clicks.
  ShownEdit() {
    edit.resize(400, 200);
    edit.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&edit));
  }
  // Two pixels right of the caret's centre falls inside the character that starts at position, not
  // on the boundary before it, so a click lands on that character.
  QPoint pointOf(int position) {
    QTextCursor c(edit.document());
    c.setPosition(position);
    return edit.cursorRect(c).center() + QPoint(2, 0);
  }
  void clickAt(int position) { QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, pointOf(position)); }
  RichEdit edit;
};

// Loads kNote, saves it, and loads the saved bytes into a second control, which must show the same
// text, bold and red.
TEST(RichEdit, LoadsAndSavesRtfThroughAStream) {
  RichEdit a;
  QBuffer in;
  in.setData(kNote);
  in.open(QIODevice::ReadOnly);
  ASSERT_TRUE(a.loadFromStream(in));
  EXPECT_EQ(a.toPlainText(), "Hello bold red world");
  EXPECT_FALSE(a.document()->isUndoAvailable());  // loading is not an edit

  QBuffer out;
  out.open(QIODevice::WriteOnly);
  ASSERT_TRUE(a.saveToStream(out));
  EXPECT_TRUE(out.data().startsWith("{\\rtf1\\ansi\\ansicpg1252"));

  RichEdit b;
  // Reopening the buffer read-only puts its position back at the start, so b reads everything a
  // wrote.
  out.close();
  out.open(QIODevice::ReadOnly);
  ASSERT_TRUE(b.loadFromStream(out));
  EXPECT_EQ(b.toPlainText(), a.toPlainText());
  EXPECT_EQ(formatOf(*b.document(), "bold").fontWeight(), QFont::Bold);
  EXPECT_EQ(formatOf(*b.document(), "red").foreground().color(), QColor(Qt::red));
}

// Bytes without an RTF header are taken as plain text: first bytes that are not valid UTF-8 and
// must come out as the ANSI text expected, then valid UTF-8 with a line break, then nothing at
// all.
TEST(RichEdit, StreamThatIsNotRtfLoadsAsPlainText) {
  RichEdit edit;
  edit.setRtf(QByteArray("caf\xe9 in ANSI"));
  EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("café in ANSI"));
  edit.setRtf(QString::fromUtf8("naïve UTF-8\nline two").toUtf8());
  EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("naïve UTF-8\nline two"));
  edit.setRtf(QByteArray());
  EXPECT_TRUE(edit.document()->isEmpty());
}

// In "Today <date> is <DATE>, again <DATE>" the lower-case tag is at 6 and the upper-case ones at
// 16 and 30. A search from 17 skips the first one and finds 30. With an end of 20 the match at 16
// would run to 22, so nothing is found.
TEST(RichEdit, FindTextIsCaseSensitiveAndHonoursTheRange) {
  RichEdit edit;
  edit.setPlainText("Today <date> is <DATE>, again <DATE>");
  EXPECT_EQ(edit.findText("<DATE>"), 16);
  EXPECT_EQ(edit.findText("<date>"), 6);
  EXPECT_EQ(edit.findText("<DATE>", 17), 30);
  EXPECT_EQ(edit.findText("<DATE>", 0, 20), -1);  // the match would end past 20
  EXPECT_EQ(edit.findText("<Date>"), -1);
  EXPECT_EQ(edit.findText(""), -1);
}

// "bold" sits at 6; the word that replaces it takes that run's bold, and one undo restores the old
// word.
TEST(RichEdit, ReplacingTheSelectionKeepsTheRestAndIsUndoable) {
  RichEdit edit;
  edit.setRtf(kNote);
  const int at = edit.findText("bold");
  edit.select(at, 4);
  EXPECT_EQ(edit.textCursor().selectedText(), "bold");
  edit.replaceSelection("strong");
  EXPECT_EQ(edit.toPlainText(), "Hello strong red world");
  EXPECT_EQ(formatOf(*edit.document(), "strong").fontWeight(), QFont::Bold);
  edit.undo();
  EXPECT_EQ(edit.toPlainText(), "Hello bold red world");
}

// Case-sensitive, so the capital X at 10 is never matched. The third search wraps from the end
// back to 2, and replaceAll reports both of its replacements yet leaves a single undo step.
TEST(RichEdit, FindNextWrapsAndReplaceAllIsOneUndoStep) {
  RichEdit edit;
  edit.setPlainText("a x b x c X");
  EXPECT_TRUE(edit.findNext("x", QTextDocument::FindCaseSensitively));
  EXPECT_EQ(edit.textCursor().selectionStart(), 2);
  EXPECT_TRUE(edit.findNext("x", QTextDocument::FindCaseSensitively));
  EXPECT_EQ(edit.textCursor().selectionStart(), 6);
  EXPECT_TRUE(edit.findNext("x", QTextDocument::FindCaseSensitively));
  EXPECT_EQ(edit.textCursor().selectionStart(), 2);
  EXPECT_EQ(edit.replaceAll("x", "yy", QTextDocument::FindCaseSensitively), 2);
  EXPECT_EQ(edit.toPlainText(), "a yy b yy c X");
  edit.undo();
  EXPECT_EQ(edit.toPlainText(), "a x b x c X");
}

// Pairs a toggle with the query that reads its state back, so one set of tests covers bold, italic
// and underline.
struct ToggleCase {
  const char* name;
  void (RichEdit::*toggle)();
  bool (RichEdit::*state)() const;
};

// Lets gtest name a failing case by its name rather than dump the struct's bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class RichEditToggles : public ::testing::TestWithParam<ToggleCase> {};

// In "one two three" only "two" (4..6) gets the property first. Then "one two" is mixed and reads
// false, a toggle sets it on all seven, and the whole line is mixed again. "e t" (2..4) is
// uniform, so the toggle takes it away there, while "o" at 0 keeps it.
TEST_P(RichEditToggles, AppliesToAMixedSelectionThenRemovesFromAUniformOne) {
  const ToggleCase& c = GetParam();
  RichEdit edit;
  edit.setPlainText("one two three");
  edit.select(4, 3);
  (edit.*c.toggle)();
  edit.select(0, 7);  // "one " plain, "two" set: mixed
  EXPECT_FALSE((edit.*c.state)());
  (edit.*c.toggle)();
  EXPECT_TRUE((edit.*c.state)());
  edit.select(0, 13);
  EXPECT_FALSE((edit.*c.state)());
  edit.select(2, 3);
  EXPECT_TRUE((edit.*c.state)());
  (edit.*c.toggle)();
  EXPECT_FALSE((edit.*c.state)());
  edit.select(0, 1);
  EXPECT_TRUE((edit.*c.state)()) << "the rest keeps the property";
}

// With no selection the toggle changes only the format for what is typed at the caret, so "cd"
// gets it and "ab" stays as it was.
TEST_P(RichEditToggles, WithoutSelectionAppliesToWhatIsTypedNext) {
  const ToggleCase& c = GetParam();
  RichEdit edit;
  edit.setPlainText("ab");
  edit.moveCursor(QTextCursor::End);
  (edit.*c.toggle)();
  QTest::keyClicks(&edit, "cd");
  EXPECT_EQ(edit.toPlainText(), "abcd");
  edit.select(2, 2);
  EXPECT_TRUE((edit.*c.state)());
  edit.select(0, 2);
  EXPECT_FALSE((edit.*c.state)());
}

// The toggle is its own undo step: one undo takes the whole text back to plain.
TEST_P(RichEditToggles, UndoRevertsTheToggle) {
  const ToggleCase& c = GetParam();
  RichEdit edit;
  edit.setPlainText("text");
  edit.selectAll();
  (edit.*c.toggle)();
  EXPECT_TRUE((edit.*c.state)());
  edit.undo();
  edit.selectAll();
  EXPECT_FALSE((edit.*c.state)());
}

// The third argument turns each case's name into the test name's suffix, such as Bold.
INSTANTIATE_TEST_SUITE_P(
    Formatting, RichEditToggles,
    ::testing::Values(ToggleCase{"Bold", &RichEdit::toggleBold, &RichEdit::selectionIsBold},
                      ToggleCase{"Italic", &RichEdit::toggleItalic, &RichEdit::selectionIsItalic},
                      ToggleCase{"Underline", &RichEdit::toggleUnderline,
                                 &RichEdit::selectionIsUnderlined}),
    [](const auto& info) { return std::string(info.param.name); });

// The selection from 2 to 7 touches the blocks "one" and "two", so both join one list and "three"
// stays outside it. Saving and reloading keeps the list as discs. A second toggle on the same
// selection removes it and leaves no indent behind.
TEST(RichEdit, BulletToggleListsTheSelectedParagraphsAndSurvivesSaving) {
  RichEdit edit;
  edit.setPlainText("one\ntwo\nthree");
  edit.select(2, 5);  // from "one" into "two"
  edit.toggleBullet();
  EXPECT_TRUE(edit.selectionIsBulleted());
  const QTextDocument& d = *edit.document();
  ASSERT_NE(testing::blockWith(d, "one").textList(), nullptr);
  EXPECT_EQ(testing::blockWith(d, "two").textList(), testing::blockWith(d, "one").textList());
  EXPECT_EQ(testing::blockWith(d, "three").textList(), nullptr);

  RichEdit reloaded;
  reloaded.setRtf(edit.rtf());
  ASSERT_NE(testing::blockWith(*reloaded.document(), "two").textList(), nullptr);
  EXPECT_EQ(testing::blockWith(*reloaded.document(), "two").textList()->format().style(),
            QTextListFormat::ListDisc);

  edit.toggleBullet();
  EXPECT_EQ(testing::blockWith(d, "one").textList(), nullptr);
  EXPECT_EQ(testing::blockWith(d, "two").textList(), nullptr);
  EXPECT_EQ(testing::blockWith(d, "one").blockFormat().indent(), 0);
  edit.undo();
  EXPECT_NE(testing::blockWith(d, "one").textList(), nullptr);
}

// Each shortcut is a separate undo step, so three Ctrl+Z take away all three properties.
TEST(RichEdit, KeyboardShortcutsOfTheControlWork) {
  RichEdit edit;
  edit.setPlainText("text");
  edit.selectAll();
  QTest::keyClick(&edit, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_I, Qt::ControlModifier);
  QTest::keyClick(&edit, Qt::Key_U, Qt::ControlModifier);
  EXPECT_TRUE(edit.selectionIsBold());
  EXPECT_TRUE(edit.selectionIsItalic());
  EXPECT_TRUE(edit.selectionIsUnderlined());
  for (int i = 0; i < 3; ++i) QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
  edit.selectAll();
  EXPECT_FALSE(edit.selectionIsBold());
  EXPECT_FALSE(edit.selectionIsItalic());
}

// Looks at the formats the block's layout lays over the text, not at the document's character
// formats, so a link found here changes nothing that is saved.
bool hasLinkFormatAt(const RichEdit& edit, int position) {
  const QTextBlock block = edit.document()->findBlock(position);
  const int in = position - block.position();
  for (const QTextLayout::FormatRange& r : block.layout()->formats())
    if (in >= r.start && in < r.start + r.length && r.format.isAnchor()) return true;
  return false;
}

TEST(RichEdit, UrlDetectionShowsLinksOnlyWhileOnAndNeverChangesTheContent) {
  RichEdit edit;
  edit.setPlainText("go to www.example.org or mail ann@example.org now");
  const QByteArray before = edit.rtf();
  EXPECT_FALSE(hasLinkFormatAt(edit, 8));
  edit.setAutoUrlDetect(true);
  EXPECT_TRUE(hasLinkFormatAt(edit, 8));
  EXPECT_TRUE(hasLinkFormatAt(edit, 32));
  EXPECT_FALSE(hasLinkFormatAt(edit, 2));
  EXPECT_EQ(edit.rtf(), before);
  EXPECT_FALSE(edit.document()->isUndoAvailable());
  edit.setAutoUrlDetect(false);
  EXPECT_FALSE(hasLinkFormatAt(edit, 8));
  EXPECT_EQ(edit.rtf(), before);
}

TEST(RichEdit, ClickOnADetectedLinkOpensItInTheDesktopHandlerOnlyWhenDetectionIsOn) {
  UrlSink sink;
  ShownEdit shown;
  shown.edit.setPlainText("go to www.example.org or ann@example.org");
  shown.clickAt(10);
  EXPECT_TRUE(sink.opened.isEmpty());
  shown.edit.setAutoUrlDetect(true);
  shown.clickAt(10);
  shown.clickAt(30);
  shown.clickAt(2);  // plain text
  EXPECT_EQ(sink.opened,
            (QList<QUrl>{QUrl("http://www.example.org"), QUrl("mailto:ann@example.org")}));
}

// A HYPERLINK field is part of the content, so unlike detected links it opens on a click at 5,
// inside "here", even when nothing may be edited.
TEST(RichEdit, HyperlinkFieldsOpenEvenInReadOnlyMode) {
  UrlSink sink;
  ShownEdit shown;
  shown.edit.setRtf(
      "{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"https://example.net/\"}}{\\fldrslt here}} ok\\par}");
  shown.edit.setReadOnly(true);
  shown.clickAt(5);
  EXPECT_EQ(sink.opened, QList<QUrl>{QUrl("https://example.net/")});
}

// Each way of changing the text is tried on a read-only control: keys, replacing, pasting and the
// bullet command. Text and lists must come out as they were.
TEST(RichEdit, ReadOnlyRefusesTypingReplacingPastingAndFormatting) {
  RichEdit edit;
  edit.setRtf(kNote);
  edit.setReadOnly(true);
  const QString text = edit.toPlainText();
  edit.moveCursor(QTextCursor::End);
  QTest::keyClicks(&edit, "typed");
  edit.select(0, 5);
  edit.replaceSelection("x");
  auto* mime = new QMimeData;
  mime->setText("pasted");
  QApplication::clipboard()->setMimeData(mime);
  edit.paste();
  edit.toggleBullet();
  EXPECT_EQ(edit.toPlainText(), text);
  EXPECT_EQ(edit.textCursor().currentList(), nullptr);

  // Building the menu works out the commands' states; only the ones that read or search stay
  // enabled.
  std::unique_ptr<QMenu> menu(edit.createContextMenu(nullptr));
  for (const char* name : {"actionCut", "actionPaste", "actionBold", "actionBullet",
                           "actionInsertObject", "actionReplace"})
    EXPECT_FALSE(edit.actions()->find(name)->isEnabled()) << name;
  EXPECT_TRUE(edit.actions()->find("actionCopy")->isEnabled());
  EXPECT_TRUE(edit.actions()->find("actionFind")->isEnabled());
}

// All three forms are checked: plain text, HTML with the bold weight, and RTF under both of its
// MIME types, read back for its red.
TEST(RichEdit, CopyPutsRtfHtmlAndPlainTextOnTheClipboard) {
  RichEdit edit;
  edit.setRtf(kNote);
  edit.selectAll();
  edit.copy();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->text(), "Hello bold red world");
  EXPECT_TRUE(data->hasHtml());
  EXPECT_TRUE(data->html().contains("font-weight:700"));
  for (const char* type : {"text/rtf", "application/rtf"}) {
    ASSERT_TRUE(data->hasFormat(type)) << type;
    auto copied = testing::readRtf(data->data(type));
    EXPECT_EQ(copied->toPlainText(), "Hello bold red world");
    EXPECT_EQ(formatOf(*copied, "red").foreground().color(), QColor(Qt::red));
  }
}

// The source gets a picture and a bullet list on top of kNote. Its content then reaches one
// control by copyContentFrom and another through the clipboard. Both must keep bold, red, the list
// and the picture stored as PNG in their RTF.
TEST(RichEdit, CopyingBetweenControlsKeepsFormattingPicturesAndLists) {
  RichEdit source;
  source.setRtf(kNote);
  QTemporaryDir dir;
  const QString png = dir.filePath("p.png");
  ASSERT_TRUE(QImage::fromData(testing::pictureBytes("PNG", QSize(6, 6), Qt::blue)).save(png));
  source.moveCursor(QTextCursor::End);
  ASSERT_TRUE(source.insertImageFile(png));
  source.selectAll();
  source.toggleBullet();

  RichEdit direct;
  direct.copyContentFrom(source);
  RichEdit pasted;
  source.selectAll();
  source.copy();
  pasted.paste();
  for (RichEdit* target : {&direct, &pasted}) {
    EXPECT_EQ(target->toPlainText(), source.toPlainText());
    EXPECT_EQ(formatOf(*target->document(), "bold").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(*target->document(), "red").foreground().color(), QColor(Qt::red));
    ASSERT_NE(target->document()->begin().textList(), nullptr);
    EXPECT_TRUE(target->rtf().contains("\\pngblip"));
  }
}

// The caret sits between the brackets; the clipboard's RTF wins over its plain text, so the italic
// word goes in, not "fallback".
TEST(RichEdit, PastesRtfFromOtherPrograms) {
  RichEdit edit;
  edit.setPlainText("[]");
  edit.select(1, 0);
  auto* mime = new QMimeData;
  mime->setData("application/rtf", "{\\rtf1 {\\i slanted}\\par}");
  mime->setText("fallback");
  QApplication::clipboard()->setMimeData(mime);
  edit.paste();
  EXPECT_EQ(edit.toPlainText(), "[slanted]");
  EXPECT_TRUE(formatOf(*edit.document(), "slanted").fontItalic());
}

// The note's colour becomes the viewport's Base, the colour the text area is filled with.
TEST(RichEdit, ColourPaintsTheTextArea) {
  RichEdit edit;
  edit.setColor(QColor(0x99FFFF));
  EXPECT_EQ(edit.color(), QColor(0x99FFFF));
  EXPECT_EQ(edit.viewport()->palette().color(QPalette::Base), QColor(0x99FFFF));
}

// Under a dark desktop scheme the palette's text is near white: on a pale
// note that was unreadable. The text follows the note's colour instead.
TEST(RichEdit, TextStaysReadableOnAnyNoteColourUnderAnyDesktopScheme) {
  // Each colour is tried under the scheme the tests started with and under a dark one with
  // near-white text. Text must reach a contrast of 4.5 on the note and links 3.0.
  const QPalette before = QApplication::palette();
  QPalette dark = before;
  dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
  dark.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
  dark.setColor(QPalette::Link, QColor(0x1D, 0x99, 0xF3));
  for (const QPalette& scheme : {before, dark}) {
    QApplication::setPalette(scheme);
    const QColor notes[] = {QColor(0xFF, 0xFF, 0x99), QColor(Qt::white), QColor(0x99, 0xFF, 0xFF),
                            QColor(Qt::black),        QColor(0x20, 0x20, 0x60), QColor(0x77, 0x77, 0x77),
                            QColor(Qt::red),          QColor(Qt::green)};
    for (const QColor& note : notes) {
      SCOPED_TRACE(note.name().toStdString());
      RichEdit edit;
      edit.setAutoUrlDetect(true);
      edit.setColor(note);
      const QPalette shown = edit.viewport()->palette();
      EXPECT_EQ(shown.color(QPalette::Base), note);
      EXPECT_GE(ContrastRatio(shown.color(QPalette::Text), note), 4.5);
      EXPECT_GE(ContrastRatio(shown.color(QPalette::Link), note), 3.0);
      // What is typed carries no colour of its own: the note's file stays
      // the same whatever the scheme it was written under.
      QTest::keyClicks(&edit, "typed");
      // Typed text that carried a colour of its own would point into the colour table with \cf1.
      EXPECT_FALSE(edit.rtf().contains("\\cf1"));
    }
  }
  // Puts the starting scheme back so later tests see the usual palette.
  QApplication::setPalette(before);
}

// Black on white gives the ratio's greatest value, 21; a colour on itself gives 1; the grey used
// above comes just short of 4.5 on white. Pale yellow takes black text and dark blue takes white.
TEST(ReadableColors, ContrastRatioFollowsRelativeLuminance) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
  EXPECT_EQ(TextColorOn(QColor(0xFF, 0xFF, 0x99)), QColor(Qt::black));
  EXPECT_EQ(TextColorOn(QColor(0x20, 0x20, 0x60)), QColor(Qt::white));
}

TEST(RichEdit, PrintsUnderItsJobName) {
  // Through the print module, as the program prints.
  RichEdit::setPrintModule(QP_PRINT_MODULE, [](const QString& message, QWidget*) {
    // Any message from the module means printing failed, so it fails the test.
    ADD_FAILURE() << message.toStdString();
  });
  RichEdit edit;
  edit.setRtf(kNote);
  edit.setPrintJobName("Quillpad");
  QTemporaryDir dir;
  QPrinter printer;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("note.pdf"));
  edit.printTo(printer);
  // The job name reaches the printer as its document name, and the output file is a real PDF.
  EXPECT_EQ(printer.docName(), "Quillpad");
  QFile pdf(dir.filePath("note.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

// Without its print module (an installation that lacks it) a control says
// why it cannot print, and prints nothing.
TEST(RichEdit, WithoutThePrintModuleTellsWhyItCannotPrint) {
  // Both an empty module path and a path to a file that does not exist are tried. Each of the
  // three entry points, printTo, print and printPreview, must report once, so three messages. The
  // first names the missing file, and no PDF is written.
  QTemporaryDir dir;
  for (const QString& module : {QString(), dir.filePath("quillpad-print.so")}) {
    SCOPED_TRACE(module.toStdString());
    QStringList told;
    RichEdit::setPrintModule(module, [&told](const QString& message, QWidget*) { told.append(message); });
    RichEdit edit;
    edit.setRtf(kNote);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("note.pdf"));
    edit.printTo(printer);
    EXPECT_FALSE(edit.print());
    edit.printPreview();
    ASSERT_EQ(told.size(), 3);
    for (const QString& message : told) EXPECT_TRUE(message.startsWith("Printing is not available: ")) << message.toStdString();
    if (!module.isEmpty()) {
      EXPECT_TRUE(told.front().contains("quillpad-print.so")) << told.front().toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("note.pdf")));
  }
  // Puts the real module back with a handler that says nothing, for the tests that run after this
  // one.
  RichEdit::setPrintModule(QP_PRINT_MODULE, [](const QString&, QWidget*) {});
}

TEST(RichEdit, EditorDialogCarriesCaptionCopyAndIsPaintedByTheHook) {
  RichEdit edit;
  edit.setRtf(kNote);
  edit.setDialogCaption("Edit Note Text");
  int hooks = 0;
  // editorDialogCreated fires once while the dialog is built, so a hook can change it before
  // anyone sees it, here by colouring its text area.
  QObject::connect(&edit, &RichEdit::editorDialogCreated, [&](RichEditDialog* dialog) {
    ++hooks;
    dialog->setTextAreaColor(QColor(0x99FFFF));
  });
  std::unique_ptr<RichEditDialog> dialog(edit.createEditorDialog(nullptr));
  EXPECT_EQ(hooks, 1);
  EXPECT_EQ(dialog->windowTitle(), "Edit Note Text");
  EXPECT_EQ(dialog->editor()->color(), QColor(0x99FFFF));
  EXPECT_EQ(dialog->editor()->toPlainText(), edit.toPlainText());
  EXPECT_EQ(formatOf(*dialog->editor()->document(), "bold").fontWeight(), QFont::Bold);
  // The dialog's tool bar holds the editor's own actions, not copies of them.
  for (const char* name : {"actionBold", "actionItalic", "actionUnderline", "actionFont", "actionBullet"})
    EXPECT_TRUE(dialog->toolBar()->actions().contains(dialog->editor()->actions()->find(name))) << name;
}

// The commands' states are worked out when a menu is built, and followed
// while a tool bar shows them: the selection, and the clipboard's content
// as it changes.
TEST(RichEdit, CommandStatesAreCurrentInEachMenuAndFollowedOnTheToolBar) {
  RichEdit edit;
  edit.setRtf(kNote);
  const auto checked = [](RichEdit& e, const char* name) { return e.actions()->find(name)->isChecked(); };
  const auto enabled = [](RichEdit& e, const char* name) { return e.actions()->find(name)->isEnabled(); };
  const int bold = edit.findText("bold");
  edit.select(bold, 4);
  // On a control without a tool bar, states are only worked out when a menu is built, so the menu
  // is rebuilt after the selection changes.
  std::unique_ptr<QMenu> menu(edit.createContextMenu(nullptr));
  EXPECT_TRUE(checked(edit, "actionBold"));
  EXPECT_TRUE(enabled(edit, "actionCopy"));
  edit.select(0, 0);
  menu.reset(edit.createContextMenu(nullptr));
  EXPECT_FALSE(checked(edit, "actionBold"));
  EXPECT_FALSE(enabled(edit, "actionCopy"));

  // In the dialog the tool bar shows the actions, so their states follow the selection and the
  // clipboard without a menu being built.
  RichEditDialog dialog;
  RichEdit& editor = *dialog.editor();
  editor.setRtf(kNote);
  editor.select(editor.findText("bold"), 4);
  EXPECT_TRUE(checked(editor, "actionBold"));
  EXPECT_TRUE(enabled(editor, "actionCut"));
  editor.select(0, 2);
  EXPECT_FALSE(checked(editor, "actionBold"));
  QApplication::clipboard()->setText("pasted");
  EXPECT_TRUE(enabled(editor, "actionPaste"));
  QApplication::clipboard()->clear();
  EXPECT_FALSE(enabled(editor, "actionPaste"));
  QApplication::clipboard()->setText("again");
  EXPECT_TRUE(enabled(editor, "actionPaste"));
}

// Edits the text of the modal editor dialog once it shows, then closes it.
void finishEditorDialog(bool accept) {
  // A zero-delay timer runs once the modal dialog's event loop has started, the first point where
  // the dialog is the active modal widget. It makes all the text italic, adds "!", then closes the
  // dialog.
  QTimer::singleShot(0, [accept] {
    auto* dialog = qobject_cast<RichEditDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->editor()->selectAll();
    dialog->editor()->toggleItalic();
    dialog->editor()->moveCursor(QTextCursor::End);
    dialog->editor()->insertPlainText("!");
    accept ? dialog->accept() : dialog->reject();
  });
}

// Cancel leaves the control as it was and returns false. OK copies the dialog's text back with its
// formatting: the new italic, the "!", and the bold it already had.
TEST(RichEdit, EditorDialogChangesTheControlOnlyOnOk) {
  RichEdit edit;
  edit.setRtf(kNote);
  finishEditorDialog(false);
  EXPECT_FALSE(edit.openEditorDialog());
  EXPECT_EQ(edit.toPlainText(), "Hello bold red world");

  finishEditorDialog(true);
  EXPECT_TRUE(edit.openEditorDialog());
  EXPECT_EQ(edit.toPlainText(), "Hello bold red world!");
  EXPECT_TRUE(formatOf(*edit.document(), "Hello").fontItalic());
  EXPECT_EQ(formatOf(*edit.document(), "bold").fontWeight(), QFont::Bold);
}

// The menu lists its commands in this order, separators left out, and a command run from it sets
// the property and shows it checked.
TEST(RichEdit, ContextMenuOffersTheEditingCommands) {
  RichEdit edit;
  std::unique_ptr<QMenu> menu(edit.createContextMenu(nullptr));
  QStringList names;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) names << action->objectName();
  EXPECT_EQ(names, (QStringList{"actionEdit", "actionCut", "actionCopy", "actionPaste",
                                "actionBold", "actionItalic", "actionUnderline", "actionFont",
                                "actionBullet", "actionChecklist", "actionParagraph", "actionTabs", "actionFind",
                                "actionReplace", "actionInsertObject"}));
  edit.setPlainText("x");
  edit.selectAll();
  edit.actions()->find("actionBold")->trigger();
  EXPECT_TRUE(edit.selectionIsBold());
  EXPECT_TRUE(edit.actions()->find("actionBold")->isChecked());
}

// Both a text file and a missing file are refused, and neither leaves anything in the document.
TEST(RichEdit, InsertObjectRefusesFilesThatAreNotPictures) {
  QTemporaryDir dir;
  QFile file(dir.filePath("x.txt"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a picture");
  file.close();
  RichEdit edit;
  EXPECT_FALSE(edit.insertImageFile(file.fileName()));
  EXPECT_FALSE(edit.insertImageFile(dir.filePath("missing.png")));
  EXPECT_TRUE(edit.document()->isEmpty());
}

// Types text as a keyboard of its script does: key events carrying the
// characters (QTest::keyClicks knows ASCII only).
void typeText(QWidget* widget, const QString& text) {
  // Key code 0 with the character as the event's text: the control inserts the text without
  // needing a key code for it.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
  }
}

TEST(RichEdit, RightToLeftParagraphsShowAndStoreRightToLeft) {
  // Two paragraphs in right-to-left scripts with one Latin paragraph between them, typed into a
  // 300-pixel-wide control.
  const QString arabic = QString::fromUtf8("مرحبا بالعالم");
  const QString hebrew = QString::fromUtf8("שלום עולם");
  RichEdit edit;
  edit.resize(300, 200);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  typeText(&edit, arabic);
  QTest::keyClick(&edit, Qt::Key_Return);
  typeText(&edit, "Hello");
  QTest::keyClick(&edit, Qt::Key_Return);
  typeText(&edit, hebrew);
  // Shown from the right edge, as typed.
  auto startX = [](RichEdit& e, int block) {
    QTextCursor c(e.document()->findBlockByNumber(block));
    return e.cursorRect(c).x();
  };
  // In a 300-pixel control a paragraph that starts past 200 is drawn from the right edge, and one
  // that starts under 50 from the left.
  EXPECT_GT(startX(edit, 0), 200);
  EXPECT_LT(startX(edit, 1), 50);
  EXPECT_GT(startX(edit, 2), 200);
  // Stored right to left, as other RTF readers expect it.
  const QByteArray rtf = edit.rtf();
  // Only the two right-to-left paragraphs are written with \rtlpar\qr, and the Latin one carries
  // no \ltrpar.
  EXPECT_EQ(rtf.count("\\rtlpar\\qr"), 2) << rtf.toStdString();
  EXPECT_FALSE(rtf.contains("\\ltrpar"));
  RichEdit back;
  back.resize(300, 200);
  back.setRtf(rtf);
  back.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&back));
  EXPECT_EQ(back.toPlainText(), arabic + "\n" + "Hello" + "\n" + hebrew);
  EXPECT_EQ(back.document()->findBlockByNumber(0).blockFormat().layoutDirection(), Qt::RightToLeft);
  EXPECT_GT(startX(back, 0), 200);
  EXPECT_LT(startX(back, 1), 50);
  EXPECT_EQ(back.rtf(), rtf);  // a second round trip changes nothing
  // A paragraph of Latin letters set to read right to left in the
  // paragraph dialog.
  ParagraphDialog dialog(edit.document()->findBlockByNumber(1).blockFormat());
  // The dialog's direction choice is merged into the Latin paragraph; it then starts at the right
  // and is saved as the third \rtlpar\qr.
  dialog.findChild<QComboBox*>("direction")->setCurrentIndex(2);
  QTextCursor(edit.document()->findBlockByNumber(1)).mergeBlockFormat(dialog.blockFormat());
  EXPECT_GT(startX(edit, 1), 200);
  EXPECT_EQ(edit.rtf().count("\\rtlpar\\qr"), 3);
  // As WordPad writes Arabic, in its own code page: read right to left, and
  // \ql keeps such a paragraph at the left edge.
  back.setRtf("{\\rtf1\\ansi\\ansicpg1256\\deff0{\\fonttbl{\\f0\\fnil\\fcharset178 Arial;}}"
              "\\pard\\rtlpar\\qr\\f0\\rtlch\\fs20 \\'e3\\'d1\\'cd\\'c8\\'c7\\par"
              "\\pard\\rtlpar\\ql \\'e3\\par}");
  // The escaped bytes are read through the code page the header names. The first paragraph starts
  // at the right; the \ql paragraph stays within 100 pixels of the left edge despite \rtlpar.
  EXPECT_EQ(back.toPlainText(), QString::fromUtf8("مرحبا\nم"));
  EXPECT_GT(startX(back, 0), 200);
  EXPECT_LT(startX(back, 1), 100);
}

// At 200% the laid-out document and the caret both grow past 1.6 times their normal height, yet
// the saved RTF stays byte for byte the same.
TEST(RichEdit, ZoomDrawsTheTextLargerWithoutChangingIt) {
  RichEdit edit;
  edit.resize(300, 200);
  edit.setRtf(kNote);
  edit.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
  const QByteArray stored = edit.rtf();
  const QSizeF normal = edit.document()->documentLayout()->documentSize();
  const QRect caret = edit.cursorRect();
  edit.setZoomPercent(200);
  const QSizeF zoomed = edit.document()->documentLayout()->documentSize();
  EXPECT_GT(zoomed.height(), normal.height() * 1.6);
  EXPECT_GT(edit.cursorRect().height(), caret.height() * 1.6);
  EXPECT_EQ(edit.rtf(), stored);
  // Typed while zoomed, text takes the document's own sizes.
  edit.moveCursor(QTextCursor::End);
  QTest::keyClicks(edit.viewport(), "!");
  // Text typed while zoomed is still saved at the note's 10 pt, not at the size it is drawn.
  EXPECT_TRUE(edit.rtf().contains("\\fs20 Hello")) << edit.rtf().toStdString();
  EXPECT_EQ(edit.textCursor().charFormat().fontPointSize(), 10);
  edit.setZoomPercent(100);
  // Back at 100% the layout returns to within a pixel of its first height.
  EXPECT_NEAR(edit.document()->documentLayout()->documentSize().height(), normal.height(), 1.0);
}

TEST(RichEdit, CtrlAndTheWheelAskForZoomInsteadOfChangingTheFont) {
  RichEdit edit;
  edit.setRtf(kNote);
  const QByteArray stored = edit.rtf();
  QList<int> asked;
  QObject::connect(&edit, &RichEdit::zoomRequested, [&](int steps) { asked.append(steps); });
  // 120 wheel units make one notch, so one notch up and one down with Ctrl must ask for zoom steps
  // +1 and -1 and leave the stored font sizes unchanged.
  for (int delta : {120, -120}) {
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit.viewport(), &wheel);
  }
  EXPECT_EQ(asked, (QList<int>{1, -1}));
  EXPECT_EQ(edit.rtf(), stored);
}

}  // namespace
}  // namespace qp

#include "rich_edit_test.moc"
