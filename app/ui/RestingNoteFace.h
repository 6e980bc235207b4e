#pragma once
// How a note nobody has touched yet paints itself. Such a note is a single
// window without child widgets: hundreds are shown at start, and Qt charges
// more CPU for a tree of widgets per window than the program spends on all
// else a note needs. Its face shows exactly what its widgets would: one
// never-shown set of the same widgets (NoteWidgets), shared by every note,
// is given the note's size, colours, caption and fold and rendered into the
// note's painter: what notes of one look share is rendered once and copied,
// the caption per note. The note's own text document is drawn over the
// empty text area as the text control would draw it, beside the scroll bar
// the control would show for it (a text whose bars the control decides in
// a less plain way is lent to the control instead, and its text area
// rendered per note). The first touch wakes the note into its own widgets
// (TFrmNote).
#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

class QPainter;
class QTextDocument;

namespace qp {

// What the face shows of a note.
struct NoteLook {
  QSize size;
  QColor color;
  QFont captionFont;
  QColor captionColor;
  QString caption;
  bool collapsed = false;
  bool readOnly = false;
  // Laid out on the device its note gives it (a zoomed note's).
  QTextDocument* document = nullptr;
};

class RestingNoteFace {
 public:
  static void paint(QPainter& painter, const NoteLook& look);
  // Takes back the document of a note that wakes or goes: from then on it
  // is shown by the note's own text control, or by none, laid out as the
  // control lays out its own.
  static void release(QTextDocument* document);
  // What a note's caption and text are set in before the record changes
  // them: the fonts its own widgets would start with.
  static QFont captionFont();
  static QFont textFont();
};

}  // namespace qp
