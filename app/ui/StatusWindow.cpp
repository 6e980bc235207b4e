/*
 * A small fixed-size progress window reused across steps: each report retitles it, shows the step
 * as text, bar value and accessible name, and shows the window on the first call.
 */
#include "app/ui/StatusWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qp {

TFrmStatus::TFrmStatus(QWidget* parent) : QDialog(parent) {
  setObjectName("FrmStatus");
  label_ = new QLabel(this);
  label_->setObjectName("LblStatus");
  label_->setAlignment(Qt::AlignCenter);
  bar_ = new QProgressBar(this);
  bar_->setObjectName("ProgressBar1");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(bar_);
  setFixedSize(237, 103);
}

void TFrmStatus::report(const QString& caption, const QString& step, int done, int total) {
  setWindowTitle(caption);
  label_->setText(step);
  bar_->setAccessibleName(step);
  // The maximum is set before the value so that a `done` above the old maximum is not rejected by
  // the bar.
  bar_->setMaximum(total);
  bar_->setValue(done);
  if (!isVisible()) show();
  // Lets pending paint events run, so the window updates while the caller's long loop still holds
  // the thread.
  QCoreApplication::processEvents();
}

}  // namespace qp
