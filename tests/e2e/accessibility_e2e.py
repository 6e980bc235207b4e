#!/usr/bin/env python3
"""Quillpad as a screen reader meets it, on a real X server with the AT-SPI
accessibility bus.

The program runs under its own D-Bus session (the script starts itself again
under dbus-run-session), with Qt's accessibility bridge switched on, and is
driven from the keyboard alone through xdotool: a note from `--new`, its
Options button reached with Tab and pressed with Space for its menu, the
properties dialog (Ctrl+P) on each of its pages, a reminder switched on
there, which opens the alarm window, the configuration dialog from the
note's menu and the template dialog from it, and the Notes & Reminders
manager on each of its pages; then the program is started again, and the
notes it shows must each offer their text before anything touches them.
For each window the script walks every object
the program exposes through AT-SPI (pyatspi, as Orca does) and fails on any
interactive one (a button, a box, a list, a menu item, a page tab, a grid...)
that shows and has no name. It fails as well when a key meant to reach a
window does not, which is the keyboard reachability the names serve.

Exit status 77 means a tool is missing and the test was skipped.
"""
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scenario_main  # noqa: E402
import xsession  # noqa: E402
from quillpad_app import Quillpad, text_area_point  # noqa: E402

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
TEST_MINUTE_MS = "1000"

# Roles a user acts on: each must have a name a screen reader can say.
# Table cells are read with their column's header, and are left out.
INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "combo box", "spin button", "text", "entry",
    "password text", "menu", "menu item", "check menu item", "radio menu item", "page tab", "page tab list",
    "list", "list box", "table", "tree", "tree table", "slider", "link", "date editor", "calendar",
}


class Walker:
    """Walks the program's accessible objects and collects the unnamed ones."""

    def __init__(self, pyatspi, pid):
        self.pyatspi = pyatspi
        self.pid = pid
        self.problems = []
        self.seen = 0

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def check(self, window_title, dump=False):
        """Every showing interactive object in the window titled
        `window_title` (and in the popup menus then open) has a name."""
        app = xsession.wait_until("the program on the accessibility bus", self.application, timeout=20)
        found = False
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if dump and window is not None:
                print(f"(window {window.getRoleName()} {window.name!r} showing={self._showing(window)})")
            if window is None or not self._showing(window):
                continue
            name = window.name or ""
            if name != window_title and window.getRoleName() not in ("popup menu", "menu"):
                continue
            found = found or name == window_title
            self._walk(window, [f"{window.getRoleName()} {name!r}"], dump)
        return found

    def texts(self, window_title):
        """The texts of the text objects in the showing window titled
        `window_title`, as a screen reader reads them."""
        app = self.application()
        found = []

        def collect(acc, depth=0):
            try:
                if acc.getRoleName() == "text":
                    found.append(acc.queryText().getText(0, -1))
                children = [acc.getChildAtIndex(i) for i in range(acc.childCount)]
            except Exception:  # an object gone while it was read
                return
            for child in children:
                if child is not None and depth < 12:
                    collect(child, depth + 1)
        for i in range(app.childCount if app is not None else 0):
            window = app.getChildAtIndex(i)
            if window is not None and self._showing(window) and (window.name or "") == window_title:
                collect(window)
        return found

    def listen_for_focus(self):
        """From now on, remembers the objects that take the focus: a popup
        menu is no child of the program's windows (Qt leaves popups out of
        the tree), and a screen reader meets it through its items' focus."""
        self.focused = []

        def on_focus(event):
            if event.detail1:
                self.focused.append(event.source)
        self._listener = on_focus
        self.pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    def check_focused_menu(self, dump=False):
        """Walks the menu whose item took the focus last; false when none did."""
        from gi.repository import GLib
        context = GLib.MainContext.default()

        def menu():
            while context.pending():
                context.iteration(False)
            for source in reversed(self.focused):
                try:
                    parent = source.parent
                    if source.getRoleName().endswith("menu item") and parent is not None:
                        return parent
                except Exception:
                    continue
            return None
        found = xsession.wait_until("a menu item to take the focus", menu, timeout=10)
        self.pyatspi.Registry.deregisterEventListener(self._listener, "object:state-changed:focused")
        self._walk(found, [f"{found.getRoleName()} {found.name!r}"], dump)
        return True

    def _showing(self, acc):
        try:
            return acc.getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:
            return False

    def _walk(self, acc, path, dump, depth=0):
        try:
            role = acc.getRoleName()
            name = acc.name or ""
            states = acc.getState()
        except Exception as error:  # an object gone while it was read
            if dump:
                print("  " * depth + f"(gone: {error})")
            return
        if not states.contains(self.pyatspi.STATE_SHOWING):
            return
        self.seen += 1
        here = path + [f"{role} {name!r}"]
        if dump:
            print("  " * depth + f"{role} {name!r} {acc.description or ''!r}")
        editable = states.contains(self.pyatspi.STATE_EDITABLE)
        if (role in INTERACTIVE or (role == "text" and editable)) and not name.strip():
            self.problems.append(" > ".join(here))
        if role in ("table", "tree table"):
            # Its cells are read with their headers; the headers and the
            # table's own name are what is checked.
            for i in range(min(acc.childCount, 64)):
                child = acc.getChildAtIndex(i)
                if child is not None and child.getRoleName() in ("column header", "table column header"):
                    self._walk(child, here, dump, depth + 1)
            return
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                self._walk(child, here, dump, depth + 1)


class Scenario:
    def __init__(self, x, options, pyatspi):
        self.x = x
        self.options = options
        self.home = os.path.join(options.out, "home")
        shutil.rmtree(self.home, ignore_errors=True)
        os.makedirs(self.home)
        self.env = {"QUILLPAD_TEST_MINUTE_MS": TEST_MINUTE_MS, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
        self.app = Quillpad(x, options.quillpad, self.home, "quillpad", self.env)
        self.app.wait_until_started()
        self.walker = Walker(pyatspi, self.app.pid)
        self.windows = []

    def window(self, title, timeout=15):
        wid = self.x.wait_for_window("--pid", str(self.app.pid), "--name", f"^{title}$", timeout=timeout)
        self.x.activate(wid)
        return wid

    def check(self, label, title):
        """Walks the window titled `title` (settled) for unnamed objects."""
        time.sleep(0.3)  # the bridge announces a new window's children a moment after it maps
        before = len(self.walker.problems)
        assert self.walker.check(title, dump=self.options.verbose), f"{label}: no window {title!r} on the bus"
        self.report(label, before)

    def report(self, label, before):
        self.windows.append(label)
        print(f"  {label}: {len(self.walker.problems) - before} unnamed")
        for problem in self.walker.problems[before:]:
            print(f"    {problem}")

    def note_menu(self, note):
        """The note's menu from the keyboard: Ctrl+Tab leaves the text for
        the Options button, Space opens the menu."""
        self.x.click(*text_area_point(self.x.geometry(note)))
        xsession.wait_until("the note to take the keyboard focus", lambda: self.x.active_window() == note, timeout=5)
        self.x.key("ctrl+Tab", "space")
        xsession.wait_until("the note's menu", lambda: self.app.popup_windows([note]), timeout=5)

    def run(self):
        x, app = self.x, self.app
        known = app.note_windows()  # the welcome note of a first start
        app.command("--new")
        note = app.wait_for_new_note(known)
        x.click(*text_area_point(x.geometry(note)))
        xsession.wait_until("the note to take the keyboard focus", lambda: x.active_window() == note, timeout=5)
        x.type_text("Seen through a screen reader")
        # A note without a caption is titled by its first words, once typed.
        xsession.wait_until("the title to follow the text", lambda: "Seen through" in x.window_name(note), timeout=5)
        self.check("a note", x.window_name(note))

        self.walker.listen_for_focus()
        self.note_menu(note)
        x.key("Down")  # an item takes the focus, as when a screen reader user opens the menu
        before = len(self.walker.problems)
        self.walker.check_focused_menu(dump=self.options.verbose)
        self.report("the note's menu", before)
        x.key("Escape")

        x.click(*text_area_point(x.geometry(note)))
        x.key("ctrl+p")
        dialog = "Note Properties"
        self.window(dialog)
        self.check("properties, Settings", dialog)
        for page in ("Note Text", "Reminder", "Expiration"):
            x.key("ctrl+Tab")
            self.check(f"properties, {page}", dialog)
        x.key("ctrl+shift+Tab")
        # The Reminder page: "Alarm is Active" due at the note's own minute.
        x.key("space", "Return")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{dialog}$")

        self.window("Note Alarm", timeout=15)
        self.check("the alarm", "Note Alarm")
        x.key("Return")  # Ok; Escape would snooze it, and it would come back
        x.wait_for_no_window("--pid", str(app.pid), "--name", "^Note Alarm$")

        self.note_menu(note)
        x.key("Up", "Return")  # "Configure...", the menu's last item
        config = "Configure Quillpad"
        self.window(config)
        self.check("configuration, Preferences", config)
        for page in ("Reminders", "Templates"):
            x.key("ctrl+Tab")
            self.check(f"configuration, {page}", config)
        # The Templates page starts in the list; Tab reaches "Edit
        # Properties...", which edits the selected template.
        x.key("Tab", "space")
        self.window("Template Properties")
        self.check("template dialog", "Template Properties")
        x.key("Escape")
        x.wait_for_no_window("--pid", str(app.pid), "--name", "^Template Properties$")
        self.window(config)  # the keys go to it again once it is active
        x.key("ctrl+Tab")
        self.check("configuration, Notes Folder", config)
        x.key("Escape")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{config}$")

        app.command("--manager")
        manager = "Notes & Reminders"
        self.window(manager)
        self.check("manager, All Notes", manager)
        for page in ("Active Reminders", "Trash Bin", "Plain Note"):
            x.key("ctrl+Next")
            self.check(f"manager, {page}", manager)
        x.key("Escape")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{manager}$")

        titles = {x.window_name(wid): text for wid, text in
                  ((known[0], "Quillpad keeps sticky notes"), (note, "Seen through a screen reader"))}
        assert app.command("--quit") == 0
        app.wait_for_exit()

        # Started again, the notes come back showing; a screen reader meets
        # each with its text, before anything has touched it: the pointer is
        # away from them, and only the last shown is activated.
        x.run(["xdotool", "mousemove", "2", str(x.height // 2)])
        self.app = app = Quillpad(x, self.options.quillpad, self.home, "quillpad-again", self.env)
        app.wait_until_started()
        self.walker.pid = app.pid
        for title, text in titles.items():
            x.wait_for_window("--pid", str(app.pid), "--name", f"^{re.escape(title)}$")
            xsession.wait_until(f"the text of {title!r} on the accessibility bus",
                                lambda: any(text in found for found in self.walker.texts(title)), timeout=10)
            print(f"  reopened: the text of {title!r} read")
        assert app.command("--quit") == 0
        app.wait_for_exit()
        print(f"{self.walker.seen} objects read in {len(self.windows)} windows")
        if self.walker.problems:
            raise AssertionError("interactive objects without a name:\n  " + "\n  ".join(self.walker.problems))


def under_own_bus(argv):
    """Runs this script again inside a D-Bus session of its own, whose
    accessibility bus the program and the walker share."""
    env = dict(os.environ, QP_A11Y_SESSION="1")
    return subprocess.call(["dbus-run-session", "--", sys.executable] + argv, env=env)


def missing_parts(options=None):
    """What the walk needs beyond the X tools and the machine lacks."""
    missing = [t for t in ("dbus-run-session",) if shutil.which(t) is None]
    if not os.path.exists(BUS_LAUNCHER):
        missing.append("at-spi2-core")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    return ", ".join(missing) or None


def steps(x, options, work):
    import pyatspi
    # The session's bus is the accessibility bus's way in: kept for the
    # program, where the plain end-to-end test drops it.
    x.env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    os.environ["DISPLAY"] = x.display
    Scenario(x, options, pyatspi).run()


if __name__ == "__main__":
    if os.environ.get("QP_A11Y_SESSION") != "1" and not missing_parts():
        sys.exit(under_own_bus(sys.argv))
    scenario_main.main(__doc__, "a11y", steps, missing=missing_parts)
