/*
 * Grabs one key combination on the root window through Qt's XCB connection and watches Qt's native
 * events for its presses. grab() always releases the previous grab first, turns the Qt key into a
 * keysym and then a keycode, sends all four lock-variant grabs, and only then checks their
 * answers; any error releases every variant again. The native event filter is installed on the
 * first successful grab and removed only in the destructor; while status_ is not Grabbed it passes
 * every event on. A matching press emits pressed() through the event loop, not directly.
 */
#include "components/X11KeyGrab.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <memory>

#include "components/QtXcbConnection.h"

namespace qp {
namespace {

constexpr quint16 kShift = XCB_MOD_MASK_SHIFT;
constexpr quint16 kCapsLock = XCB_MOD_MASK_LOCK;
constexpr quint16 kControl = XCB_MOD_MASK_CONTROL;
// Alt is taken to be the first of X's five numbered modifier masks.
constexpr quint16 kAlt = XCB_MOD_MASK_1;
// Where X servers put NumLock and the Super key; a keyboard map could move
// them, but none of the desktops in use does.
constexpr quint16 kNumLock = XCB_MOD_MASK_2;
constexpr quint16 kSuper = XCB_MOD_MASK_4;
// Every on/off combination of CapsLock and NumLock, each ORed onto the wanted modifiers.
constexpr quint16 kLockVariants[] = {0, kCapsLock, kNumLock, kCapsLock | kNumLock};
// X's error code for BadAccess, reported when another client already holds the grab.
constexpr quint8 kBadAccess = 10;

xcb_window_t RootWindow(xcb_connection_t* c) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // With no screen the grabs are sent against XCB_WINDOW_NONE.
  return screen ? screen->root : XCB_WINDOW_NONE;
}

// The X keysym of a Qt key without its modifiers; 0 for one it has none.
xcb_keysym_t KeysymOf(int key) {
  // Qt's letter keys are the uppercase ASCII codes and X's letter keysyms are the lowercase ones,
  // so Key_A becomes 'a' and Key_Z becomes 'z'.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<xcb_keysym_t>(key - Qt::Key_A + 'a');
  // Digits, blank and the ASCII signs: Qt's key is the character, and so
  // is the keysym.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return static_cast<xcb_keysym_t>(key);
  // F1 to F35 run consecutively in both Qt's keys and X's keysyms, so Key_F3 becomes the F1 keysym
  // plus 2.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return static_cast<xcb_keysym_t>(0xffbe + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Insert: return 0xff63;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Pause: return 0xff13;
    case Qt::Key_Print: return 0xff61;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    // Any key not listed gives 0, which grab() reports as Unavailable.
    default: return 0;
  }
}

// Only Shift, Control, Alt and Meta are carried over; other Qt modifiers, such as the keypad flag,
// are dropped.
quint16 ModifiersOf(Qt::KeyboardModifiers m) {
  quint16 x = 0;
  if (m & Qt::ShiftModifier) x |= kShift;
  if (m & Qt::ControlModifier) x |= kControl;
  if (m & Qt::AltModifier) x |= kAlt;
  if (m & Qt::MetaModifier) x |= kSuper;
  return x;
}

}  // namespace

X11KeyGrab::X11KeyGrab(QObject* parent) : QObject(parent) {}

// Releasing first ungrabs while the connection is still there; the application instance may
// already be gone when the filter is to be removed.
X11KeyGrab::~X11KeyGrab() {
  release();
  if (filtering_ && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11KeyGrab::available() { return QtXcbConnection() != nullptr; }

X11KeyGrab::Status X11KeyGrab::grab(const QKeySequence& keys) {
  // release() leaves status_ at Off, so every early return below sets its own status.
  release();
  if (keys.isEmpty()) return status_ = Status::Off;
  xcb_connection_t* c = QtXcbConnection();
  if (!c) return status_ = Status::Unavailable;
  // Only the first combination of a multi-chord sequence is grabbed.
  const QKeyCombination combination = keys[0];
  const xcb_keysym_t keysym = KeysymOf(combination.key());
  if (keysym == 0) return status_ = Status::Unavailable;
  std::unique_ptr<xcb_key_symbols_t, decltype(&xcb_key_symbols_free)> symbols(xcb_key_symbols_alloc(c),
                                                                              &xcb_key_symbols_free);
  // The library returns an allocated list of keycodes ended by XCB_NO_SYMBOL; only the first
  // keycode is grabbed.
  std::unique_ptr<xcb_keycode_t, decltype(&free)> codes(xcb_key_symbols_get_keycode(symbols.get(), keysym), &free);
  if (!codes || *codes == XCB_NO_SYMBOL) return status_ = Status::Unavailable;
  keycode_ = *codes;
  modifiers_ = ModifiersOf(combination.keyboardModifiers());
  const xcb_window_t root = RootWindow(c);
  // Every variant is asked for before any answer is read: one round trip.
  xcb_void_cookie_t cookies[std::size(kLockVariants)];
  // owner_events is on, and both modes are asynchronous so neither the pointer nor the keyboard is
  // frozen by the grab.
  for (std::size_t i = 0; i < std::size(kLockVariants); ++i)
    cookies[i] = xcb_grab_key_checked(c, 1, root, modifiers_ | kLockVariants[i], keycode_, XCB_GRAB_MODE_ASYNC,
                                      XCB_GRAB_MODE_ASYNC);
  bool taken = false;
  bool failed = false;
  for (const xcb_void_cookie_t& cookie : cookies) {
    // The first check flushes the four requests and waits for their answers; the later checks find
    // theirs already in.
    std::unique_ptr<xcb_generic_error_t, decltype(&free)> error(xcb_request_check(c, cookie), &free);
    if (!error) continue;
    (error->error_code == kBadAccess ? taken : failed) = true;
  }
  // Set before the undo below so release() ungrabs all four variants, including those that
  // succeeded.
  status_ = Status::Grabbed;
  if (taken || failed) {
    release();
    return status_ = taken ? Status::Taken : Status::Unavailable;
  }
  if (!filtering_) {
    // Installed once per object, however many times grab() succeeds.
    QCoreApplication::instance()->installNativeEventFilter(this);
    filtering_ = true;
  }
  return status_;
}

void X11KeyGrab::release() {
  // Ungrabs whenever a keycode was recorded, even if the grab ended in Taken or Unavailable.
  if (status_ == Status::Grabbed || keycode_ != 0) {
    if (xcb_connection_t* c = QtXcbConnection()) {
      const xcb_window_t root = RootWindow(c);
      // Ungrabbing a variant another client holds does nothing to its grab.
      for (quint16 lock : kLockVariants) xcb_ungrab_key(c, keycode_, root, modifiers_ | lock);
      // Ungrab requests get no reply, so nothing else would push them to the server.
      xcb_flush(c);
    }
  }
  keycode_ = 0;
  modifiers_ = 0;
  status_ = Status::Off;
}

bool X11KeyGrab::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  // Only raw XCB events are examined, and only while a grab is held.
  if (status_ != Status::Grabbed || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  // Masking with 0x7f clears the bit marking events sent by another client, so those count as
  // presses too.
  if ((event->response_type & 0x7f) != XCB_KEY_PRESS) return false;
  const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
  // Lock bits are ignored but any other extra modifier fails the match: with Control grabbed,
  // Control plus NumLock matches, Control plus Shift does not.
  if (key->detail != keycode_ || (key->state & ~(kCapsLock | kNumLock)) != modifiers_) return false;
  // Emitted from the event loop: what it opens must not run inside Qt's
  // own handling of this X event.
  QMetaObject::invokeMethod(this, &X11KeyGrab::pressed, Qt::QueuedConnection);
  // Returning true keeps the press from reaching Qt's own key handling.
  return true;
}

}  // namespace qp
