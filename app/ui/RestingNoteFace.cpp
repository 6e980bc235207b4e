#include "app/ui/RestingNoteFace.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QWidget>

#include "app/model/NoteGeometry.h"
#include "app/ui/NoteWidgets.h"
#include "richtext/RichEdit.h"

namespace qp {

namespace {

// The shared widgets, in a window that is never shown (nor given a native
// window): only rendered.
struct Face {
  Face() {
    // As a note window's: the layout would otherwise keep it as tall as the
    // text needs, and a collapsed note's strip would go down its middle.
    window.setMinimumSize(kNoteMinWidth, kCollapsedHeight);
  }
  QWidget window;
  NoteWidgets widgets = NoteWidgets::build(window);
  QFont captionFont = widgets.caption->font();
  QFont textFont = widgets.text->font();
  // What the widgets show now. Most notes share their colours and fonts,
  // and a note painted again shows what it showed: only what differs from
  // the last note painted is set, each setting costing the widgets a pass
  // of events and a new layout. The document stays lent until another note
  // paints or the note wakes, so a note painted again is not laid out anew.
  NoteLook shown;
  bool painted = false;  // shown holds nothing yet
};

Face*& Slot() {
  static Face* face = nullptr;
  return face;
}

Face& Shared() {
  Face*& face = Slot();
  if (!face) {
    face = new Face;
    // Gone with the event loop, before the application; a program that
    // never runs one (a test) leaves it to the end of the process.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &face->window, [] {
      delete Slot();
      Slot() = nullptr;
    });
  }
  return *face;
}

}  // namespace

void RestingNoteFace::paint(QPainter& painter, const NoteLook& look) {
  Face& face = Shared();
  NoteWidgets& w = face.widgets;
  NoteLook& shown = face.shown;
  if (look.size != shown.size) {
    face.window.resize(look.size);
    // The widgets of a window never shown take a new size as they are
    // rendered: taken now, before the text is lent, or a text laid out in
    // the old size that needed a scroll bar would keep it in the new one.
    static QImage settle(1, 1, QImage::Format_ARGB32_Premultiplied);
    face.window.render(&settle, QPoint(), QRegion(0, 0, 1, 1), QWidget::RenderFlags());
  }
  const bool all = !face.painted;
  if (all || look.color != shown.color || look.captionFont != shown.captionFont ||
      look.captionColor != shown.captionColor)
    w.showColors(look.color, look.captionFont, look.captionColor);
  if (all || look.caption != shown.caption) w.showCaption(look.caption);
  if (all || look.collapsed != shown.collapsed) w.showFolded(look.collapsed);
  if (all || look.readOnly != shown.readOnly) w.text->setReadOnly(look.readOnly);
  // Lending a document to a text control resets the device the document
  // it held was laid out on; each note's is set again as it is lent.
  look.document->documentLayout()->setPaintDevice(look.zoomDevice);
  w.text->setDocument(look.document);
  // An untouched note shows its text from the top, its caret at the start,
  // whatever the last note painted was scrolled to.
  w.text->verticalScrollBar()->setValue(0);
  w.text->horizontalScrollBar()->setValue(0);
  shown = look;
  face.painted = true;
  face.window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

void RestingNoteFace::release(QTextDocument* document) {
  Face* face = Slot();
  if (!face || face->shown.document != document) return;
  // An empty one of its own again. The document is left without a device
  // to be laid out on: its note gives it the one it needs.
  face->widgets.text->setDocument(nullptr);
  face->shown.document = nullptr;
}

QFont RestingNoteFace::captionFont() { return Shared().captionFont; }
QFont RestingNoteFace::textFont() { return Shared().textFont; }

}  // namespace qp
