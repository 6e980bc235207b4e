#pragma once
// A window's icon as the window manager and the panel read it
// (_NET_WM_ICON: every size of the icon, some 87 KB for the program's),
// read back once from the X server and written to other windows as it is.
// Qt turns the icon into that data anew for every window it gives it to;
// many windows showing the same icon can take the first one's bytes.
#include <cstdint>
#include <vector>

class QWidget;

namespace qp {

class WindowIconData {
 public:
  // `window`'s icon as the X server holds it: nothing where there is no X
  // connection, the window has no native window or icon, or the icon cannot
  // be read whole.
  static WindowIconData of(const QWidget& window);
  bool isEmpty() const { return items_.empty(); }
  // Gives `window`, whose native window is made, the same icon; false when
  // there is nothing to give.
  bool giveTo(const QWidget& window) const;

 private:
  std::vector<uint32_t> items_;
};

}  // namespace qp
