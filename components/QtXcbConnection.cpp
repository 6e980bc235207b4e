#include "components/QtXcbConnection.h"

#include <QGuiApplication>

namespace qp {

xcb_connection_t* QtXcbConnection() {
  if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

void FlushXRequests() {
  if (xcb_connection_t* connection = QtXcbConnection()) xcb_flush(connection);
}

}  // namespace qp
