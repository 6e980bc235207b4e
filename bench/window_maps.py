"""When a program's windows appear on the screen, as the X server sees it.

A MapWatcher holds a connection of its own that listens to the root window's
map events (SubstructureNotify): with a window manager the root sees each
frame mapped once the manager has placed the window in it; without one it
sees the program's own windows. Each event is stamped with the time it was
read, before anything is asked about the window, so asking costs the
figures nothing. A window counts when it (or, under a window manager, the
client inside its frame) carries the program's process id in _NET_WM_PID
and a title that matches the caller's pattern: tray icons, panels and
menus do not count.

Xlib is reached through ctypes, as tests/e2e/xsession.py does, so the
benchmark needs no Python package beyond the standard library.
"""
import ctypes
import ctypes.util
import re
import select
import time

_MAP_NOTIFY = 19
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_ANY_PROPERTY_TYPE = 0

_xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XDefaultRootWindow.restype = ctypes.c_ulong
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
_xlib.XConnectionNumber.argtypes = [ctypes.c_void_p]
_xlib.XPending.argtypes = [ctypes.c_void_p]
_xlib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
_xlib.XFlush.argtypes = [ctypes.c_void_p]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xlib.XInternAtom.restype = ctypes.c_ulong
_xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_xlib.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long, ctypes.c_int,
    ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_xlib.XQueryTree.argtypes = [
    ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XSetErrorHandler.restype = ctypes.c_void_p

# A window may be gone by the time it is asked about; Xlib's default error
# handler would end the process for that.
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
_xlib.XSetErrorHandler.argtypes = [type(_ERROR_HANDLER)]
_xlib.XSetErrorHandler(_ERROR_HANDLER)


class _MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", _MapEvent), ("pad", ctypes.c_long * 24)]


class MapWatcher:
    """Watches one X display's top-level maps. Create it before starting the
    program, so no map is missed."""

    def __init__(self, display):
        self._display = _xlib.XOpenDisplay(display.encode())
        if not self._display:
            raise RuntimeError(f"cannot open display {display}")
        self._root = _xlib.XDefaultRootWindow(self._display)
        self._pid_atom = _xlib.XInternAtom(self._display, b"_NET_WM_PID", 0)
        self._name_atom = _xlib.XInternAtom(self._display, b"_NET_WM_NAME", 0)
        self._wm_name_atom = _xlib.XInternAtom(self._display, b"WM_NAME", 0)
        _xlib.XSelectInput(self._display, self._root, _SUBSTRUCTURE_NOTIFY_MASK)
        _xlib.XSync(self._display, 0)
        self._fd = _xlib.XConnectionNumber(self._display)

    def close(self):
        if self._display:
            _xlib.XCloseDisplay(self._display)
            self._display = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def drain(self):
        """Events already queued are of earlier programs: dropped."""
        _xlib.XSync(self._display, 0)
        event = _Event()
        while _xlib.XPending(self._display):
            _xlib.XNextEvent(self._display, ctypes.byref(event))

    def _property(self, window, atom):
        actual_type, actual_format = ctypes.c_ulong(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = _xlib.XGetWindowProperty(self._display, window, atom, 0, 1024, 0, _ANY_PROPERTY_TYPE,
                                          ctypes.byref(actual_type), ctypes.byref(actual_format),
                                          ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if actual_format.value == 32:
                return ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if count.value else None
            if actual_format.value == 8:
                return ctypes.string_at(data, count.value).decode("utf-8", "replace")
            return None
        finally:
            _xlib.XFree(data)

    def _children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not _xlib.XQueryTree(self._display, window, ctypes.byref(root), ctypes.byref(parent),
                                ctypes.byref(children), ctypes.byref(count)):
            return []
        try:
            return [children[i] for i in range(count.value)]
        finally:
            if children:
                _xlib.XFree(children)

    def _client(self, window, pid, depth=0):
        """The window itself, or the client a window manager's frame holds,
        when it belongs to `pid` (None: to any process); with its title."""
        owner = self._property(window, self._pid_atom)
        if owner is not None and (pid is None or owner == pid):
            title = self._property(window, self._name_atom)
            if title is None:
                title = self._property(window, self._wm_name_atom)
            return title or ""
        if depth < 2:
            for child in self._children(window):
                title = self._client(child, pid, depth + 1)
                if title is not None:
                    return title
        return None

    def wait_for_maps(self, pid, title, count, started, timeout, alive=lambda: None):
        """Waits until `count` windows of `pid` whose title matches the
        regular expression `title` are mapped. Returns the seconds from
        `started` (a time.monotonic()) to the first and to the last of them.
        `alive` is called between events and may raise to give up."""
        pattern = re.compile(title)
        seen = set()
        times = []
        event = _Event()
        deadline = started + timeout
        while len(times) < count:
            alive()
            now = time.monotonic()
            if now > deadline:
                raise TimeoutError(f"{len(times)} of {count} windows mapped after {timeout:.0f} s")
            if not _xlib.XPending(self._display):
                select.select([self._fd], [], [], min(0.05, deadline - now))
                continue
            arrived = []
            while _xlib.XPending(self._display):
                _xlib.XNextEvent(self._display, ctypes.byref(event))
                if event.type == _MAP_NOTIFY and not event.map.override_redirect:
                    arrived.append((time.monotonic(), event.map.window))
            for at, window in arrived:
                if window in seen:
                    continue
                name = self._client(window, pid)
                if name is not None and pattern.search(name):
                    seen.add(window)
                    times.append(at - started)
        return times[0], times[-1]
