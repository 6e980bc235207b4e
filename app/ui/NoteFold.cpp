/*
 * The animation counts from 0 to the last step's index, and each value sets that step's rectangle.
 * `finish`, reached either at the animation's end or by an early call, sets the last rectangle and
 * runs `done` once.
 */
#include "app/ui/NoteFold.h"

#include <QWidget>

namespace qp {

NoteFold::NoteFold(QWidget& window) : QObject(&window), window_(window) {
  connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    const int step = value.toInt();
    if (running_ && step >= 0 && step < static_cast<int>(steps_.size())) window_.setGeometry(steps_[step]);
  });
  connect(&animation_, &QVariantAnimation::finished, this, &NoteFold::finish);
}

void NoteFold::run(std::vector<QRect> steps, std::function<void()> done) {
  finish();
  if (steps.empty()) {
    if (done) done();
    return;
  }
  steps_ = std::move(steps);
  done_ = std::move(done);
  running_ = true;
  const int last = static_cast<int>(steps_.size()) - 1;
  animation_.setStartValue(0);
  animation_.setEndValue(last);
  // Four ms a step: 11 rectangles give last = 10, so the fold runs 40 ms. A single rectangle gives
  // last = 0 and still gets 4 ms.
  animation_.setDuration(kStepMs * std::max(1, last));
  animation_.start();
}

void NoteFold::finish() {
  if (!running_) return;
  running_ = false;
  animation_.stop();
  window_.setGeometry(steps_.back());
  // `done` is taken out and cleared before it is called, so it may start a new run.
  std::function<void()> done = std::move(done_);
  done_ = nullptr;
  if (done) done();
}

}  // namespace qp
