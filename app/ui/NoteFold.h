#pragma once
// The collapse and expand animation of a note window: the window's geometry
// runs through the steps of NoteGeometry.h at the animation's pace, driven
// by the event loop, so nothing waits while it plays and no command can
// arrive in the middle of a step.
#include <QObject>
#include <QRect>
#include <QVariantAnimation>
#include <functional>
#include <vector>

class QWidget;

namespace qp {

class NoteFold : public QObject {
  Q_OBJECT
 public:
  static constexpr int kStepMs = 4;

  explicit NoteFold(QWidget& window);

  // Runs the window through `steps`; `done` runs once the last step is set.
  void run(std::vector<QRect> steps, std::function<void()> done);
  bool running() const { return running_; }
  // Sets the last step at once and runs `done` (a store or a close must
  // not see the window halfway).
  void finish();

 private:
  QWidget& window_;
  QVariantAnimation animation_;
  std::vector<QRect> steps_;
  std::function<void()> done_;
  bool running_ = false;
};

}  // namespace qp
