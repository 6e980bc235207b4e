/*
 * Shows a paragraph's alignment, reading direction, indents and spacing for editing, and builds a
 * block format from the choices. Lengths arrive in document pixels and are shown in points through
 * one factor; blockFormat converts them back. The constructor fills every control from the current
 * format, so blockFormat gives a complete answer as soon as the dialog exists.
 */
#include "richtext/ParagraphDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <algorithm>

namespace qp {
namespace {

// 72 points over 96 pixels: a 20 px margin shows as 15 pt, and 15 pt comes back as 20 px.
constexpr double kPointsPerPixel = 0.75;

}  // namespace

ParagraphDialog::ParagraphDialog(const QTextBlockFormat& current, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ParagraphDialog"));
  setWindowTitle(tr("Paragraph"));
  alignment_ = new QComboBox(this);
  alignment_->setObjectName(QStringLiteral("alignment"));
  alignment_->addItem(tr("Left"), int(Qt::AlignLeft));
  alignment_->addItem(tr("Center"), int(Qt::AlignHCenter));
  alignment_->addItem(tr("Right"), int(Qt::AlignRight));
  alignment_->addItem(tr("Justify"), int(Qt::AlignJustify));
  // Only the horizontal bits are matched; an alignment that is not among the four items shows as
  // Left.
  const int align = int(current.alignment() & Qt::AlignHorizontal_Mask);
  const int index = alignment_->findData(align);
  alignment_->setCurrentIndex(index < 0 ? 0 : index);
  // Arabic and Hebrew read right to left: a paragraph takes the direction
  // of its first letter unless it is set here.
  direction_ = new QComboBox(this);
  direction_->setObjectName(QStringLiteral("direction"));
  direction_->addItem(tr("As its text reads"), int(Qt::LayoutDirectionAuto));
  direction_->addItem(tr("Left to right"), int(Qt::LeftToRight));
  direction_->addItem(tr("Right to left"), int(Qt::RightToLeft));
  // max(0, ...) falls back to the first item, following the text, when the format's direction is
  // not listed.
  direction_->setCurrentIndex(std::max(0, direction_->findData(int(current.layoutDirection()))));

  left_ = addLength(QStringLiteral("leftIndent"), current.leftMargin());
  right_ = addLength(QStringLiteral("rightIndent"), current.rightMargin());
  first_ = addLength(QStringLiteral("firstLineIndent"), current.textIndent());
  // Negative values let the first line hang to the left of the others.
  first_->setMinimum(-1584);
  before_ = addLength(QStringLiteral("spaceBefore"), current.topMargin());
  after_ = addLength(QStringLiteral("spaceAfter"), current.bottomMargin());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* form = new QFormLayout(this);
  form->addRow(tr("&Alignment:"), alignment_);
  form->addRow(tr("&Direction:"), direction_);
  form->addRow(tr("&Left indent (pt):"), left_);
  form->addRow(tr("&Right indent (pt):"), right_);
  form->addRow(tr("&First line (pt):"), first_);
  form->addRow(tr("Space &before (pt):"), before_);
  form->addRow(tr("Space &after (pt):"), after_);
  form->addRow(buttons);
}

QDoubleSpinBox* ParagraphDialog::addLength(const QString& name, double pixels) {
  auto* box = new QDoubleSpinBox(this);
  box->setObjectName(name);
  // Values keep one decimal, so 13 px shows as 9.8 pt and comes back as about 13.07 px.
  box->setDecimals(1);
  box->setRange(0, 1584);  // 22 inches, the longest length RTF readers accept
  box->setValue(pixels * kPointsPerPixel);
  return box;
}

QTextBlockFormat ParagraphDialog::blockFormat() const {
  // Every length is divided by the same factor addLength multiplied by, so an untouched value
  // returns within that one-decimal rounding.
  QTextBlockFormat format;
  format.setAlignment(Qt::Alignment(alignment_->currentData().toInt()));
  format.setLayoutDirection(Qt::LayoutDirection(direction_->currentData().toInt()));
  format.setLeftMargin(left_->value() / kPointsPerPixel);
  format.setRightMargin(right_->value() / kPointsPerPixel);
  format.setTextIndent(first_->value() / kPointsPerPixel);
  format.setTopMargin(before_->value() / kPointsPerPixel);
  format.setBottomMargin(after_->value() / kPointsPerPixel);
  return format;
}

}  // namespace qp
