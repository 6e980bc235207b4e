/*
 * Builds the note window's widgets and keeps them in step with the note's colour, caption and
 * folded state. build makes everything except the expand button, which expandButton creates on
 * first use. Until that happens btnExpand stays null, so showColors and showFolded both check it
 * before touching it. Nothing here connects signals: the caller wires the buttons and the text
 * after build returns.
 */
#include "app/ui/NoteWidgets.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui/GlyphButton.h"
#include "richtext/RichEdit.h"

namespace qp {

// The texts are the note window's, translated in its context; written out
// in each call so that lupdate finds them.

NoteWidgets NoteWidgets::build(QWidget& window) {
  NoteWidgets w;
  w.panel = new QFrame(&window);
  w.panel->setObjectName("Panel1");
  w.panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  w.panel->setAutoFillBackground(true);
  w.panel->setMouseTracking(true);
  // Zero margins let the raised panel fill the window edge to edge, so the note's colour reaches
  // every border.
  auto* outer = new QVBoxLayout(&window);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(w.panel);

  auto* column = new QVBoxLayout(w.panel);
  column->setContentsMargins(2, 1, 6, 6);
  column->setSpacing(1);
  w.strip = new QHBoxLayout;
  w.strip->setContentsMargins(0, 0, 0, 0);
  w.strip->setSpacing(1);
  column->addLayout(w.strip);

  w.btnMenu = new GlyphButton(GlyphButton::Glyph::Menu, w.panel);
  w.btnMenu->setObjectName("BtnMenu");
  w.btnMenu->setToolTip(QCoreApplication::translate("qp::TFrmNote", "Options"));
  w.btnMenu->setAccessibleName(QCoreApplication::translate("qp::TFrmNote", "Options"));
  w.btnMenu->setAccessibleDescription(QCoreApplication::translate("qp::TFrmNote", "The note's menu"));
  w.caption = new QLabel(w.panel);
  w.caption->setObjectName("EdNoteCaption");
  w.caption->setToolTip(QCoreApplication::translate("qp::TFrmNote", "Double click here to change note title"));
  w.caption->setAccessibleDescription(
      QCoreApplication::translate("qp::TFrmNote", "Double click here to change note title"));
  w.caption->setMouseTracking(true);
  w.caption->setMinimumWidth(10);
  // With an Ignored horizontal policy, a long caption neither widens the strip nor the window. It
  // is cut to the room the buttons leave, with never less than 10 pixels.
  w.caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  w.btnCollapse = new GlyphButton(GlyphButton::Glyph::Collapse, w.panel);
  w.btnCollapse->setObjectName("BtnCloseUp");
  w.btnCollapse->setToolTip(QCoreApplication::translate("qp::TFrmNote", "Collapse Note"));
  w.btnCollapse->setAccessibleName(QCoreApplication::translate("qp::TFrmNote", "Collapse Note"));
  w.btnExit = new GlyphButton(GlyphButton::Glyph::Hide, w.panel);
  w.btnExit->setObjectName("BtnExit");
  w.btnExit->setToolTip(QCoreApplication::translate("qp::TFrmNote", "Hide Note"));
  w.btnExit->setAccessibleName(QCoreApplication::translate("qp::TFrmNote", "Hide Note"));
  w.strip->addWidget(w.btnMenu);
  // Stretch 1 gives the caption all of the strip's spare width, while the buttons keep their own
  // size.
  w.strip->addWidget(w.caption, 1);
  w.strip->addWidget(w.btnCollapse);
  w.strip->addWidget(w.btnExit);

  w.text = new RichEdit(w.panel);
  w.text->setObjectName("RichEdit1");
  w.text->setFrameShape(QFrame::NoFrame);
  w.text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  w.text->setPrintJobName("Quillpad");
  w.text->setDialogCaption(QCoreApplication::translate("qp::TFrmNote", "Edit Note Text"));
  w.text->setAccessibleName(QCoreApplication::translate("qp::TFrmNote", "Note text"));
  // Stretch 1 makes the text take all the column's height below the strip.
  column->addWidget(w.text, 1);
  return w;
}

GlyphButton* NoteWidgets::expandButton() {
  // Repeat calls return the same button, so at most one is ever made.
  if (btnExpand) return btnExpand;
  btnExpand = new GlyphButton(GlyphButton::Glyph::Expand, panel);
  btnExpand->setObjectName("BtnExpand");
  btnExpand->setToolTip(QCoreApplication::translate("qp::TFrmNote", "Expand Note"));
  btnExpand->setAccessibleName(QCoreApplication::translate("qp::TFrmNote", "Expand Note"));
  // showColors gives every existing glyph the caption colour, so copying the hide button's colour
  // matches a button made after that call.
  btnExpand->setGlyphColor(btnExit->glyphColor());
  // Stays hidden until showFolded shows it for a collapsed note.
  btnExpand->hide();
  // With the strip holding menu 0, caption 1, collapse 2 and hide 3, the button goes in at index 3
  // and pushes hide to 4.
  strip->insertWidget(strip->indexOf(btnCollapse) + 1, btnExpand);
  // Where it would be had it been made with the others: between the
  // collapse and the hide buttons for the keyboard and a screen reader.
  btnExpand->stackUnder(btnExit);
  QWidget::setTabOrder(btnCollapse, btnExpand);
  return btnExpand;
}

void NoteWidgets::showColors(const QColor& color, const QFont& captionFont, const QColor& captionColor) {
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, color);
  pal.setColor(QPalette::Button, color);
  panel->setPalette(pal);
  text->setColor(color);
  caption->setFont(captionFont);
  QPalette capPal = caption->palette();
  capPal.setColor(QPalette::WindowText, captionColor);
  caption->setPalette(capPal);
  // PaintButtonGlyphs: the glyphs take the caption font colour.
  for (GlyphButton* b : {btnMenu, btnCollapse, btnExpand, btnExit})
    if (b) b->setGlyphColor(captionColor);
}

void NoteWidgets::showCaption(const QString& text) {
  caption->setText(text);
  // An Arabic or Hebrew caption starts at the strip's right end.
  caption->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  // An empty caption falls back to the double-click hint. Otherwise the whole text shows, which
  // the strip may have cut off.
  caption->setToolTip(
      text.isEmpty() ? QCoreApplication::translate("qp::TFrmNote", "Double click here to change note title") : text);
}

void NoteWidgets::showFolded(bool collapsed) {
  // Collapse and expand swap places, so only one of the two is ever visible.
  btnCollapse->setVisible(!collapsed);
  if (collapsed)
    expandButton()->show();
  else if (btnExpand)
    btnExpand->hide();
  text->setVisible(!collapsed);
}

}  // namespace qp
