#pragma once
// The X connection of Qt's X11 platform, for the few things Qt has no call
// for (the window manager's hints, a key grabbed on the whole display).
#include <xcb/xcb.h>

namespace qp {

// Null on other platforms: the offscreen one offers the X11 interface
// without a connection.
xcb_connection_t* QtXcbConnection();
// Sends the requests Qt has queued for the X server now (windows shown,
// say) instead of when the event loop next waits.
void FlushXRequests();
// The atom named `name` on connection `c`: each is asked of the X server
// once, not at every window.
xcb_atom_t InternedAtom(xcb_connection_t* c, const char* name);

}  // namespace qp
