#pragma once
// Where the program's windows may go on the screens present now, and the
// one coordinate system their stored places use.
//
// Qt places windows in logical pixels. Under a scale factor (QT_SCALE_FACTOR,
// or a screen's own) a logical pixel is several pixels of the screen; Qt
// keeps each screen's top-left corner the same in both systems and scales
// from there. Stored places (a note's LEFT, TOP, WIDTH and HEIGHT, a
// dialog's placement in Config.cfg) are in device pixels, the screen's own,
// as the program has always written them at scale 1: a note saved at
// 675,385 reopens at that point of the screen under any scale factor.
//
// Promises:
//   (1) FromDevicePixels(ToDevicePixels(r)) == r for a rectangle on one
//       screen whose logical coordinates the scale divides exactly.
//   (2) FitOnScreen's result lies wholly inside the available area (the
//       screen less its panels) of a screen present now: the one that
//       shows most of the rectangle, else the nearest. It keeps the
//       rectangle's size when that fits and its place when it is inside.
//   (3) Frame margins are those the window manager gave the window, once
//       it has; before that, those it gave the last framed window seen, so
//       a dialog placed before it is mapped is placed as it will show.
#include <QMargins>
#include <QRect>
#include <functional>

class QObject;
class QScreen;
class QWidget;

namespace qp {

QRect ToDevicePixels(const QRect& logical);
QRect FromDevicePixels(const QRect& device);

// The screen present now that shows most of `rect` (logical), else the
// nearest one; nullptr when there is no screen at all.
QScreen* ScreenFor(const QRect& rect);
// `rect` (logical) moved, and shrunk only when it is larger, into `area`.
QRect FitInside(const QRect& rect, const QRect& area);
// `outer` (logical, frame included) fitted into the available area of
// ScreenFor(outer); unchanged when there is no screen.
QRect FitOnScreen(const QRect& outer);

// The margins the window's frame adds around it (see promise 3), in
// logical pixels, and in the screen's own, exactly (for stored places).
QMargins FrameMarginsOf(const QWidget& window);
QMargins DeviceFrameMarginsOf(const QWidget& window);
// True once the window manager has framed the window (a frameless window
// counts as framed once it is visible).
bool FrameKnown(const QWidget& window);
// Moves a visible or about-to-show window so that it lies wholly on a
// screen, frame included; the window keeps its size when that fits.
void KeepOnScreen(QWidget& window);
// Moves every visible top-level window of the program that the window
// manager places (not menus, tool tips or the tray's own window) wholly
// onto a screen (KeepOnScreen).
void KeepWindowsOnScreens();
// Calls `changed` once, after the events settle, whenever a screen is
// added or removed or changes its size, free area or scale, for as long as
// `context` lives.
void WatchScreens(QObject* context, std::function<void()> changed);
// Runs `then` once, as soon as the window manager has framed the window:
// a place worked out with guessed margins is then put right. Never runs
// where no window manager frames windows.
void WhenFramed(QWidget& window, std::function<void()> then);

}  // namespace qp
