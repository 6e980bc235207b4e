#include "app/ui/RestingNoteFace.h"

#include <array>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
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
    blank.setDefaultFont(textFont);
    widgets.text->setDocument(&blank);
  }
  // The text control's own document, empty: notes' texts are drawn over
  // it. Kept here, not by the control, which would delete it when lent
  // another; made before the window, which goes first.
  QTextDocument blank;
  QWidget window;
  NoteWidgets widgets = NoteWidgets::build(window);
  QFont captionFont = widgets.caption->font();
  QFont textFont = widgets.text->font();
  // What the widgets show now. Most notes share their colours and fonts,
  // and a note painted again shows what it showed: only what differs from
  // the last note painted is set, each setting costing the widgets a pass
  // of events and a new layout. A document lent to the text control
  // (below) stays lent until another note paints or the note wakes.
  NoteLook shown;
  bool painted = false;  // shown holds nothing yet
  // All the face shows but the caption and the text: the same for most
  // notes, rendered once (the walk of the widgets and the style's drawing
  // of the frame, the buttons and a scroll bar cost more than the rest of
  // a paint) and copied. What it leaves out, `live`, is rendered per note.
  QPixmap chrome;
  QRegion live;
  std::array<int, 8> bars{};
  bool chromeStale = true;
  // The text control's vertical scroll bar shown and set by the face for a
  // text drawn beside it (not lent), not by the control for its own.
  bool barDriven = false;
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

// Has the widgets of the window, never shown, take the sizes and scroll
// bars they were given: they take them as they are rendered.
void Settle(Face& face) {
  static QImage settle(1, 1, QImage::Format_ARGB32_Premultiplied);
  face.window.render(&settle, QPoint(), QRegion(0, 0, 1, 1), QWidget::RenderFlags());
}

// Shows the text control's vertical scroll bar whatever its text (on), or
// gives it back to the control, which sets it for the text it holds.
void DriveScrollBar(Face& face, bool on) {
  if (face.barDriven == on) return;
  RichEdit& text = *face.widgets.text;
  // Empty first, so that the bar goes as its policy is given back.
  if (!on) text.verticalScrollBar()->setRange(0, 0);
  text.setVerticalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  face.barDriven = on;
  // A control that is not visible places its bars and viewport only when
  // asked to. The viewport then takes its new width, and the control's
  // empty text is laid out at it, setting the bars for itself: before the
  // face sets them.
  QEvent place(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(&text, &place);
  Settle(face);
}

// Shows `document` (null: the control's own empty one) in the text
// control. Handing a control another document clears the device the one it
// held was laid out on: a zoomed note's is put back.
void Lend(Face& face, QTextDocument* document) {
  if (document) DriveScrollBar(face, false);
  QTextDocument* lent = face.shown.document;
  if (lent == document) return;
  QPaintDevice* device = lent ? lent->documentLayout()->paintDevice() : nullptr;
  face.widgets.text->setDocument(document ? document : &face.blank);
  if (lent) lent->documentLayout()->setPaintDevice(device);
  face.shown.document = document;
}

// A text the control lays out whole at once: a longer one it lays out in
// steps, its scroll bar's range an estimate until the last.
constexpr int kWholeLayoutChars = 1000;

// Keeps each block's shaped text (the glyphs and their advances) once it
// is laid out. Qt's own layouts drop it after each layout: a resting text is
// laid out at the viewport's width, again beside a scroll bar it needs, and
// drawn, and shaping it anew each time was over a third of a resting paint.
// It costs a few dozen bytes a character while the note rests, so a long
// text (lent to the control in any case) does not keep it; a note
// that wakes (`keep` false) drops it at its control's first layout.
void KeepShaping(const QTextDocument& document, bool keep) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (QTextLayout* layout = block.layout(); layout && layout->cacheEnabled() != keep) layout->setCacheEnabled(keep);
}

// Lays `document` out as the text control lays out its own, at the width
// of its viewport without scroll bars (laid out anew only when that or the
// wrapping differs). False when the text then needs a scroll bar; `needed`
// is its size.
bool FitsViewport(QTextDocument& document, const RichEdit& text, QSize& needed) {
  KeepShaping(document, document.characterCount() < kWholeLayoutChars);
  QTextOption option = document.defaultTextOption();
  if (option.wrapMode() != text.wordWrapMode()) {
    option.setWrapMode(text.wordWrapMode());
    document.setDefaultTextOption(option);
  }
  // The control has no frame: its viewport is all of it but the bars.
  const QSize viewport = text.contentsRect().size();
  const QSizeF page(viewport.width(), -1);
  if (document.pageSize() != page) document.setPageSize(page);
  needed = document.documentLayout()->documentSize().toSize();
  return needed.width() <= viewport.width() && needed.height() <= viewport.height();
}

// A text too tall for the viewport, `needed` at its full width: shows the
// vertical scroll bar the control would show for it and lays the text out
// beside the bar, to be drawn there. That spares lending it (the control's
// connections each way) and leaves the text area the same for every note of
// a look, to be copied with the rest. Taken only where the control's rule
// is plain: a text it lays out whole, as wide as the viewport beside the
// bar, and still too tall there. The bar's range is then the text's height
// beyond the viewport's, its page the viewport's height, and it stands at
// the top; the horizontal bar is not there. False, having shown nothing,
// for any other text.
bool ShowBesideScrollBar(Face& face, QTextDocument& document, QSize needed) {
  RichEdit& text = *face.widgets.text;
  if (document.characterCount() >= kWholeLayoutChars || needed.width() > text.contentsRect().width()) return false;
  Lend(face, nullptr);
  DriveScrollBar(face, true);
  const QWidget& viewport = *text.viewport();
  document.setPageSize(QSizeF(viewport.width(), -1));
  const QSize beside = document.documentLayout()->documentSize().toSize();
  if (beside.width() > viewport.width() || beside.height() <= viewport.height()) {
    DriveScrollBar(face, false);
    return false;
  }
  QScrollBar& bar = *text.verticalScrollBar();
  bar.setRange(0, beside.height() - viewport.height());
  bar.setPageStep(viewport.height());
  bar.setValue(0);
  return true;
}

// Draws `document` into the text control's viewport as the control paints
// its own: from the top, clipped to the viewport, in the control's palette,
// without a caret.
void DrawText(QPainter& painter, const QWidget& window, const RichEdit& text, QTextDocument& document) {
  const QWidget* viewport = text.viewport();
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = text.palette();
  context.clip = viewport->rect();
  painter.save();
  painter.translate(viewport->mapTo(&window, QPoint()));
  painter.setClipRect(context.clip, Qt::IntersectClip);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

// Most texts are drawn over the control's empty one: those that fit their
// note, and most that need the vertical scroll bar, which the face then
// shows on the control (ShowBesideScrollBar). Any other text is lent, so
// that the control shows its bars, until another note paints or it wakes.
bool LendIfScrolled(Face& face, QTextDocument& document) {
  QSize needed;
  if (FitsViewport(document, *face.widgets.text, needed)) {
    Lend(face, nullptr);
    DriveScrollBar(face, false);
    return false;
  }
  if (ShowBesideScrollBar(face, document, needed)) return false;
  Lend(face, &document);
  // An untouched note shows its text from the top, its caret at the start,
  // whatever the last note lent was scrolled to.
  face.widgets.text->verticalScrollBar()->setValue(0);
  face.widgets.text->horizontalScrollBar()->setValue(0);
  return true;
}

// What the scroll bars of the text control show: whether each is there,
// its range, step and position.
std::array<int, 8> ScrollBars(const RichEdit& text) {
  const QScrollBar* v = text.verticalScrollBar();
  const QScrollBar* h = text.horizontalScrollBar();
  return {v->isVisibleTo(&text), v->maximum(), v->pageStep(), v->value(),
          h->isVisibleTo(&text), h->maximum(), h->pageStep(), h->value()};
}

}  // namespace

void RestingNoteFace::paint(QPainter& painter, const NoteLook& look) {
  Face& face = Shared();
  NoteWidgets& w = face.widgets;
  NoteLook& shown = face.shown;
  if (look.size != shown.size) {
    // A text lent in the old size might keep a scroll bar it no longer needs.
    Lend(face, nullptr);
    face.window.resize(look.size);
    // Taken now, before the text is measured against them.
    Settle(face);
  }
  const bool all = !face.painted;
  bool& stale = face.chromeStale;
  stale |= all || look.size != shown.size;
  if (all || look.color != shown.color || look.captionFont != shown.captionFont ||
      look.captionColor != shown.captionColor) {
    w.showColors(look.color, look.captionFont, look.captionColor);
    stale = true;
  }
  if (all || look.caption != shown.caption) w.showCaption(look.caption);
  if (all || look.collapsed != shown.collapsed) {
    w.showFolded(look.collapsed);
    stale = true;
  }
  if (all || look.readOnly != shown.readOnly) {
    w.text->setReadOnly(look.readOnly);
    stale = true;
  }
  QTextDocument* const lent = shown.document;
  shown = look;
  shown.document = lent;
  face.painted = true;
  const bool drawnByControl = !look.collapsed && (lent == look.document || LendIfScrolled(face, *look.document));
  const auto flags = QWidget::DrawWindowBackground | QWidget::DrawChildren;
  // The strip laid out for this caption, as rendering lays it out.
  Settle(face);
  const QRect caption(w.panel->mapTo(&face.window, w.caption->pos()), w.caption->size());
  const QRect textArea(w.text->viewport()->mapTo(&face.window, QPoint()), w.text->viewport()->size());
  // What differs from note to note: the caption, drawn over the copy, and
  // a lent text, rendered with its control.
  QRegion live(caption);
  if (drawnByControl) live += textArea;
  const std::array<int, 8> bars = ScrollBars(*w.text);
  const qreal ratio = painter.device()->devicePixelRatio();
  if (stale || live != face.live || bars != face.bars || face.chrome.devicePixelRatio() != ratio) {
    face.chrome = QPixmap(look.size * ratio);
    face.chrome.setDevicePixelRatio(ratio);
    // Opaque, so that the copy is the screen's own format; the part left
    // out is painted over by each note's.
    face.chrome.fill(Qt::black);
    const QRegion chrome = QRegion(face.window.rect()) - live;
    face.window.render(&face.chrome, chrome.boundingRect().topLeft(), chrome, flags);
    // Under the caption, the panel alone.
    w.panel->render(&face.chrome, caption.topLeft(), QRegion(w.caption->geometry()), QWidget::DrawWindowBackground);
    face.live = live;
    face.bars = bars;
    stale = false;
  }
  painter.drawPixmap(0, 0, face.chrome);
  if (drawnByControl) face.window.render(&painter, textArea.topLeft(), textArea, flags);
  // The label alone, over the panel it shows on: the text and nothing else.
  w.caption->render(&painter, caption.topLeft(), QRegion(), QWidget::RenderFlags());
  if (!look.collapsed && !drawnByControl) DrawText(painter, face.window, *w.text, *look.document);
}

void RestingNoteFace::release(QTextDocument* document) {
  KeepShaping(*document, false);
  Face* face = Slot();
  if (face && face->shown.document == document) Lend(*face, nullptr);
}

QFont RestingNoteFace::captionFont() { return Shared().captionFont; }
QFont RestingNoteFace::textFont() { return Shared().textFont; }

}  // namespace qp
