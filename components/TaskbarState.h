#pragma once
// Keeps a window off the task bar and the pager, or puts it back, through
// the window manager's state hints _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER. The window keeps its type, its native window
// and its place: nothing is recreated, so nothing disappears. Where the
// windows are not X11 windows (the offscreen platform of the tests) it does
// nothing.
class QWidget;

namespace qp {

// On a window the window manager has not mapped yet the hints are written
// into its state, which Qt keeps when it maps the window; on a mapped one
// the window manager is asked to change them.
// REQUIRES: `window` is a top-level window.
void SetSkipTaskbar(QWidget& window, bool skip);

}  // namespace qp
