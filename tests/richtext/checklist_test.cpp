// Check-box lines: typed, made from selected lines, ticked by key and by
// click, struck through when ticked, and kept in RTF as the two characters.
#include "richtext/Checklist.h"

#include <QAction>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include "richtext/RichEdit.h"
#include "richtext/RichEditActions.h"
#include "richtext/RtfReader.h"

namespace qp {
namespace {

const QString kOpen(QChar(Checklist::kOpen));
const QString kTicked(QChar(Checklist::kTicked));

class ChecklistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Checklist::SetStrikeTicked(true);
    edit_.resize(300, 200);
    edit_.show();
    edit_.setFocus();
  }
  void TearDown() override { Checklist::SetStrikeTicked(true); }
  QStringList Lines() const { return edit_.toPlainText().split('\n'); }
  QTextBlock Line(int n) const { return edit_.document()->findBlockByNumber(n); }
  // Whether the last character of line n is struck through.
  bool Struck(int n) const {
    QTextCursor c(Line(n));
    c.movePosition(QTextCursor::EndOfBlock);
    return c.charFormat().fontStrikeOut();
  }
  RichEdit edit_;
};

TEST_F(ChecklistTest, BracketsTypedAtTheStartOfALineBecomeTheBox) {
  QTest::keyClicks(&edit_, "[ ] milk");
  QTest::keyClick(&edit_, Qt::Key_Return);
  QTest::keyClicks(&edit_, "eggs");
  QTest::keyClick(&edit_, Qt::Key_Return);
  QTest::keyClick(&edit_, Qt::Key_Return);  // an empty item ends the list
  QTest::keyClicks(&edit_, "[x] bread");
  QTest::keyClick(&edit_, Qt::Key_Return);
  QTest::keyClick(&edit_, Qt::Key_Return);
  QTest::keyClicks(&edit_, "see [ ] later");
  EXPECT_EQ(Lines(), QStringList({kOpen + " milk", kOpen + " eggs", kTicked + " bread", "see [ ] later"}));
  EXPECT_TRUE(Struck(2));
  EXPECT_FALSE(Struck(0));
  // One undo takes the box back to what was typed.
  edit_.setPlainText("");
  QTest::keyClicks(&edit_, "[ ]");
  edit_.undo();
  EXPECT_EQ(edit_.toPlainText(), "[ ");
}

TEST_F(ChecklistTest, CtrlSpaceAndAClickOnTheBoxTickAndClearIt) {
  QTest::keyClicks(&edit_, "[ ] milk");
  QTest::keyClick(&edit_, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(Lines(), QStringList({kTicked + " milk"}));
  EXPECT_TRUE(Struck(0));
  QTest::keyClick(&edit_, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(Lines(), QStringList({kOpen + " milk"}));
  EXPECT_FALSE(Struck(0));

  const QRect box = edit_.cursorRect(QTextCursor(Line(0)));
  const QPoint onBox(box.left() + 3, box.center().y());
  QTest::mouseClick(edit_.viewport(), Qt::LeftButton, Qt::NoModifier, onBox);
  EXPECT_EQ(Lines(), QStringList({kTicked + " milk"}));
  // A click in the text places the caret and leaves the box as it is.
  QTest::mouseClick(edit_.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(box.left() + 60, box.center().y()));
  EXPECT_EQ(Lines(), QStringList({kTicked + " milk"}));

  // Without striking, a tick leaves the text as it was.
  Checklist::SetStrikeTicked(false);
  edit_.clear();
  edit_.setCurrentCharFormat(QTextCharFormat());
  edit_.setPlainText(kOpen + " eggs");
  edit_.checklist()->toggleTick(Line(0));
  EXPECT_EQ(Lines(), QStringList({kTicked + " eggs"}));
  EXPECT_FALSE(Struck(0));

  // A read-only editor (the manager's preview) ticks nothing.
  edit_.setReadOnly(true);
  QTest::mouseClick(edit_.viewport(), Qt::LeftButton, Qt::NoModifier, onBox);
  QTest::keyClick(&edit_, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(Lines(), QStringList({kTicked + " eggs"}));
}

TEST_F(ChecklistTest, TheCommandBoxesTheSelectedLinesAndTakesTheBoxesAway) {
  edit_.setPlainText("milk\n\neggs\n" + kTicked + " bread\nnot this");
  QTextCursor select(Line(0));
  select.setPosition(Line(3).position() + 2, QTextCursor::KeepAnchor);
  edit_.setTextCursor(select);
  edit_.actions()->find("actionChecklist")->trigger();
  EXPECT_EQ(Lines(), QStringList({kOpen + " milk", "", kOpen + " eggs", kTicked + " bread", "not this"}));
  // Every selected line has its box now: the command takes them away.
  select = QTextCursor(Line(0));
  select.setPosition(Line(3).position() + 3, QTextCursor::KeepAnchor);
  edit_.setTextCursor(select);
  edit_.checklist()->toggleLines();
  EXPECT_EQ(Lines(), QStringList({"milk", "", "eggs", "bread", "not this"}));
  // With only the caret, its own line gets the box, empty or not.
  edit_.setTextCursor(QTextCursor(Line(1)));
  edit_.checklist()->toggleLines();
  EXPECT_EQ(Lines()[1], kOpen + " ");
}

TEST_F(ChecklistTest, TheBoxesAreStoredAsUnicodeEscapesThatReadBackAsTheyWere) {
  QTest::keyClicks(&edit_, "[ ] milk");
  QTest::keyClick(&edit_, Qt::Key_Return);
  QTest::keyClicks(&edit_, "eggs");
  edit_.checklist()->toggleTick(Line(0));
  const QByteArray rtf = edit_.rtf();
  EXPECT_TRUE(rtf.contains("\\u9745?")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\u9744?")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\strike")) << rtf.constData();
  RichEdit back;
  back.setRtf(rtf);
  EXPECT_EQ(back.toPlainText(), kTicked + " milk\n" + kOpen + " eggs");
  QTextCursor milk(back.document()->findBlockByNumber(0));
  milk.movePosition(QTextCursor::EndOfBlock);
  EXPECT_TRUE(milk.charFormat().fontStrikeOut());
}

}  // namespace
}  // namespace qp
