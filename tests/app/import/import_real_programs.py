#!/usr/bin/env python3
"""Notes made with the real programs, read back with Quillpad's import readers.

xpad and Gnote run under Xvfb (tests/e2e/xsession.py) with a private home,
XDG folders and session bus, and are driven as a user drives them: text
typed with xdotool, formatting through the programs' own shortcuts, windows
moved and resized, a pad closed. Once each program has saved and quit,
import_dump reads its files through the readers and the result is compared
with what was typed and set:

  xpad   a new pad that follows the preferences' colours and font, typed
         in, moved and resized; a pad with colours and a font of its own,
         closed (hidden); both read with their text, colours, font, place,
         size and showing, and the same sourceIds at a second read
  Gnote  a new note typed with bold, italic, strikeout, highlight, a larger
         size, a bulleted list and a web address; read with its title as
         caption and that formatting; the notes Gnote makes on its first
         start read as well, none of them showing
  both   FindImportSources on that home lists xpad and Gnote with their
         numbers of notes

Exit status 77 means a program or an X tool is missing: the test is skipped.
On a failure OUT/import-failure.png shows the screen.
"""
import argparse
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "e2e"))

import xsession  # noqa: E402

SKIP = 77
PROGRAMS = ("xpad", "gnote", "dbus-daemon")

# What the user set in xpad's preferences, and a pad with its own look as
# xpad's pad properties keep it (follow_color 0, follow_font 0).
XPAD_STYLE = "back rgb(200,230,255)\ntext rgb(20,40,60)\nfontname DejaVu Serif 11\n"
OWN_PAD_INFO = ("width 240\nheight 180\nx 600\ny 400\nfollow_font 0\nfollow_color 0\n"
                "sticky 0\nhidden 0\nback rgb(255,200,220)\ntext rgb(90,0,0)\n"
                "fontname Sans Bold 12\ncontent content-OWNPAD\n")
OWN_PAD_TEXT = "pink pad\nline two"
NEW_PAD_LINES = ("Buy milk & <eggs>", "then call Anna #42")
# Wider than the pad's toolbar, which xpad does not let a pad get narrower than.
NEW_PAD_PLACE = (150, 120, 420, 260)


class Failure(AssertionError):
    pass


def expect(condition, message):
    if not condition:
        raise Failure(message)


class Home:
    """A private home with the XDG folders a desktop program uses."""

    def __init__(self, root, session):
        self.path = os.path.join(root, "home")
        self.config = os.path.join(self.path, ".config")
        self.data = os.path.join(self.path, ".local", "share")
        os.makedirs(self.config)
        os.makedirs(self.data)
        self.short_dir = tempfile.mkdtemp(prefix="qp-import-")
        self.env = dict(session.env)
        self.env.update(HOME=self.path, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data,
                        GSETTINGS_BACKEND="memory", NO_AT_BRIDGE="1")


def dump(tool, *args):
    done = subprocess.run([tool] + list(args), capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    if done.returncode != 0:
        raise Failure(f"import_dump {' '.join(args)} failed: {done.stderr.strip()}")
    return json.loads(done.stdout)


def runs_of(note):
    return [run for block in note["blocks"] for run in block["runs"]]


def one_note(notes, text):
    found = [n for n in notes if n["text"] == text]
    expect(len(found) == 1, f"expected one note with text {text!r}, got {[n['text'] for n in notes]}")
    return found[0]


# --- xpad ------------------------------------------------------------------

def xpad_scenario(x, home, tool):
    folder = os.path.join(home.config, "xpad")
    os.makedirs(folder)
    with open(os.path.join(folder, "default-style"), "w") as f:
        f.write(XPAD_STYLE)
    with open(os.path.join(folder, "info-OWNPAD"), "w") as f:
        f.write(OWN_PAD_INFO)
    with open(os.path.join(folder, "content-OWNPAD"), "w") as f:
        f.write(OWN_PAD_TEXT)

    xpad = x.spawn(["xpad"], env=home.env, log_name="xpad")
    own = x.wait_for_window("--pid", str(xpad.pid), "--name", "^pink pad$")
    # A second xpad passes -n to the first and exits: a new, empty pad.
    x.run(["xpad", "-n"], env=home.env)
    new = x.wait_for_window("--pid", str(xpad.pid), "--name", "^$")
    x.activate(new)
    x.type_text(NEW_PAD_LINES[0])
    x.key("Return")
    x.type_text(NEW_PAD_LINES[1])
    left, top, width, height = NEW_PAD_PLACE
    x.run(["xdotool", "windowsize", str(new), str(width), str(height)])
    x.run(["xdotool", "windowmove", str(new), str(left), str(top)])
    xsession.wait_until("the new pad in its place",
                        lambda: repr(x.geometry(new)) == f"{width}x{height}+{left}+{top}")
    # Closing a pad hides it; xpad keeps it, marked hidden.
    x.activate(own)
    x.key("ctrl+w")
    xsession.wait_until("the own-colours pad closed", lambda: not x.is_viewable(own))
    x.screenshot(os.path.join(x.workdir, "xpad.png"))
    x.run(["xpad", "-q"], env=home.env)
    xpad.wait(timeout=20)

    notes = dump(tool, "xpad", folder)
    expect(len(notes) == 2, f"expected two pads, got {len(notes)}")
    typed = one_note(notes, "\n".join(NEW_PAD_LINES))
    expect(typed["color"] == "#c8e6ff", f"the new pad follows the preferences' colour: {typed['color']}")
    for run in runs_of(typed):
        expect(run.get("color") == "#14283c" and run["family"] == "DejaVu Serif" and run["size"] == 11,
               f"the new pad's text in the preferences' colour and font: {run}")
    expect(typed["position"] == [left, top] and typed["size"] == [width, height],
           f"the new pad where it was moved: {typed['position']} {typed['size']}")
    expect(typed["showing"], "the new pad was open")

    own_note = one_note(notes, OWN_PAD_TEXT)
    expect(own_note["sourceId"] == "xp:OWNPAD", f"a pad's id is its file's: {own_note['sourceId']}")
    expect(not own_note["showing"], "the closed pad reads as hidden")
    expect(own_note["position"] == [600, 400] and own_note["size"] == [240, 180],
           f"the closed pad's place: {own_note['position']} {own_note['size']}")
    for run in runs_of(own_note):
        expect(run.get("color") == "#5a0000" and run["family"] == "Sans" and run["size"] == 12
               and run.get("bold"), f"the pad's own text colour and font: {run}")
    # xpad 5.8 writes the theme's background into a pad with colours of its
    # own, and shows that at its next start: what the file says is what the
    # user would see.
    with open(os.path.join(folder, "info-OWNPAD")) as f:
        back = [line.split(" ", 1)[1].strip() for line in f if line.startswith("back ")][0]
    r, g, b = (int(v) for v in back[len("rgb("):-1].split(","))
    expect(own_note["color"] == f"#{r:02x}{g:02x}{b:02x}", f"the pad's own background: {own_note['color']}")

    again = dump(tool, "xpad", folder)
    expect([n["sourceId"] for n in again] == [n["sourceId"] for n in notes],
           "a second read gives the same sourceIds")


# --- Gnote -----------------------------------------------------------------

def gnote_scenario(x, home, tool):
    # A socket's path must be short (108 bytes); the test's folder may not be.
    bus_path = os.path.join(home.short_dir, "bus")
    bus = f"unix:path={bus_path}"
    home.env["DBUS_SESSION_BUS_ADDRESS"] = bus
    x.spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile", f"--address={bus}"],
            env=home.env, log_name="dbus")
    xsession.wait_until("the session bus", lambda: os.path.exists(bus_path))

    gnote = x.spawn(["gnote", "--new-note=Shopping"], env=home.env, log_name="gnote")
    window = x.wait_for_window("--pid", str(gnote.pid), "--name", "^Gnote$", timeout=30)
    folder = os.path.join(home.data, "gnote")
    note_file = xsession.wait_until("the new note's file", lambda: shopping_file(folder), timeout=30)
    # The new note opens with its placeholder text selected: typing replaces it.
    x.activate(window)
    x.type_text("plain ")
    for shortcut, word in (("ctrl+b", "bold"), ("ctrl+i", "italic"), ("ctrl+s", "struck"),
                           ("ctrl+h", "marked")):
        x.key(shortcut)
        x.type_text(word)
        x.key(shortcut)
        x.type_text(" ")
    x.key("Return")
    x.key("ctrl+plus")
    x.type_text("large")
    x.key("ctrl+minus")
    x.key("Return")
    # "* " at the start of a line begins a bulleted list in Gnote.
    x.type_text("* first item")
    x.key("Return")
    x.type_text("second item")
    x.key("Return", "Return")
    x.type_text("see https://example.org/a?b=1 and <tag> & more")

    def saved():
        with open(note_file) as f:
            return "&amp; more" in f.read()
    xsession.wait_until("Gnote to save the note", saved, timeout=30)
    x.screenshot(os.path.join(x.workdir, "gnote.png"))
    gnote.send_signal(signal.SIGTERM)
    gnote.wait(timeout=20)

    notes = dump(tool, "tomboy", folder)
    shopping = [n for n in notes if n["caption"] == "Shopping"]
    expect(len(shopping) == 1, f"the typed note, by its title: {[n['caption'] for n in notes]}")
    note = shopping[0]
    expect(note["text"] == "plain bold italic struck marked \nlarge\nfirst item\nsecond item\n\n"
           "see https://example.org/a?b=1 and <tag> & more", f"the typed text: {note['text']!r}")
    formats = {run["text"]: run for run in runs_of(note)}
    expect(formats["bold"].get("bold"), f"bold: {formats['bold']}")
    expect(formats["italic"].get("italic"), f"italic: {formats['italic']}")
    expect(formats["struck"].get("strike"), f"strikeout: {formats['struck']}")
    expect(formats["marked"].get("highlight") == "#ffff00", f"highlight: {formats['marked']}")
    expect(formats["large"]["size"] > formats["bold"]["size"], f"larger: {formats['large']}")
    expect(formats["https://example.org/a?b=1"].get("href") == "https://example.org/a?b=1",
           f"the web address as a link: {formats}")
    lists = [b.get("list") for b in note["blocks"]]
    expect(lists == [None, None, 1, 1, None, None], f"the two list items: {lists}")
    expect(note["sourceId"] == "tb:" + os.path.basename(note_file)[:-len(".note")],
           f"a note's id is its GUID: {note['sourceId']}")
    expect(note["created"] and note["modified"], "the note's times")
    expect(not any(n["showing"] for n in notes), "Gnote's notes are a library, not open notes")
    return len(notes)


def shopping_file(folder):
    if not os.path.isdir(folder):
        return None
    for name in os.listdir(folder):
        if name.endswith(".note"):
            path = os.path.join(folder, name)
            with open(path) as f:
                if "<title>Shopping</title>" in f.read():
                    return path
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--dump", required=True, help="the import_dump tool")
    parser.add_argument("--out", required=True, help="folder for logs and screenshots")
    options = parser.parse_args()
    if xsession.say_skipped_without_tools():
        return SKIP
    missing = [p for p in PROGRAMS if shutil.which(p) is None]
    if missing:
        print("SKIPPED: missing " + ", ".join(missing) + " (scripts/install-deps.sh installs them)")
        return SKIP
    os.makedirs(options.out, exist_ok=True)
    root = tempfile.mkdtemp(prefix="import-real-", dir=options.out)
    with xsession.XSession(root) as x:
        home = Home(root, x)
        try:
            xpad_scenario(x, home, options.dump)
            print("xpad: pads read with text, colours, font, place, size and showing")
            gnote_notes = gnote_scenario(x, home, options.dump)
            print("Gnote: the typed note read with its formatting")
            found = dump(options.dump, "--find", home.path)
            listed = [(s["program"], s["path"], s["notes"], s["error"]) for s in found]
            expect(listed == [("xpad", os.path.join(home.config, "xpad"), 2, ""),
                              ("Gnote", os.path.join(home.data, "gnote"), gnote_notes, "")],
                   f"the sources found in the home folder: {listed}")
            print("discovery: xpad and Gnote found")
        except Exception:
            traceback.print_exc()
            x.screenshot(os.path.join(options.out, "import-failure.png"))
            for log in sorted(os.listdir(root)):
                if log.endswith(".log"):
                    with open(os.path.join(root, log), errors="replace") as f:
                        print(f"--- {log}\n{f.read()[-2000:]}")
            return 1
        finally:
            shutil.rmtree(home.short_dir, ignore_errors=True)
    shutil.rmtree(root, ignore_errors=True)
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
