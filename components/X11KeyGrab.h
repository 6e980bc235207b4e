#pragma once
// X11KeyGrab: one key combination grabbed on the root window of Qt's X11
// display, so that pressing it anywhere on the desktop reaches the program
// (the program's global shortcut where the desktop has no shortcuts portal).
//
// The grab is taken four times, with and without CapsLock and NumLock,
// since X compares the modifier state exactly and either lock on would
// otherwise make the combination dead. Another client holding any of the
// four makes the grab `Taken` (X's BadAccess): X never lets two clients
// grab one key, and the grabs this one did take are released again.
#include <QAbstractNativeEventFilter>
#include <QKeySequence>
#include <QObject>

namespace qp {

class X11KeyGrab : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT
 public:
  enum class Status {
    Off,          // no combination (blank)
    Grabbed,      // pressing it emits pressed()
    Taken,        // another program grabbed it first
    Unavailable,  // not on X11, or a key this keyboard does not have
  };

  explicit X11KeyGrab(QObject* parent = nullptr);
  ~X11KeyGrab() override;

  // Releases the current grab and grabs the first combination of `keys`
  // (blank: none).
  Status grab(const QKeySequence& keys);
  Status status() const { return status_; }
  // Whether this display is one X11KeyGrab can grab on.
  static bool available();

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  void pressed();

 private:
  void release();

  Status status_ = Status::Off;
  quint8 keycode_ = 0;
  quint16 modifiers_ = 0;
  bool filtering_ = false;
};

}  // namespace qp
