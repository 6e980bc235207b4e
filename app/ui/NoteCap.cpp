/*
 * A dialog for changing a note's caption: a line edit that starts with the current caption, all of
 * it selected so typing replaces it, over OK and Cancel, which accept or reject the dialog;
 * caption() then reads the edit's text.
 */
#include "app/ui/NoteCap.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qp {

TFrmNoteCaption::TFrmNoteCaption(const QString& caption, QWidget* parent) : QDialog(parent) {
  setObjectName("FrmNoteCaption");
  setWindowTitle(tr("Note Caption"));
  edit_ = new QLineEdit(caption, this);
  edit_->setObjectName("Edit1");
  edit_->setMinimumWidth(260);
  edit_->setAccessibleName(tr("Note Caption"));
  edit_->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("Buttons");
  buttons->button(QDialogButtonBox::Ok)->setObjectName("BtnOk");
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("BtnCancel");
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(edit_);
  layout->addWidget(buttons);
  // Sized once from the layout's hint, so the dialog cannot be resized.
  setFixedSize(sizeHint());
}

QString TFrmNoteCaption::caption() const { return edit_->text(); }

}  // namespace qp
