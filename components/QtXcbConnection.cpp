/*
 * Finds Qt's X connection through its X11 native interface, but only when the platform is xcb.
 * Interned atoms are cached in one static map keyed by connection and name, so each pair costs one
 * round trip to the X server.
 */
#include "components/QtXcbConnection.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace qp {

xcb_connection_t* QtXcbConnection() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void FlushXRequests() {
  if (xcb_connection_t* connection = QtXcbConnection()) xcb_flush(connection);
}

xcb_atom_t InternedAtom(xcb_connection_t* c, const char* name) {
  static std::map<std::pair<xcb_connection_t*, std::string>, xcb_atom_t> known;
  // A failed lookup is cached as XCB_ATOM_NONE too, so it is never asked again. The entry exists
  // before the reply arrives.
  auto [at, added] = known.try_emplace({c, name}, XCB_ATOM_NONE);
  if (!added) return at->second;
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(xcb_intern_atom_reply(c, cookie, nullptr), &free);
  at->second = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  return at->second;
}

}  // namespace qp
