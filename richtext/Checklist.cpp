/*
 * Makes paragraphs that start with an open or ticked box behave as a check list in a QTextEdit.
 * Every path first classifies a block by its first character alone. toggleLines adds or strips
 * boxes over the selection, toggleTick swaps the box and sets the strike after it, and keyPressed
 * and clicked lead into those same edits. Multi-step edits run inside one edit block, so each one
 * undoes as a single step.
 */
#include "richtext/Checklist.h"

#include <QKeyEvent>
#include <QTextCursor>
#include <QTextEdit>

namespace qp {

namespace {

// Shared by every Checklist; changing it leaves lines that are already ticked as they are.
bool g_strike_ticked = true;

QChar FirstChar(const QTextBlock& block) {
  const QString text = block.text();
  return text.isEmpty() ? QChar() : text.front();
}

// The text of the line after its box and space.
QTextCursor TextAfterBox(const QTextBlock& block) {
  QTextCursor cursor(block);
  // Skips the box, and also the space when one follows it: for a box, a space and "milk", the
  // selection is the four letters. It ends before the paragraph separator that block.length()
  // counts.
  const int skip = block.text().size() > 1 && block.text()[1] == u' ' ? 2 : 1;
  cursor.setPosition(block.position() + skip);
  cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
  return cursor;
}

void SetStrike(const QTextBlock& block, bool on) {
  QTextCursor text = TextAfterBox(block);
  // A line holding only its box has nothing to strike.
  if (!text.hasSelection()) return;
  QTextCharFormat format;
  format.setFontStrikeOut(on);
  text.mergeCharFormat(format);
}

}  // namespace

Checklist::Checklist(QTextEdit* editor) : QObject(editor), editor_(editor) {}

bool Checklist::IsCheckLine(const QTextBlock& block) {
  const QChar c = FirstChar(block);
  return c == QChar(kOpen) || c == QChar(kTicked);
}

bool Checklist::IsTicked(const QTextBlock& block) { return FirstChar(block) == QChar(kTicked); }

bool Checklist::StrikeTicked() { return g_strike_ticked; }

void Checklist::SetStrikeTicked(bool on) { g_strike_ticked = on; }

void Checklist::toggleLines() {
  if (editor_->isReadOnly()) return;
  QTextCursor cursor = editor_->textCursor();
  QTextDocument* document = editor_->document();
  const QTextBlock first = document->findBlock(cursor.selectionStart());
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  const bool several = first != last;
  bool allChecked = true;
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    // Blank lines are left out only when several lines are selected. So two boxed lines with a
    // blank one between them count as all checked, and all lose their boxes.
    if (!(several && b.text().trimmed().isEmpty()) && !IsCheckLine(b)) allChecked = false;
    if (b == last) break;
  }
  cursor.beginEditBlock();
  for (QTextBlock b = first; b.isValid(); b = b.next()) {
    const bool stop = b == last;
    QTextCursor at(b);
    // The strike is cleared before the box and its space are deleted.
    if (allChecked && IsCheckLine(b)) {
      SetStrike(b, false);
      at.setPosition(b.position() + (b.text().size() > 1 && b.text()[1] == u' ' ? 2 : 1), QTextCursor::KeepAnchor);
      at.removeSelectedText();
    } else if (!allChecked && !IsCheckLine(b) && !(several && b.text().trimmed().isEmpty())) {
      // The box takes the line's own format, without a strike it may have.
      QTextCharFormat format = at.charFormat();
      format.setFontStrikeOut(false);
      at.insertText(QString(QChar(kOpen)) + u' ', format);
    }
    if (stop) break;
  }
  cursor.endEditBlock();
}

bool Checklist::toggleTick(const QTextBlock& block) {
  if (!IsCheckLine(block)) return false;
  const bool ticking = !IsTicked(block);
  QTextCursor box(block);
  box.beginEditBlock();
  // Selects the box, so charFormat reports that character's format, which the new box then keeps.
  box.setPosition(block.position() + 1, QTextCursor::KeepAnchor);
  const QTextCharFormat format = box.charFormat();
  box.insertText(QString(QChar(ticking ? kTicked : kOpen)), format);
  // A line ticked while striking was off keeps no strike; clearing a box
  // always takes it away.
  if (!ticking || g_strike_ticked) SetStrike(block, ticking);
  box.endEditBlock();
  return true;
}

bool Checklist::keyPressed(QKeyEvent* event) {
  QTextCursor cursor = editor_->textCursor();
  const QTextBlock block = cursor.block();
  if (event->key() == Qt::Key_Space && event->modifiers() == Qt::ControlModifier) {
    // A false result lets Ctrl+Space go on to the editor when no line has a box.
    if (!cursor.hasSelection()) return toggleTick(block);
    bool any = false;
    const QTextBlock last = editor_->document()->findBlock(cursor.selectionEnd());
    cursor.beginEditBlock();
    for (QTextBlock b = editor_->document()->findBlock(cursor.selectionStart()); b.isValid(); b = b.next()) {
      any = toggleTick(b) || any;
      if (b == last) break;
    }
    cursor.endEditBlock();
    return any;
  }
  if (cursor.hasSelection()) return false;
  const int column = cursor.position() - block.position();
  // The ] is caught before it is inserted, with the caret after two characters at the line start.
  // "[ " becomes the open box, and "[x" or "[X" becomes the ticked one; the bracket itself is
  // never inserted.
  if (event->text() == QStringLiteral("]") && column == 2) {
    const QString typed = block.text().left(2);
    if (typed != QStringLiteral("[ ") && typed.compare(QStringLiteral("[x"), Qt::CaseInsensitive) != 0) return false;
    cursor.beginEditBlock();
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + 2, QTextCursor::KeepAnchor);
    QTextCharFormat format = cursor.charFormat();
    format.setFontStrikeOut(false);
    cursor.insertText(QString(QChar(typed == QStringLiteral("[ ") ? kOpen : kTicked)), format);
    cursor.endEditBlock();
    // Leaves the caret after the new box.
    editor_->setTextCursor(cursor);
    if (typed != QStringLiteral("[ ") && g_strike_ticked) {
      // What is typed after a ticked box is struck through as it comes.
      QTextCharFormat struck = format;
      struck.setFontStrikeOut(true);
      editor_->setCurrentCharFormat(struck);
    }
    return true;
  }
  const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     event->modifiers() == Qt::NoModifier;
  // Only plain Enter at the very end of a box line is taken here.
  if (enter && IsCheckLine(block) && cursor.atBlockEnd()) {
    cursor.beginEditBlock();
    // The line holds only its box and spaces, so all of it is deleted, leaving an empty paragraph.
    if (block.text().trimmed().size() <= 1) {
      // An empty item ends the list: the box goes, the line stays.
      cursor.setPosition(block.position());
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    } else {
      QTextCursor box(block);
      box.setPosition(block.position() + 1, QTextCursor::KeepAnchor);
      // The next box copies this box's format without the strike.
      QTextCharFormat format = box.charFormat();
      format.setFontStrikeOut(false);
      cursor.insertBlock();
      cursor.insertText(QString(QChar(kOpen)) + u' ', format);
    }
    cursor.endEditBlock();
    editor_->setTextCursor(cursor);
    return true;
  }
  return false;
}

bool Checklist::clicked(const QPoint& viewportPoint) {
  const QTextBlock block = editor_->cursorForPosition(viewportPoint).block();
  if (!IsCheckLine(block)) return false;
  QTextCursor start(block);
  QTextCursor end(block);
  end.setPosition(block.position() + 1);
  const QRect before = editor_->cursorRect(start);
  // For a left-to-right box with caret edges at x 10 and 24, clicks from x 8 to 26 count, as long
  // as they fall within the line's first caret rectangle.
  const QRect after = editor_->cursorRect(end);
  // Either side first: a right-to-left line has its box on the right.
  const int left = std::min(before.left(), after.left()) - 2;
  const int right = std::max(before.left(), after.left()) + 2;
  const bool onBox = viewportPoint.x() >= left && viewportPoint.x() <= right && viewportPoint.y() >= before.top() &&
                     viewportPoint.y() <= before.bottom();
  return onBox && toggleTick(block);
}

}  // namespace qp
