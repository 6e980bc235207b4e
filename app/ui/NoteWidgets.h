#pragma once
// The widgets a note window is made of: a raised panel in the note's
// colour holding the caption strip (Options button, caption, collapse or
// expand button, hide button) over the rich-text area. Made by a woken
// note (TFrmNote) and by RestingNoteFace's never-shown copy, which paints
// the notes nobody has touched yet: one piece of code for both, so the two
// show the same pixels.
#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace qp {

class GlyphButton;
class RichEdit;

struct NoteWidgets {
  QFrame* panel = nullptr;
  QHBoxLayout* strip = nullptr;
  QLabel* caption = nullptr;
  GlyphButton* btnMenu = nullptr;
  GlyphButton* btnCollapse = nullptr;
  GlyphButton* btnExpand = nullptr;  // made by expandButton()
  GlyphButton* btnExit = nullptr;
  RichEdit* text = nullptr;

  // Lays the widgets out in `window`, named and described for the keyboard
  // and a screen reader; connects nothing.
  static NoteWidgets build(QWidget& window);
  // The expand button, made when the note is first collapsed: most notes
  // never are.
  GlyphButton* expandButton();
  // The note's colour on the panel and the text, the caption's font and
  // colour on the caption and the strip's glyphs.
  void showColors(const QColor& color, const QFont& captionFont, const QColor& captionColor);
  void showCaption(const QString& caption);
  // Collapsed: the strip alone, with the expand button for the collapse one.
  void showFolded(bool collapsed);
};

}  // namespace qp
