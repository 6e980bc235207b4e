#pragma once
// Check-box lines in a rich-text editor. A check-box line is a paragraph
// that starts with ☐ (U+2610, open) or ☑ (U+2611, ticked) and a space:
// ordinary characters, so the RTF keeps them as \u9744? and \u9745?, every
// other program and export shows them, and a search finds the line's text.
//
// What the user does:
//   - "Checklist" (RichEditActions) turns the selected lines into check-box
//     lines, or back into plain lines when all of them are already;
//   - "[ ]" or "[x]" typed at the start of a line becomes the box;
//   - a click on the box, or Ctrl+Space in the line, ticks or clears it;
//   - Enter at the end of a check-box line starts the next one with a box,
//     Enter on a line holding only its box ends the list.
// A ticked line's text is struck through while StrikeTicked() is on (the
// program's preference); clearing the box takes the strike away again.
#include <QObject>
#include <QTextBlock>

class QTextEdit;

namespace qp {

class Checklist : public QObject {
  Q_OBJECT
 public:
  static constexpr char16_t kOpen = u'\u2610';
  static constexpr char16_t kTicked = u'\u2611';

  // Owned by `editor`, which hands it its key presses and its viewport's
  // left clicks while it is writable (RichEdit does).
  explicit Checklist(QTextEdit* editor);

  static bool IsCheckLine(const QTextBlock& block);
  static bool IsTicked(const QTextBlock& block);
  // Whether ticking a line strikes its text through (default on).
  static bool StrikeTicked();
  static void SetStrikeTicked(bool on);

  // The "Checklist" command over the selection (or the caret's line).
  void toggleLines();
  // Ticks an open box or clears a ticked one; false when `block` has none.
  bool toggleTick(const QTextBlock& block);

  // True when the key was a checklist's own and has been handled.
  bool keyPressed(class QKeyEvent* event);
  // True when the click, at a viewport point, ticked or cleared a box.
  bool clicked(const QPoint& viewportPoint);

 private:

  QTextEdit* editor_;
};

}  // namespace qp
