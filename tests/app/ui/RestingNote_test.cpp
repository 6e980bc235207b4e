// A note nobody has touched is one window without widgets that paints what
// its widgets would: the first touch makes them, in the same event, and
// nothing the user sees, types or stores differs from a note that had them
// from the start. Under the offscreen platform, over a real store.
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "app/ui/NoteMn.h"
#include "richtext/RichEdit.h"
#include "tests/app/controller_fixture.h"

namespace qp {
namespace {

class RestingNoteTest : public ControllerTest {
 protected:
  void TearDown() override {
    delete note_;
    ControllerTest::TearDown();
  }
  // A showing note filled from its record as the start fills each, and
  // shown without a native window: the offscreen platform activates every
  // window it shows, which would wake it. `collapsed` folds it.
  TFrmNote* RestingNote(bool collapsed = false) {
    delete note_;
    controller_.reset();
    store_.reset();
    Start();
    resting_ = Stored("Groceries", QRect(40, 50, 200, 180), true, collapsed);
    note_ = new TFrmNote(*store_, services_, *controller_, 99);
    note_->fillRecord(Record(resting_.recNo));
    note_->setAttribute(Qt::WA_DontShowOnScreen);
    note_->show();
    return note_;
  }
  static void Activate(TFrmNote* note) {
    note->setAttribute(Qt::WA_DontShowOnScreen, false);
    note->hide();
    note->show();
    note->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(note));
  }
  static QImage Pixels(TFrmNote* note) { return note->grab().toImage(); }
  // `record` stored and shown resting, as the start shows each note; null
  // when the store refuses it.
  std::unique_ptr<TFrmNote> ShownResting(const NoteRecord& record, int handle) {
    if (store_->updateNote(record, Showing::Shown) != StoreResult::Done) return nullptr;
    auto note = std::make_unique<TFrmNote>(*store_, services_, *controller_, handle);
    note->setAttribute(Qt::WA_DeleteOnClose, false);
    note->fillRecord(Record(record.recNo));
    note->setAttribute(Qt::WA_DontShowOnScreen);
    note->show();
    return note;
  }

  NoteRecord resting_;
  QPointer<TFrmNote> note_;
};

TEST_F(RestingNoteTest, AShownNoteRestsWithoutWidgetsAndTellsItsTextAndTitle) {
  TFrmNote* note = RestingNote();
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isAwake());
  EXPECT_TRUE(note->findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(note->plainText(), "Groceries");
  EXPECT_EQ(note->caption(), "Groceries");
  EXPECT_EQ(note->windowTitle(), "Quillpad note: Groceries");
  EXPECT_FALSE(note->hasUnsavedChanges());
}

// Each way a person or the program first touches a note: the note wakes in
// that event, the event reaches the widget it is for, the keyboard goes
// where a note that always had its widgets puts it, and the pixels, the
// text and what would be stored stay as they were.
TEST_F(RestingNoteTest, EveryFirstTouchWakesTheNoteWithNothingChanged) {
  struct Touch {
    const char* name;
    bool collapsed;
    std::function<void(TFrmNote*)> touch;
    const char* focus;  // the window's focus widget after waking
  };
  const QPoint onText(60, 60);
  const QPoint onCaption(40, 7);
  const Touch touches[] = {
      {"the pointer entering", false,
       [](TFrmNote* n) {
         QEnterEvent enter(QPointF(60, 60), QPointF(60, 60), n->mapToGlobal(QPointF(60, 60)));
         QApplication::sendEvent(n, &enter);
       },
       "RichEdit1"},
      {"an activation", false, Activate, "RichEdit1"},
      {"an activation, collapsed", true, Activate, "BtnExpand"},
      {"a press on the caption", false,
       [&](TFrmNote* n) {
         QMouseEvent press(QEvent::MouseButtonPress, onCaption, n->mapToGlobal(onCaption), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(n, &press);
         QMouseEvent release(QEvent::MouseButtonRelease, onCaption, n->mapToGlobal(onCaption), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(n->childAt(onCaption), &release);
       },
       "RichEdit1"},
      {"a wheel over the text", false,
       [&](TFrmNote* n) {
         QWheelEvent wheel(onText, n->mapToGlobal(onText), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                           Qt::NoScrollPhase, false);
         QApplication::sendEvent(n, &wheel);
       },
       "RichEdit1"},
      {"a drag entering", false,
       [&](TFrmNote* n) {
         QMimeData data;
         data.setText("dropped");
         QDragEnterEvent enter(onText, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(n, &enter);
         EXPECT_TRUE(enter.isAccepted()) << "a drag refused here would not reach the text";
         EXPECT_FALSE(n->acceptDrops()) << "the drag's next move is for the text";
       },
       "RichEdit1"},
      {"the program asking for the text control", false, [](TFrmNote* n) { n->textArea(); }, "RichEdit1"},
  };
  for (const Touch& t : touches) {
    SCOPED_TRACE(t.name);
    TFrmNote* note = RestingNote(t.collapsed);
    ASSERT_NE(note, nullptr);
    ASSERT_FALSE(note->isAwake());
    const QImage before = Pixels(note);
    const NoteRecord stored = note->snapshot();
    t.touch(note);
    EXPECT_TRUE(note->isAwake());
    ASSERT_NE(note->focusWidget(), nullptr);
    EXPECT_EQ(note->focusWidget()->objectName(), t.focus);
    EXPECT_EQ(note->plainText(), "Groceries");
    EXPECT_EQ(note->textArea()->document()->toPlainText(), "Groceries") << "the control shows the note's text";
    EXPECT_EQ(note->snapshot().rtf, stored.rtf);
    EXPECT_EQ(note->snapshot().caption, stored.caption);
    EXPECT_EQ(note->snapshot().geometry, stored.geometry);
    EXPECT_FALSE(note->hasUnsavedChanges());
    if (!note->isActiveWindow()) EXPECT_EQ(Pixels(note), before);  // an active note shows its caret
    note->shutdownNote();
    EXPECT_EQ(Record(resting_.recNo).rtf, resting_.rtf) << "nothing changed, nothing stored";
  }
}

// The text of `window` as a screen reader finds it: the value of the first
// editable text among the window's accessible descendants.
QString AccessibleText(QWidget* window) {
  std::function<QString(QAccessibleInterface*)> find = [&](QAccessibleInterface* node) -> QString {
    if (!node) return {};
    if (node->role() == QAccessible::EditableText && node->textInterface())
      return node->textInterface()->text(0, node->textInterface()->characterCount());
    for (int i = 0; i < node->childCount(); ++i)
      if (QString text = find(node->child(i)); !text.isNull()) return text;
    return {};
  };
  return find(QAccessible::queryAccessibleInterface(window));
}

// A screen reader reads a note through its widgets: when one starts to
// listen, every note showing resting gets them. (A note shown while one
// listens has them from the start: the end-to-end accessibility test, where
// the platform's bridge is on.)
TEST_F(RestingNoteTest, AScreenReaderThatStartsListeningFindsEveryNoteWithItsText) {
  TFrmNote* note = RestingNote();
  ASSERT_NE(note, nullptr);
  ASSERT_FALSE(note->isAwake());
  EXPECT_TRUE(AccessibleText(note).isNull()) << "a resting note has no text control";
  QAccessible::setActive(true);
  EXPECT_TRUE(note->isAwake());
  EXPECT_EQ(AccessibleText(note), "Groceries");
  QAccessible::setActive(false);
}

TEST_F(RestingNoteTest, AKeyOrAContextMenuThatWakesTheNoteReachesItsWidget) {
  TFrmNote* note = RestingNote();
  ASSERT_NE(note, nullptr);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  QApplication::sendEvent(note, &key);
  ASSERT_TRUE(note->isAwake());
  EXPECT_EQ(note->plainText(), "xGroceries");
  EXPECT_TRUE(note->hasUnsavedChanges());

  note = RestingNote();
  ASSERT_NE(note, nullptr);
  const QPoint onStrip(100, 3);
  QContextMenuEvent menu(QContextMenuEvent::Mouse, onStrip, note->mapToGlobal(onStrip));
  QApplication::sendEvent(note, &menu);
  ASSERT_TRUE(note->isAwake());
  QMenu* options = note->findChild<QMenu*>("PupMenu");
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->isVisible());
  options->hide();
  // Ctrl and the wheel zoom the text, as on a note that had its widgets.
  note = RestingNote();
  ASSERT_NE(note, nullptr);
  const QPoint onText(60, 60);
  QWheelEvent wheel(onText, note->mapToGlobal(onText), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(note, &wheel);
  EXPECT_TRUE(note->isAwake());
  EXPECT_EQ(note->zoomPercent(), 110);
}

TEST_F(RestingNoteTest, ARestingNoteTakesAnotherProgramsChangeAndShowsIt) {
  TFrmNote* note = RestingNote();
  ASSERT_NE(note, nullptr);
  const QImage before = Pixels(note);
  std::unique_ptr<XbNoteStore> other = OpenStore();
  NoteRecord was = *other->readNote(resting_.recNo);
  NoteRecord changed = was;
  changed.caption = "Changed";
  changed.rtf = "{\\rtf1 written elsewhere, see https://example.com}";
  changed.color = 0x00CCFFCC;
  changed.capFontColor = 0x000000FF;
  changed.zoom = 2;
  ASSERT_EQ(other->storeNote({changed, NoteField::Caption | NoteField::Text | NoteField::Color |
                                           NoteField::CapFontColor | NoteField::Zoom,
                              was})
                .result,
            StoreResult::Done);
  // What the controller's look at the tables hands each note.
  note->takeOthers(*other->readNote(resting_.recNo));
  EXPECT_FALSE(note->isAwake()) << "another program's change needs no widgets";
  EXPECT_EQ(note->caption(), "Changed");
  EXPECT_EQ(note->plainText(), "written elsewhere, see https://example.com");
  EXPECT_EQ(note->windowTitle(), "Quillpad note: Changed");
  EXPECT_EQ(note->zoomPercent(), 125);
  EXPECT_FALSE(note->hasUnsavedChanges());
  const QImage resting = Pixels(note);
  EXPECT_NE(resting, before) << "the face shows the change";
  // Woken now, the widgets show the very same pixels.
  note->wake();
  EXPECT_EQ(Pixels(note), resting);
  // And nothing of it is stored back differently.
  note->shutdownNote();
  const NoteRecord stored = Record(resting_.recNo);
  EXPECT_EQ(stored.caption, "Changed");
  EXPECT_EQ(stored.rtf, changed.rtf);
  EXPECT_EQ(stored.color, 0x00CCFFCCu);
  EXPECT_EQ(stored.zoom, 2);
}

TEST_F(RestingNoteTest, ACollapsedOrZoomedNoteLooksTheSameRestingAndWoken) {
  for (const bool collapsed : {false, true}) {
    SCOPED_TRACE(collapsed ? "collapsed" : "expanded");
    TFrmNote* note = RestingNote(collapsed);
    ASSERT_NE(note, nullptr);
    const QImage unzoomed = Pixels(note);
    note->zoomBy(3);
    EXPECT_FALSE(note->isAwake());
    const QImage resting = Pixels(note);
    if (!collapsed) EXPECT_NE(resting, unzoomed);
    EXPECT_EQ(Pixels(note), resting) << "painted again, still zoomed";
    note->wake();
    EXPECT_EQ(Pixels(note), resting);
    EXPECT_EQ(note->textArea()->zoomPercent(), 150);
    if (!collapsed) continue;
    // Woken folded, its expand button works.
    auto* expand = note->findChild<QToolButton*>("BtnExpand");
    ASSERT_NE(expand, nullptr);
    expand->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !note->isCollapsed() && !note->isFolding(); }, 3000));
  }
}

TEST_F(RestingNoteTest, ALongNoteLooksTheSameWhateverNotePaintedBeforeIt) {
  // The shared widgets carry what the last note left: a size, a fold, a
  // scroll bar and where it was.
  TFrmNote* small = RestingNote(true);
  ASSERT_NE(small, nullptr);
  NoteRecord record = Stored("Long", QRect(300, 50, 220, 160), true);
  QByteArray rtf = "{\\rtf1 ";
  for (int line = 0; line < 40; ++line) rtf += "A line of a long note that needs its scroll bar.\\par ";
  record.rtf = rtf + "}";
  ASSERT_EQ(store_->updateNote(record, Showing::Shown), StoreResult::Done);
  TFrmNote* long_ = new TFrmNote(*store_, services_, *controller_, 98);
  long_->setAttribute(Qt::WA_DeleteOnClose, false);
  long_->fillRecord(Record(record.recNo));
  long_->setAttribute(Qt::WA_DontShowOnScreen);
  long_->show();
  const QImage first = Pixels(long_);
  Pixels(small);
  EXPECT_EQ(Pixels(long_), first) << "painted again after another note";
  long_->wake();
  EXPECT_EQ(Pixels(long_), first) << "woken";
  delete long_;
}

// What the face draws itself rather than through the shared widgets: the
// text over the control's empty one, in the note's colours, wrapped at the
// control's width and zoomed, and the caption over a copy of what notes of
// the same look share. Each kind of note is painted after another that left
// the widgets differently (size, colours, caption, fold, a lent text with
// its scroll bar), and the woken note shows the very same pixels.
TEST_F(RestingNoteTest, EveryKindOfNoteLooksTheSameRestingAndWoken) {
  struct Kind {
    const char* name;
    QRect place;
    QByteArray rtf;
    QString caption = "Note";
    quint32 color = kDefaultNoteColor;
    quint32 captionColor = 0;
    int zoom = 0;
    bool collapsed = false;
  };
  QByteArray longText = "{\\rtf1 ";
  for (int line = 0; line < 30; ++line) longText += "Line " + QByteArray::number(line) + " of a long note.\\par ";
  longText += "}";
  const QByteArray bullets =
      "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Symbol;}}\\f0"
      "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li360 milk\\par"
      "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li360 bread\\par}";
  const Kind kinds[] = {
      {"links", QRect(10, 10, 220, 150), "{\\rtf1 see https://example.com/a/path and write to mail@example.com}"},
      {"the same look, another caption", QRect(10, 10, 220, 150), "{\\rtf1 Another text}", "Another caption"},
      {"no caption", QRect(10, 10, 220, 150), "{\\rtf1 Untitled}", ""},
      {"bold, italic, underlined", QRect(20, 20, 200, 140),
       "{\\rtf1 plain \\b bold\\b0  \\i italic\\i0  \\ul underlined\\ul0  \\fs40 big\\fs24}"},
      {"a long note with its scroll bar", QRect(30, 30, 200, 120), longText},
      {"zoomed", QRect(30, 30, 200, 120), "{\\rtf1 Zoomed text that wraps onto a second line}", "Zoomed",
       kDefaultNoteColor, 0, 3},
      {"dark", QRect(40, 40, 180, 130), "{\\rtf1 Light text on a dark note, https://example.com}", "Dark",
       0x00302020, 0x00FFFFFF},
      {"a zoomed long note", QRect(50, 50, 200, 120), longText, "Long", kDefaultNoteColor, 0, -2},
      {"a caption cut at the strip", QRect(40, 40, 160, 130), "{\\rtf1 Short}",
       "A caption far too long to fit in the strip of a narrow note"},
      {"Russian", QRect(40, 40, 200, 130),
       "{\\rtf1 \\u1055?\\u1088?\\u1080?\\u1074?\\u1077?\\u1090?, \\u1084?\\u1080?\\u1088?}",
       QString::fromUtf8("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82")},
      {"a word longer than the note", QRect(40, 40, 140, 130),
       "{\\rtf1 Supercalifragilisticexpialidocious-and-then-some-more-letters}"},
      {"bullets", QRect(40, 40, 200, 130), bullets},
      {"collapsed", QRect(40, 40, 200, 130), "{\\rtf1 Folded away}", "Collapsed", 0x00CCFFCC, 0x000000FF, 0, true},
  };
  Start();
  std::vector<std::unique_ptr<TFrmNote>> notes;
  int handle = 100;
  for (const Kind& kind : kinds) {
    NoteRecord record = Stored(kind.caption, kind.place, true, kind.collapsed);
    record.rtf = kind.rtf;
    record.color = kind.color;
    record.capFontColor = kind.captionColor;
    record.zoom = kind.zoom;
    auto note = ShownResting(record, handle++);
    ASSERT_NE(note, nullptr) << store_->lastError().toStdString();
    notes.push_back(std::move(note));
  }
  std::vector<QImage> resting;
  for (const auto& note : notes) resting.push_back(Pixels(note.get()));
  // Painted again in the other order, each after a different neighbour.
  for (size_t i = notes.size(); i-- > 0;) {
    SCOPED_TRACE(kinds[i].name);
    EXPECT_EQ(Pixels(notes[i].get()), resting[i]) << "painted again after another note";
  }
  for (size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(kinds[i].name);
    EXPECT_FALSE(notes[i]->isAwake());
    notes[i]->wake();
    EXPECT_EQ(Pixels(notes[i].get()), resting[i]) << "woken";
    // The woken one's neighbour, still resting, is not disturbed by it.
    if (i + 1 < notes.size()) EXPECT_EQ(Pixels(notes[i + 1].get()), resting[i + 1]);
  }
}

// Whether a text needs the vertical scroll bar, and the bar's range and
// page, are the text control's to decide; a resting note draws most texts
// beside a bar it shows on the control for them. Texts that grow a word or
// a line at a time, and a note that grows a few pixels at a time, pass
// every edge: fitting exactly, fitting only at the full width (not beside
// the bar), one line more than fits, much longer, a text the control lays
// out in steps, zoomed in and out, and a picture wider than the note, which
// brings the horizontal bar. Each note is painted after the one before it
// (and again in the other order), and woken, the bars set by the control
// itself, it shows the very same pixels.
TEST_F(RestingNoteTest, ATextNeedsTheScrollBarRestingAsItDoesWoken) {
  struct Series {
    const char* name;
    std::function<QByteArray(int)> text;
    int from, to, step;
    int zoom = 0;
    bool noteHeight = false;  // the series is of note heights, not of texts
  };
  const auto words = [](int count) {
    QByteArray text = "{\\rtf1 ";
    for (int i = 0; i < count; ++i) text += "word" + QByteArray::number(i % 10) + " ";
    return text + "}";
  };
  const auto lines = [](int count) {
    QByteArray text = "{\\rtf1 ";
    for (int i = 0; i < count; ++i) text += "Line " + QByteArray::number(i) + (i + 1 < count ? "\\par " : "");
    return text + "}";
  };
  // 400 pixels wide.
  QImage wide(400, 8, QImage::Format_RGB32);
  wide.fill(Qt::darkCyan);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  wide.save(&buffer, "PNG");
  const QByteArray picture = "{\\rtf1{\\pict\\pngblip\\picw400\\pich8\\picwgoal6000\\pichgoal120 " + png.toHex() + "}\\par ";
  const Series series[] = {
      {"words", words, 1, 60, 1},
      {"lines", lines, 1, 12, 1},
      {"words, zoomed in", words, 1, 40, 1, 3},
      {"a note's height, its text wrapped into more lines beside the bar",
       [](int) { return QByteArray("{\\rtf1 A paragraph of words that wraps one line more when the note is narrower "
                                   "by the width of a scroll bar, in a note just as tall as it needs.}"); },
       155, 190, 1, 0, true},
      {"lines, zoomed out", lines, 4, 16, 1, -2},
      {"laid out in steps", words, 150, 230, 40},
      {"a picture wider than the note", [&](int count) { return picture + words(count).mid(7); }, 0, 24, 4},
  };
  Start();
  std::vector<std::unique_ptr<TFrmNote>> notes;
  std::vector<std::string> names;
  int handle = 100;
  for (const Series& s : series) {
    for (int n = s.from; n <= s.to; n += s.step) {
      NoteRecord record = Stored("Note", QRect(30, 30, 200, s.noteHeight ? n : 120), true);
      record.rtf = s.text(n);
      record.zoom = s.zoom;
      auto note = ShownResting(record, handle++);
      ASSERT_NE(note, nullptr) << store_->lastError().toStdString();
      notes.push_back(std::move(note));
      names.push_back(std::string(s.name) + " " + std::to_string(n));
    }
  }
  std::vector<QImage> resting;
  for (const auto& note : notes) resting.push_back(Pixels(note.get()));
  for (size_t i = notes.size(); i-- > 0;) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(Pixels(notes[i].get()), resting[i]) << "painted again after another note";
  }
  for (size_t i = 0; i < notes.size(); ++i) {
    SCOPED_TRACE(names[i]);
    notes[i]->wake();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(Pixels(notes[i].get()), resting[i]) << "woken";
  }
}

}  // namespace
}  // namespace qp
