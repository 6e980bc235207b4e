/*
 * Reads the frame the window manager drew around a window and switches its skip-taskbar and
 * skip-pager states on X11 through Qt's XCB connection. SetSkipTaskbar chooses its path by map
 * state: an unmapped window has its _NET_WM_STATE rewritten directly (WriteState), while a mapped
 * one gets a client message sent to the root window (AskWindowManager), since the window manager
 * owns that property then. Both paths end in one flush. FrameExtents makes a synchronous round
 * trip and returns nothing until the property holds all four values.
 */
#include "components/WindowManagerHints.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "components/QtXcbConnection.h"

namespace qp {
namespace {

// The action values of a _NET_WM_STATE client message, and the source indication of a normal
// application.
constexpr uint32_t kRemove = 0;
constexpr uint32_t kAdd = 1;
constexpr uint32_t kFromApplication = 1;

bool IsMapped(xcb_connection_t* c, xcb_window_t w) {
  std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr), &free);
  // A failed reply counts as unmapped, so the state is written directly; an unviewable window
  // counts as mapped.
  return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// The window manager removes _NET_WM_STATE when a window is withdrawn and
// reads it when the window is mapped; Qt merges its own states into what
// the property holds then.
void WriteState(xcb_connection_t* c, xcb_window_t w, xcb_atom_t state, const xcb_atom_t (&hints)[2], bool skip) {
  std::vector<xcb_atom_t> atoms;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, state, XCB_ATOM_ATOM, 0, 1024), nullptr), &free);
  if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    atoms.assign(data, data + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
  }
  for (xcb_atom_t hint : hints) {
    const auto at = std::find(atoms.begin(), atoms.end(), hint);
    // Hints are added only when absent and removed only when present, so the list never gains
    // duplicates.
    if (skip && at == atoms.end()) atoms.push_back(hint);
    if (!skip && at != atoms.end()) atoms.erase(at);
  }
  // Replace mode writes the whole list, even when it ends up empty.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, state, XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()),
                      atoms.data());
}

void AskWindowManager(xcb_connection_t* c, xcb_window_t w, xcb_atom_t state, const xcb_atom_t (&hints)[2],
                      bool skip) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = w;
  event.type = state;
  // Slot 0 is the action, slots 1 and 2 the two states changed together, slot 3 the source.
  event.data.data32[0] = skip ? kAdd : kRemove;
  event.data.data32[1] = hints[0];
  event.data.data32[2] = hints[1];
  event.data.data32[3] = kFromApplication;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  // The message goes to the root window with the substructure masks so the window manager, which
  // redirects the root, receives it.
  xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&event));
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWidget& window) {
  xcb_connection_t* c = QtXcbConnection();
  // Checking WA_WState_Created first keeps winId() below from creating a native window just to ask
  // about it.
  if (!c || !window.isWindow() || !window.testAttribute(Qt::WA_WState_Created)) return std::nullopt;
  const xcb_atom_t extents = InternedAtom(c, "_NET_FRAME_EXTENTS");
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), extents,
                                                 XCB_ATOM_CARDINAL, 0, 4),
                             nullptr),
      &free);
  // Sixteen bytes are the four 32-bit values; an unframed window usually has no property, giving
  // nullopt.
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  // left, right, top, bottom
  const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // QMargins takes left, top, right, bottom, so the property's third value (top) goes second:
  // values 2, 2, 30, 2 become margins left 2, top 30, right 2, bottom 2.
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]), static_cast<int>(v[3]));
}

void SetSkipTaskbar(QWidget& window, bool skip) {
  xcb_connection_t* c = QtXcbConnection();
  if (!c || !window.isWindow()) return;
  // winId() creates the native window if there is none, so a never-shown window takes the
  // WriteState path below.
  const xcb_window_t w = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t state = InternedAtom(c, "_NET_WM_STATE");
  const xcb_atom_t hints[2] = {InternedAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"), InternedAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
  if (IsMapped(c, w))
    AskWindowManager(c, w, state, hints, skip);
  else
    WriteState(c, w, state, hints, skip);
  xcb_flush(c);
}

}  // namespace qp
