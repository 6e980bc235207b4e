#include "app/ui/RestingNoteFace.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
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
  // What the text control holds between two notes.
  QTextDocument blank;
  QFont captionFont = widgets.caption->font();
  QFont textFont = widgets.text->font();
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
  face.window.resize(look.size);
  w.showColors(look.color, look.captionFont, look.captionColor);
  w.showCaption(look.caption);
  w.showFolded(look.collapsed);
  w.text->setReadOnly(look.readOnly);
  w.text->setDocument(look.document);
  face.window.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  w.text->setDocument(&face.blank);
  look.document->documentLayout()->setPaintDevice(look.zoomDevice);
}

QFont RestingNoteFace::captionFont() { return Shared().captionFont; }
QFont RestingNoteFace::textFont() { return Shared().textFont; }

}  // namespace qp
