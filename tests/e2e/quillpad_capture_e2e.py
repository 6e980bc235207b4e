#!/usr/bin/env python3
"""Capturing a note fast, end to end on a real X server with a session bus
of its own (dbus-run-session):

  1. two copies, one on the usual notes folder and one on the folder
     QUILLPAD_HOME names, each own their name on the bus and answer every
     method of io.github.quillpad.quillpad.Notes and
     org.freedesktop.Application (Open imports a Gnote note) called with
     gdbus: the replies are checked,
     and what the program stored is read back with xbtool
  2. quillpad --new --text and --new --selection (the primary selection
     set with xclip, and the clipboard when nothing is selected), through
     the bus and, with no bus, through the command channel
  3. the global shortcut: Ctrl+Alt+N pressed with xdotool while another
     program's window has the keyboard opens a new note with the caret in
     it; the text typed then is stored
  4. Ctrl+Alt+N grabbed first by another client: the program says so in
     Configure (screenshot), keeps the preference, and takes Ctrl+Alt+M
     typed there instead, which then works

What was stored is read with xbtool, never with the program. Exit status 77
means a tool is missing and the test was skipped.
"""
import ast
import fcntl
import hashlib
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenario_main  # noqa: E402
import xsession  # noqa: E402
from notes_files import NotesFolder  # noqa: E402
from quillpad_app import Scenario  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
INTERFACE_XML = os.path.join(SOURCE, "app", "ui", "dbus", "io.github.quillpad.quillpad.Notes.xml")
APP_ID = "io.github.quillpad.quillpad"
NOTES = APP_ID + ".Notes"
APPLICATION = "org.freedesktop.Application"

# Another client's grab of Ctrl+Alt+N, through Xlib by ctypes: it holds the
# key until it is ended.
GRABBER = r"""
import ctypes, ctypes.util, sys, time
x = ctypes.CDLL(ctypes.util.find_library("X11"))
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGrabKey.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                       ctypes.c_int]
x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
d = x.XOpenDisplay(None)
code = x.XKeysymToKeycode(d, x.XStringToKeysym(b"n"))
x.XGrabKey(d, code, 4 | 8, x.XDefaultRootWindow(d), 1, 1, 1)  # ControlMask | Mod1Mask
x.XSync(d, 0)
print("grabbed", flush=True)
while True:
    time.sleep(60)
"""


# A note as Gnote writes it, for Open.
GNOTE_NOTE = """<?xml version="1.0" encoding="utf-8"?>
<note version="0.3" xmlns:link="http://beatniksoftware.com/tomboy/link" \
xmlns:size="http://beatniksoftware.com/tomboy/size" xmlns="http://beatniksoftware.com/tomboy">
<title>From Gnote</title><text xml:space="preserve"><note-content version="0.1">From Gnote

Brought over by Open</note-content></text>
<last-change-date>2026-12-01T10:00:00.0000000+00:00</last-change-date>
<create-date>2026-12-01T09:00:00.0000000+00:00</create-date>
<width>300</width><height>200</height><x>40</x><y>60</y><open-on-startup>False</open-on-startup></note>
"""


def gvariant(text):
    """gdbus call's reply, as Python values: enough of GVariant's text form
    for the replies here (numbers, strings, booleans, arrays of tuples)."""
    text = re.sub(r"@[a-z()]+ ", "", text.strip())
    text = re.sub(r"\b(true|false)\b", lambda m: m.group(1).capitalize(), text)
    text = re.sub(r"\b(?:int32|uint32) ", "", text)
    return ast.literal_eval(text)


class Capture(Scenario):
    def __init__(self, x, options, work):
        super().__init__(x, options, work)
        # The usual folder, found through XDG_DATA_HOME as a desktop start
        # finds it, and a second one named by QUILLPAD_HOME.
        self.data_home = os.path.join(work, "data")
        self.usual = NotesFolder(os.path.join(self.data_home, "Quillpad"), options.xbtool)
        self.other = NotesFolder(os.path.join(work, "other"), options.xbtool)
        os.makedirs(self.other.folder)

    def start(self, home, log_name):
        return self.launch(home, f"quillpad-{log_name}", {"XDG_DATA_HOME": self.data_home})

    # --- gdbus ---------------------------------------------------------------------

    def call(self, name, method, *arguments, interface=NOTES, expect_error=None):
        """gdbus call on the copy owning `name`; the reply as Python values,
        or the error's text when one is expected."""
        path = "/" + name.replace(".", "/")
        argv = ["gdbus", "call", "--session", "--dest", name, "--object-path", path,
                "--method", f"{interface}.{method}", *[str(a) for a in arguments]]
        done = subprocess.run(argv, env=self.x.env, capture_output=True, text=True, timeout=30)
        if expect_error:
            assert done.returncode != 0, f"{method} answered {done.stdout!r}, not {expect_error}"
            assert expect_error in done.stderr, f"{method}: {done.stderr.strip()}"
            return done.stderr.strip()
        assert done.returncode == 0, f"{' '.join(argv)}: {done.stderr.strip()}"
        return gvariant(done.stdout)

    def bus_names(self):
        return self.call("org.freedesktop.DBus", "ListNames", interface="org.freedesktop.DBus")

    def notes_by_caption(self, store):
        return {row["DESC"]: row for row in store.live_notes()}

    def wait_row(self, store, what, probe, timeout=10):
        return xsession.wait_until(what, lambda: next((r for r in store.live_notes() if probe(r)), None),
                                   timeout=timeout)

    # --- 1. the bus -----------------------------------------------------------------

    def bus(self):
        self.step("1. two copies on two folders, each on its own name")
        self.usual_app = self.start(None, "usual")
        # The second copy leaves Ctrl+Alt+N to the first.
        with open(os.path.join(self.other.folder, "Config.cfg"), "w") as f:
            f.write("[Configuration]\nGlobalShortcut=\n")
        self.other_app = self.start(self.other.folder, "other")
        canonical = os.path.realpath(self.other.folder)
        other_name = f"{APP_ID}.Folder_{hashlib.sha1(canonical.encode()).hexdigest()[:12]}"
        # Each takes its name once its notes are up.
        xsession.wait_until("both names on the bus", lambda: {APP_ID, other_name} <= set(self.bus_names()[0]))

        self.step("   the introspection answers as app/ui/dbus says")
        live = self.x.run(["gdbus", "introspect", "--session", "--xml", "--dest", APP_ID, "--object-path",
                           "/io/github/quillpad/quillpad"])

        def methods(root):
            interface = next(i for i in root.iter("interface") if i.get("name") == NOTES)
            # The signatures in and out (Qt lists the reply's argument first).
            return {m.get("name"): tuple([a.get("type") for a in m.iter("arg") if a.get("direction", "in") == way]
                                         for way in ("in", "out"))
                    for m in interface.iter("method")}
        expected = methods(ET.parse(INTERFACE_XML).getroot())
        assert methods(ET.fromstring(live)) == expected, live
        assert APPLICATION in live, live

        self.step("   NewNote on each name goes to its own folder")
        (number,) = self.call(APP_ID, "NewNote", "From the bus", "Bus text, line one\nline two", 0)
        (other_number,) = self.call(other_name, "NewNote", "Other folder", "Kept apart", 1)
        row = self.wait_row(self.usual, "the bus's note in the usual folder", lambda r: r.number == number)
        assert row["DESC"] == "From the bus" and "Bus text, line one" in row.text and row["SHOWING"] == "Y", row
        assert "Other folder" not in self.notes_by_caption(self.usual)
        assert self.notes_by_caption(self.other)["Other folder"].number == other_number
        assert "From the bus" not in self.notes_by_caption(self.other)

        self.step("   ListNotes and GetNoteText")
        (listed,) = self.call(APP_ID, "ListNotes")
        stored = {r.number: r for r in self.usual.live_notes()}
        assert {n for n, *_ in listed} == set(stored), (listed, stored)
        assert (number, "From the bus", True, "") in listed, listed
        (text,) = self.call(APP_ID, "GetNoteText", number)
        assert text == "Bus text, line one\nline two", repr(text)
        self.call(APP_ID, "GetNoteText", 999, expect_error=f"{APP_ID}.Error.NoSuchNote")

        self.step("   HideNote, ShowNote, HideAll, ShowAll")
        self.call(APP_ID, "HideNote", number)
        self.wait_row(self.usual, "the note stored hidden", lambda r: r.number == number and r["SHOWING"] == "N")
        xsession.wait_until("its window gone", lambda: not self.window_of(self.usual_app, "From the bus"))
        self.call(APP_ID, "ShowNote", number)
        self.wait_row(self.usual, "the note stored showing", lambda r: r.number == number and r["SHOWING"] == "Y")
        xsession.wait_until("its window back", lambda: self.window_of(self.usual_app, "From the bus"))
        self.call(APP_ID, "HideAll")
        xsession.wait_until("every note stored hidden",
                            lambda: all(r["SHOWING"] == "N" for r in self.usual.live_notes()))
        assert not self.usual_app.note_windows()
        self.call(APP_ID, "ShowAll")
        xsession.wait_until("every note stored showing",
                            lambda: all(r["SHOWING"] == "Y" for r in self.usual.live_notes()))
        self.usual_app.wait_for_note_count(len(stored))
        self.call(APP_ID, "ShowNote", 0, expect_error=f"{APP_ID}.Error.NoSuchNote")

        self.step("   SetReminder")
        self.call(APP_ID, "SetReminder", number, "2031-05-06T07:08", 1)
        row = self.wait_row(self.usual, "the reminder stored", lambda r: r.number == number and r["ALARMACT"] == "Y")
        assert row["ALARMDATE"] == "20310506" and row["ALARMTIME"] == "7:8" and row["ALARMTYPE"] == "1", \
            row.fields
        (listed,) = self.call(APP_ID, "ListNotes")
        assert (number, "From the bus", True, "2031-05-06T07:08:00") in listed, listed
        # The open window took the reminder: its next store keeps it.
        window = self.window_of(self.usual_app, "From the bus")
        self.x.activate(window)
        self.x.type_text(" more")
        self.wait_row(self.usual, "the typing stored", lambda r: r.number == number and "more" in r.text)
        assert self.notes_by_caption(self.usual)["From the bus"]["ALARMACT"] == "Y"
        self.step("   a record another program holds locked: a clear error, nothing written")
        with self.locked(self.usual.path("notes.dbf"), number):
            message = self.call(APP_ID, "SetReminder", number, "", 0, expect_error=f"{APP_ID}.Error.Locked")
            assert f"Note {number} is locked by another program" in message, message
            # Hiding it: the window stays with its text and the caller is
            # told at once (before the mending a message box inside the call
            # held the reply until gdbus gave up, and then it said nothing).
            message = self.call(APP_ID, "HideNote", number, expect_error=f"{APP_ID}.Error.Locked")
            assert f"Note {number} is locked by another program" in message, message
            assert self.window_of(self.usual_app, "From the bus")
            message = self.call(APP_ID, "HideAll", expect_error=f"{APP_ID}.Error.Locked")
            assert f"these stay showing: {number}." in message, message
            xsession.wait_until("every other note hidden", lambda: self.usual_app.note_windows() == [
                self.window_of(self.usual_app, "From the bus")])
        assert self.notes_by_caption(self.usual)["From the bus"]["ALARMACT"] == "Y"
        assert self.notes_by_caption(self.usual)["From the bus"]["SHOWING"] == "Y"
        self.call(APP_ID, "ShowAll")
        self.usual_app.wait_for_note_count(len(self.usual.live_notes()))
        self.call(APP_ID, "SetReminder", number, "", 0)
        self.wait_row(self.usual, "the reminder off", lambda r: r.number == number and r["ALARMACT"] == "N")
        for when, repeat in (("next Tuesday", 0), ("2031-05-06T07:08", 6)):
            self.call(APP_ID, "SetReminder", number, when, repeat,
                      expect_error="org.freedesktop.DBus.Error.InvalidArgs")
        self.call(APP_ID, "NewNote", "", "", 11, expect_error="org.freedesktop.DBus.Error.InvalidArgs")
        self.step("   NewNote while another program holds the table's append lock: the error at once, then the "
                  "message beside the note that could not be stored")
        messages = set(self.x.search("--pid", str(self.usual_app.pid), "--name", "^Quillpad$"))
        stored = len(self.usual.live_notes())
        with self.locked(self.usual.path("notes.dbf")):
            # Before the mending the reply waited for the message to be
            # closed, and gdbus gave up with a time-out.
            message = self.call(APP_ID, "NewNote", "Refused", "Not stored", 0, expect_error=f"{APP_ID}.Error.Failed")
        assert "locked by another program" in message, message
        box = xsession.wait_until("the message about the new note", lambda: next(
            (w for w in self.x.search("--pid", str(self.usual_app.pid), "--name", "^Quillpad$")
             if w not in messages), None), timeout=10)
        self.x.activate(box)
        self.x.key("Return")
        xsession.wait_until("the message closed", lambda: box not in self.x.search(
            "--pid", str(self.usual_app.pid), "--name", "^Quillpad$"), timeout=10)
        assert len(self.usual.live_notes()) == stored

        self.step("   org.freedesktop.Application: ActivateAction, Activate, Open")
        known = self.usual_app.note_windows()
        self.call(APP_ID, "ActivateAction", "new-note", "[]", "{}", interface=APPLICATION)
        known = [self.usual_app.wait_for_new_note(known)] + known
        assert not any(r["NOTEBOARD"] == "3" for r in self.usual.live_notes())
        self.call(APP_ID, "ActivateAction", "new-note", "[<3>]", "{}", interface=APPLICATION)
        self.usual_app.wait_for_new_note(known)
        self.wait_row(self.usual, "a note from template 3", lambda r: r["NOTEBOARD"] == "3")
        self.call(APP_ID, "ActivateAction", "new-note", "[<'three'>]", "{}", interface=APPLICATION,
                  expect_error="org.freedesktop.DBus.Error.InvalidArgs")
        self.call(APP_ID, "ActivateAction", "manager", "[]", "{}", interface=APPLICATION)
        manager = self.x.wait_for_window("--pid", str(self.usual_app.pid), "--name", "^Notes & Reminders$")
        self.x.activate(manager)
        self.x.key("Escape")
        self.x.wait_for_no_window("--pid", str(self.usual_app.pid), "--name", "^Notes & Reminders$")
        self.call(APP_ID, "Activate", "{}", interface=APPLICATION)
        self.call(APP_ID, "ActivateAction", "frobnicate", "[]", "{}", interface=APPLICATION,
                  expect_error="org.freedesktop.DBus.Error.InvalidArgs")
        self.step("   Open: another program's notes imported, read back with xbtool")
        gnote = os.path.join(self.work, "gnote")
        os.makedirs(gnote)
        with open(os.path.join(gnote, "5a1e.note"), "w") as f:
            f.write(GNOTE_NOTE)
        self.call(APP_ID, "Open", f"['file://{gnote}']", "{}", interface=APPLICATION)
        row = self.wait_row(self.usual, "the opened note imported", lambda r: r["DESC"] == "From Gnote")
        assert "Brought over by Open" in row.text, row
        foreign = os.path.join(self.work, "not-notes.txt")
        with open(foreign, "w") as f:
            f.write("just some words\n")
        message = self.call(APP_ID, "Open", f"['file://{foreign}']", "{}", interface=APPLICATION,
                            expect_error=f"{APP_ID}.Error.Failed")
        assert "not-notes.txt" in message, message
        message = self.call(APP_ID, "Open", "['https://example.org/notes.json']", "{}", interface=APPLICATION,
                            expect_error=f"{APP_ID}.Error.Failed")
        assert "only files on this computer" in message, message
        self.call(other_name, "ActivateAction", "quit", "[]", "{}", interface=APPLICATION)
        assert self.other_app.wait_for_exit() == 0, self.other_app.log()[-2000:]

    class locked:
        """Holds a write lock on `table` as another program of the notes
        folder would, taken as an open-file-description lock past the lock
        base 0x40000000: record `number`'s region (header length + (number
        - 1) * record length, a record long) or, without a number, the
        append byte (the byte at 1)."""

        def __init__(self, table, number=None):
            self.table, self.number = table, number

        def __enter__(self):
            self.fd = os.open(self.table, os.O_RDWR)
            if self.number is None:
                start, length = 0x40000000 + 1, 1
            else:
                header = os.pread(self.fd, 12, 0)
                header_length = int.from_bytes(header[8:10], "little")
                length = int.from_bytes(header[10:12], "little")
                start = 0x40000000 + header_length + (self.number - 1) * length
            lock = struct.pack("hhqqi4x", fcntl.F_WRLCK, os.SEEK_SET, start, length, 0)
            fcntl.fcntl(self.fd, fcntl.F_OFD_SETLK, lock)
            return self

        def __exit__(self, *exc):
            os.close(self.fd)

    def window_of(self, app, caption):
        return next((w for w in app.note_windows() if self.x.window_name(w) == f"Quillpad note: {caption}"), None)

    # --- 2. the command line ------------------------------------------------------------

    def command_line(self):
        self.step("2. --new --text and --new --selection")
        app = self.usual_app
        assert app.command("--new", "--text", "Said on the command line") == 0, app.last_command_output
        self.wait_row(self.usual, "the --text note", lambda r: r.text == "Said on the command line")

        selection = os.path.join(self.work, "selection.txt")
        with open(selection, "w") as f:
            f.write("Words selected in another program")
        owner = self.x.spawn(["xclip", "-quiet", "-selection", "primary", selection], log_name="xclip-primary")
        xsession.wait_until("the primary selection owned",
                            lambda: self.x.run(["xclip", "-o", "-selection", "primary"], check=False))
        assert app.command("--new", "--selection") == 0, app.last_command_output
        self.wait_row(self.usual, "the --selection note", lambda r: r.text == "Words selected in another program")
        owner.terminate()
        owner.wait()

        self.step("   nothing selected: the clipboard's text")
        with open(selection, "w") as f:
            f.write("Copied to the clipboard")
        clipboard = self.x.spawn(["xclip", "-quiet", "-selection", "clipboard", selection], log_name="xclip-clipboard")
        xsession.wait_until("the clipboard owned",
                            lambda: self.x.run(["xclip", "-o", "-selection", "clipboard"], check=False))
        # Without the session bus: the command channel carries the text.
        done = subprocess.run([self.options.quillpad, "--new", "--selection"], capture_output=True, text=True,
                              timeout=20, env={k: v for k, v in app.env.items() if k != "DBUS_SESSION_BUS_ADDRESS"})
        assert done.returncode == 0, done.stdout + done.stderr
        self.wait_row(self.usual, "the clipboard's note", lambda r: r.text == "Copied to the clipboard")
        clipboard.terminate()
        clipboard.wait()
        assert app.command("--new", "--selection") == 1
        assert "nothing" in app.last_command_output or "no text" in app.last_command_output, app.last_command_output

    # --- 3. the global shortcut -------------------------------------------------------

    def other_window(self):
        """Another program's window with the keyboard focus."""
        self.x.spawn(["xmessage", "-geometry", "+600+400", "Another program has the keyboard"], log_name="xmessage")
        window = self.x.wait_for_window("--name", "^xmessage$")
        self.x.activate(window)
        xsession.wait_until("the other program to have the keyboard", lambda: self.x.active_window() == window)
        return window

    def press_for_note(self, app, keys, words):
        known = app.note_windows()
        other = self.other_window()
        self.x.key(keys)
        note = app.wait_for_new_note(known)
        xsession.wait_until("the new note to have the keyboard", lambda: self.x.active_window() == note)
        assert self.x.is_above(note, other) or note in self.x.stacking_order()
        self.x.type_text(words)
        self.wait_row(self.usual, f"{words!r} stored", lambda r: r.text.startswith(words))
        return note

    def shortcut(self):
        self.step("3. Ctrl+Alt+N from another program's window")
        self.press_for_note(self.usual_app, "ctrl+alt+n", "Typed after the shortcut")
        self.x.screenshot(os.path.join(self.shots, "capture-shortcut-note.png"))
        self.quit(self.usual_app)

    def taken(self):
        self.step("4. Ctrl+Alt+N taken by another client first")
        grabber = self.x.spawn([sys.executable, "-c", GRABBER], log_name="grabber")
        log = os.path.join(self.work, "grabber.log")
        xsession.wait_until("the other client's grab", lambda: "grabbed" in open(log).read())
        app = self.start(None, "taken")
        assert "already taken by another program" in app.log(), app.log()[-2000:]
        panel = self.x.geometry(self.x.wait_for_window("--classname", "tint2"))
        tray = self.x.geometry(app.tray_icon(panel))
        known = set(self.x.search("--pid", str(app.pid)))
        self.x.click(tray.x + tray.width // 2, tray.y + tray.height // 2, button=3)
        xsession.wait_until("the tray menu", lambda: app.popup_windows(known), timeout=5)
        self.x.key("Up", "Up", "Return")  # Configure..., above Shutdown Quillpad
        dialog = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Configure Quillpad$")
        time.sleep(0.5)
        self.x.screenshot(os.path.join(self.shots, "configure-shortcut-taken.png"), self.x.geometry(dialog), margin=4)
        # Kept as it was (the default, not yet written), so the user can change it.
        config = self.usual.config()
        assert config.get("Configuration", "GlobalShortcut", fallback="Ctrl+Alt+N") == "Ctrl+Alt+N"

        self.step("   Ctrl+Alt+M typed into the field instead, and OK")
        # Tab order on the first page: the check boxes, the backups' count,
        # then the shortcut's field after the last check box.
        self.x.activate(dialog)
        for _ in range(9):
            self.x.key("Tab")
        self.x.key("ctrl+alt+m")
        time.sleep(1.5)  # the field ends its editing after a second without keys
        self.x.screenshot(os.path.join(self.shots, "configure-shortcut-changed.png"), self.x.geometry(dialog),
                          margin=4)
        # The field takes Return as a key of its own: OK is clicked, left
        # of the middle of the dialog's foot.
        g = self.x.geometry(dialog)
        self.x.click(g.x + g.width * 2 // 5, g.bottom - 24)
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Configure Quillpad$")
        xsession.wait_until("Ctrl+Alt+M stored",
                            lambda: self.usual.config()["Configuration"].get("GlobalShortcut") == "Ctrl+Alt+M")
        self.press_for_note(app, "ctrl+alt+m", "Typed after the new shortcut")
        grabber.terminate()
        self.quit(app)

    def run(self):
        self.bus()
        self.command_line()
        self.shortcut()
        self.taken()


def under_own_bus(argv):
    """Runs this script again inside a D-Bus session of its own."""
    env = dict(os.environ, QP_CAPTURE_SESSION="1")
    return subprocess.call(["dbus-run-session", "--", sys.executable] + argv, env=env)


def missing_parts(options=None):
    missing = [t for t in ("dbus-run-session", "gdbus", "xclip") if shutil.which(t) is None]
    return ", ".join(missing) or None


def steps(x, options, work):
    # The plain harness drops the session bus; this scenario is about it.
    x.env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"]
    Capture(x, options, work).run()


if __name__ == "__main__":
    if os.environ.get("QP_CAPTURE_SESSION") != "1" and not missing_parts():
        sys.exit(under_own_bus(sys.argv))
    scenario_main.main(__doc__, "capture", steps, missing=missing_parts)
