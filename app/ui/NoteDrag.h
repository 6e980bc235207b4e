#pragma once
// Moving a note window by its caption strip (or any bare part of its
// panel) and resizing it from its right and bottom edges: the mouse's
// press, moves and release turned into the window's place and size, and
// the cursor shape over each edge.
#include <QPoint>

#include "app/model/NoteGeometry.h"

class QEvent;
class QMouseEvent;
class QWidget;

namespace qp {

class NoteDrag {
 public:
  // `panel` shows the resize cursors.
  NoteDrag(QWidget& window, QWidget& panel) : window_(window), panel_(panel) {}

  // Takes a mouse press, move or release of the strip or the panel; true
  // when the event was one of those. `collapsed`: the window is only its
  // caption strip, which has no bottom edge to pull.
  bool handle(QEvent* event, bool collapsed);
  // Ends a drag whose release a modal dialog will take.
  void stop() { moving_ = resizing_ = false; }

 private:
  void press(QMouseEvent* event, bool collapsed);
  void move(QMouseEvent* event, bool collapsed);

  QWidget& window_;
  QWidget& panel_;
  bool moving_ = false;
  bool resizing_ = false;
  Grip grip_ = Grip::Move;
  QPoint press_;
  QPoint pressGlobal_;
  QPoint pressWindowPos_;
};

}  // namespace qp
