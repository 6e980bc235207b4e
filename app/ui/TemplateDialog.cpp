/*
 * A dialog that edits one template's values through `fill` and `values`, which move a
 * TemplateContent into and out of the widgets. The note colour is kept in `color_` and mirrored on
 * a sample label and the text area's background. The caption font and caption colour live in the
 * CaptionSample, chosen through Pickers. The window's placement is restored on each show and saved
 * when the dialog is destroyed, through TFormPlace.
 */
#include "app/ui/TemplateDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/model/ColorRef.h"
#include "app/ui/DialogParts.h"
#include "components/FormPlace.h"
#include "richtext/RichEdit.h"
#include "richtext/RichEditDialog.h"

namespace qp {

namespace {

// Both size boxes start at 120 and accept 0 to 9999; `fill` replaces the starting value.
QSpinBox* SizeBox(const char* name, QWidget* parent) {
  auto* box = Named(new QSpinBox(parent), name);
  box->setRange(0, 9999);
  box->setValue(120);
  return box;
}

}  // namespace

TFrmTemplate::TFrmTemplate(const QString& configFile, Help& help, Pickers& pickers, QWidget* parent)
    : QDialog(parent), help_(help), pickers_(pickers) {
  setObjectName("FrmTemplate");
  setWindowTitle(tr("Template Properties"));
  setMinimumSize(428, 308);
  resize(484, 308);
  // Geometry is kept under the "FrmTemplate" entry of `configFile`; it is read in showEvent and
  // written in the destructor.
  place_ = new TFormPlace(this);
  place_->setEntry("FrmTemplate");
  place_->setIniFileName(configFile);

  name_ = Named(new QLineEdit(this), "EdName");
  name_->setMaxLength(50);  // DESC holds 50 characters
  position_ = Named(new QComboBox(this), "CmbxNotePosition");
  // The row order is the stored position number: index 0 is the centre, up to 4 for the bottom
  // right corner.
  position_->addItems({tr("Center of Screen "), tr("Top Left Corner"), tr("Top Right Corner"), tr("Bottom Left Corner"),
                       tr("Bottom Right Corner")});
  height_ = SizeBox("EdHeight", this);
  width_ = SizeBox("EdWidth", this);

  auto* colorGroup = Named(new QGroupBox(tr("Note Color"), this), "GbNoteColor");
  auto* colorColumn = new QVBoxLayout(colorGroup);
  colorSample_ = Named(new QLabel(colorGroup), "EdNoteColor");
  // Without auto-fill the label would not paint the Window colour that setColor puts in its
  // palette.
  colorSample_->setAutoFillBackground(true);
  colorSample_->setMinimumSize(80, 22);
  colorSample_->setAccessibleName(tr("Note Color"));
  auto* colorButton = Named(new QPushButton(tr("Select..."), colorGroup), "Button5");
  colorButton->setAccessibleDescription(tr("Chooses the note's color"));
  colorColumn->addWidget(colorSample_, 1);
  colorColumn->addWidget(colorButton);

  auto* fontGroup = Named(new QGroupBox(tr("Note Caption Font"), this), "GbCaptionFont");
  auto* fontGrid = new QGridLayout(fontGroup);
  sample_ = new CaptionSample(fontGroup);
  sample_->setAlignment(Qt::AlignCenter);
  auto* fontButton = Named(new QPushButton(tr("Select..."), fontGroup), "Button1");
  fontButton->setAccessibleDescription(tr("Chooses the caption's font"));
  // Qt's font dialog has no colour: the caption colour has its own button.
  auto* captionColorButton = Named(new QPushButton(tr("Color..."), fontGroup), "BtnCaptionColor");
  captionColorButton->setAccessibleDescription(tr("Chooses the caption's color"));
  fontGrid->addWidget(sample_, 0, 0, 1, 2);
  fontGrid->addWidget(fontButton, 1, 0);
  fontGrid->addWidget(captionColorButton, 1, 1);

  text_ = Named(new RichEdit(this), "RichEditProp");
  text_->setTabChangesFocus(false);
  text_->setDialogCaption(tr("Edit Note Text"));
  // The pop-out editor takes the text area's current colour, so it matches the note colour chosen
  // so far.
  connect(text_, &RichEdit::editorDialogCreated, this,
          [this](RichEditDialog* dialog) { dialog->setTextAreaColor(text_->color()); });

  auto* buttons = new QDialogButtonBox(this);
  Named(buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole), "BtnOk")->setDefault(true);
  Named(buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole), "BtnCancel");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(colorButton, &QPushButton::clicked, this, &TFrmTemplate::chooseColor);
  connect(fontButton, &QPushButton::clicked, this, [this] { sample_->chooseFont(pickers_); });
  connect(captionColorButton, &QPushButton::clicked, this, [this] { sample_->chooseColor(pickers_); });

  // Each box's label is its name for a screen reader too (its buddy).
  auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };
  auto* form = new QGridLayout;
  form->addWidget(label(tr("Template Name"), name_), 0, 0);
  form->addWidget(name_, 0, 1, 1, 3);
  form->addWidget(label(tr("Default Position"), position_), 1, 0);
  form->addWidget(position_, 1, 1, 1, 3);
  form->addWidget(label(tr("Default Height"), height_), 2, 0);
  form->addWidget(height_, 2, 1);
  form->addWidget(label(tr("Default Width"), width_), 2, 2);
  form->addWidget(width_, 2, 3);
  form->addWidget(colorGroup, 3, 0, 1, 2);
  form->addWidget(fontGroup, 3, 2, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(Named(label(tr("Template Note Contents:"), text_), "Label2"));
  layout->addWidget(text_, 1);
  layout->addWidget(buttons);
  // Starting colour until `fill` supplies the template's own; going through setColor keeps the
  // sample and the text area in step with `color_`.
  setColor(FromColorRef(10092543));
  name_->setFocus();
}

// Saves the placement whether the dialog was accepted or cancelled.
TFrmTemplate::~TFrmTemplate() { place_->SavePlacement(); }

void TFrmTemplate::setColor(const QColor& color) {
  // `color_` is what `values` returns; the sample and the text area only display it.
  color_ = color;
  QPalette pal = colorSample_->palette();
  pal.setColor(QPalette::Window, color);
  colorSample_->setPalette(pal);
  text_->setColor(color);
}

void TFrmTemplate::chooseColor() {
  // An empty result (the picker cancelled) leaves the colour as it was.
  if (auto color = pickers_.color(this, color_, tr("Note Color"))) setColor(*color);
}

void TFrmTemplate::fill(const TemplateContent& c) {
  name_->setText(c.name);
  setColor(FromColorRef(c.color));
  sample_->setCaptionFont(c.fontName, c.fontSize, FromColorRef(c.fontColor));
  height_->setValue(c.height);
  width_->setValue(c.width);
  // An out-of-range stored position falls back to the centre: with five entries, 7 or -1 both
  // select index 0.
  position_->setCurrentIndex(c.position >= 0 && c.position < position_->count() ? c.position : 0);
  text_->setRtf(c.rtf);
}

// Reads the widgets back into a TemplateContent; colours go through ToColorRef, the reverse of the
// FromColorRef used by `fill`.
TemplateContent TFrmTemplate::values() const {
  TemplateContent c;
  c.name = name_->text();
  c.color = ToColorRef(color_);
  c.position = position_->currentIndex();
  c.width = width_->value();
  c.height = height_->value();
  c.fontName = sample_->font().family();
  c.fontSize = sample_->font().pointSize();
  c.fontColor = ToColorRef(sample_->captionColor());
  c.rtf = text_->rtf();
  return c;
}

void TFrmTemplate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Runs after the base show each time the dialog appears, so the saved placement is applied to
  // the visible window.
  place_->RestorePlacement();
}

void TFrmTemplate::keyPressEvent(QKeyEvent* event) {
  // Keys that HelpKey does not take for help context 1001 go on to QDialog's own handling, such as
  // Escape.
  if (!HelpKey(event, help_, kHelpContext)) QDialog::keyPressEvent(event);
}

}  // namespace qp
