/*
 * Reads a window's _NET_WM_ICON property from the X server through Qt's XCB connection and writes
 * the same 32-bit items onto other windows. of() fills items_ only when the whole property comes
 * back in one 32-bit reply, and giveTo() replaces the target window's property with exactly those
 * items.
 */
#include "components/WindowIconData.h"

#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

#include "components/QtXcbConnection.h"

namespace qp {

namespace {

// Larger than any icon a window offers (the 256-pixel size alone is 64 K
// items); a longer one is left to Qt.
constexpr uint32_t kMostItems = 1u << 20;

}  // namespace

WindowIconData WindowIconData::of(const QWidget& window) {
  WindowIconData icon;
  xcb_connection_t* c = QtXcbConnection();
  // A zero internal id means no native window yet; no request is sent then.
  if (!c || !window.internalWinId()) return icon;
  const xcb_window_t w = static_cast<xcb_window_t>(window.internalWinId());
  const xcb_atom_t property = InternedAtom(c, "_NET_WM_ICON");
  // The length argument counts 32-bit items, so at most kMostItems items are asked for.
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_CARDINAL, 0, kMostItems), nullptr),
      &free);
  // A missing property comes back with format 0 and leaves the icon empty; a nonzero bytes_after
  // means the icon was longer than kMostItems.
  if (!reply || reply->format != 32 || reply->bytes_after != 0) return icon;
  const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes, so it is divided by four to get the item count.
  icon.items_.assign(items, items + xcb_get_property_value_length(reply.get()) / sizeof(uint32_t));
  return icon;
}

bool WindowIconData::giveTo(const QWidget& window) const {
  xcb_connection_t* c = QtXcbConnection();
  // An empty icon sends no request and reports false.
  if (items_.empty() || !c || !window.internalWinId()) return false;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.internalWinId()),
                      InternedAtom(c, "_NET_WM_ICON"), XCB_ATOM_CARDINAL, 32, static_cast<uint32_t>(items_.size()),
                      items_.data());
  return true;
}

}  // namespace qp
