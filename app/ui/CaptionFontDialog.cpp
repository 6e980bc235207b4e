/*
 * Lets the user pick a caption font's face and point size, with a sample label redrawn in the
 * chosen font whenever either box changes. The starting font is passed through CaptionFontFrom
 * first. chosenFont builds its result from the face's family and the size box's item data alone,
 * so it is both what the sample shows and what the caller reads after accept.
 */
#include "app/ui/CaptionFontDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui/Pickers.h"

namespace qp {

CaptionFontDialog::CaptionFontDialog(const QFont& initial, QWidget* parent) : QDialog(parent) {
  setObjectName("CaptionFontDialog");
  setWindowTitle(tr("Caption Font"));
  const QFont start = CaptionFontFrom(initial);
  face_ = new QFontComboBox(this);
  face_->setObjectName("CmbxFace");
  face_->setCurrentFont(start);
  size_ = new QComboBox(this);
  size_->setObjectName("CmbxSize");
  // Items run consecutively from kSmallest, each holding its point size as data, so the index of a
  // size is that size minus kSmallest.
  for (int points = kSmallest; points <= kLargest; ++points) size_->addItem(QString::number(points), points);
  size_->setCurrentIndex(start.pointSize() - kSmallest);
  sample_ = new QLabel(tr("Example Note Caption"), this);
  sample_->setObjectName("LblSample");
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumHeight(40);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(face_, &QFontComboBox::currentFontChanged, this, &CaptionFontDialog::updateSample);
  connect(size_, &QComboBox::currentIndexChanged, this, &CaptionFontDialog::updateSample);

  auto* form = new QFormLayout;
  form->addRow(tr("&Font:"), face_);
  form->addRow(tr("&Size:"), size_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(sample_);
  layout->addWidget(buttons);
  // Called once directly, so the sample shows the starting font before either box changes.
  updateSample();
}

QFont CaptionFontDialog::chosenFont() const {
  QFont font(face_->currentFont().family());
  font.setPointSize(size_->currentData().toInt());
  return font;
}

void CaptionFontDialog::updateSample() { sample_->setFont(chosenFont()); }

}  // namespace qp
