#pragma once
// What the window manager is told about a window and says about it, where
// Qt has no word for it. Where the windows are not X11 windows (the
// offscreen platform of the tests) nothing is told and nothing is known.
//
// SetSkipTaskbar keeps a window off the task bar and the pager, or puts it
// back, through the state hints _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER. The window keeps its type, its native window
// and its place: nothing is recreated, so nothing disappears.
#include <QMargins>
#include <optional>

class QWidget;

namespace qp {

// The frame the window manager drew around the window, in the screen's own
// pixels (_NET_FRAME_EXTENTS): exact where Qt's own frame margins, in
// logical pixels, are rounded under a scale factor. Nothing before the
// window is framed.
std::optional<QMargins> FrameExtents(const QWidget& window);

// On a window the window manager has not mapped yet the hints are written
// into its state, which Qt keeps when it maps the window; on a mapped one
// the window manager is asked to change them.
// REQUIRES: `window` is a top-level window.
void SetSkipTaskbar(QWidget& window, bool skip);

}  // namespace qp
