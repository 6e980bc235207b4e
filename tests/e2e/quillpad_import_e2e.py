#!/usr/bin/env python3
"""Notes of xpad and Gnote imported into Quillpad, end to end on a real X
server.

The notes are made by the real programs, driven as the readers' own test
drives them (tests/app/import/import_real_programs.py: two xpad pads, one
open and one closed, and a Gnote note typed with formatting beside the
notes Gnote makes on its first start). Then:

  1. a first start on an empty notes folder offers, in one question, to
     import them; Yes imports them and the open pad opens as a note
  2. `quillpad --import xpad` and `--import gnote` into a fresh notes
     folder: text, colour, place, size, showing and source id of each note
     read back with xbtool and with dbfread, and compared with the source
  3. the same imports again add nothing
  4. a damaged Gnote note makes the import fail, naming the file, with the
     notes folder left byte for byte as it was
  5. a first start answered No keeps the first start as it was (the
     welcome note alone); the manager's "Import Notes..." then imports
     the xpad pads it offers, and the grid shows them

What was stored is read with xbtool and dbfread, never with the program.
Screenshots of the question, the dialog and the manager go to
OUT/screenshots/. Exit status 77 means a program or an X tool is missing.
"""
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "app", "import"))

import import_real_programs as real  # noqa: E402
import scenario_main  # noqa: E402
import xsession  # noqa: E402
from notes_files import NotesFolder, dbfread_rows, digest  # noqa: E402
from quillpad_app import Scenario, settle  # noqa: E402


def color_ref(r, g, b):
    """A colour as the note record stores it: 0x00BBGGRR."""
    return r | (g << 8) | (b << 16)


class Import(Scenario):
    def __init__(self, x, options, work):
        super().__init__(x, options, work)
        self.home = real.Home(work, x)

    def env(self, notes):
        """Quillpad's environment: the home holding the other programs'
        notes, a notes folder of its own, and no session bus (Qt would put
        the tray icon there instead of into the panel)."""
        env = dict(self.x.env, QUILLPAD_HOME=notes, HOME=self.home.path,
                   XDG_CONFIG_HOME=self.home.config, XDG_DATA_HOME=self.home.data)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        return env

    def quillpad(self, notes, *arguments):
        done = subprocess.run([self.options.quillpad, *arguments], env=self.env(notes), capture_output=True,
                              text=True, timeout=60)
        return done.returncode, done.stdout, done.stderr

    def start(self, notes):
        env = self.env(notes)
        return self.launch(notes, "quillpad", {k: env[k] for k in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME")})

    def make_source_notes(self):
        self.step("xpad and Gnote make notes under Xvfb")
        real.xpad_scenario(self.x, self.home, self.options.dump)
        self.gnote_notes = real.gnote_scenario(self.x, self.home, self.options.dump)
        self.xpad_folder = os.path.join(self.home.config, "xpad")
        self.gnote_folder = os.path.join(self.home.data, "gnote")
        with open(os.path.join(self.xpad_folder, "info-OWNPAD")) as f:
            back = [line.split(" ", 1)[1].strip() for line in f if line.startswith("back ")][0]
        self.own_pad_color = color_ref(*(int(v) for v in back[len("rgb("):-1].split(",")))

    # --- 1. the first start's question --------------------------------------------

    def first_start_yes(self):
        self.step("a first start offers to import them; Yes")
        notes = os.path.join(self.work, "notes-first")
        app = self.start(notes)
        question = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Quillpad$", timeout=30)
        area = settle(self.x, question)
        time.sleep(0.3)
        self.x.screenshot(os.path.join(self.shots, "import-first-start.png"), area, margin=4)
        self.x.activate(question)
        self.x.key("alt+y")
        store = NotesFolder(notes, self.options.xbtool)
        expected = 1 + 2 + self.gnote_notes  # the welcome note, the pads, Gnote's notes
        xsession.wait_until(f"{expected} notes stored", lambda: len(store.live_notes(memo=False)) == expected,
                            timeout=30)
        # The open pad opens beside the welcome note; the closed one and
        # Gnote's library stay hidden.
        app.wait_for_note_count(2, timeout=15)
        self.quit(app)

    # --- 2. the command line ----------------------------------------------------------

    def command_line(self):
        self.step("quillpad --import xpad and --import gnote into a fresh notes folder")
        self.notes = os.path.join(self.work, "notes-cli")
        code, out, err = self.quillpad(self.notes, "--import", "xpad", self.xpad_folder)
        assert code == 0 and out.strip() == f"Imported 2 notes from {self.xpad_folder}", (code, out, err)
        code, out, err = self.quillpad(self.notes, "--import", "gnote", self.gnote_folder)
        assert code == 0 and out.strip() == f"Imported {self.gnote_notes} notes from {self.gnote_folder}", \
            (code, out, err)
        store = NotesFolder(self.notes, self.options.xbtool)
        rows = store.live_notes()
        assert len(rows) == 2 + self.gnote_notes, rows
        template_color = int(store.rows("defaults.dbf", memo=False)[0]["COLOR"])
        by_id = {row["CHAR1"]: row for row in rows}

        new_pad = next(row for row in rows if row.text == "\n".join(real.NEW_PAD_LINES))
        left, top, width, height = real.NEW_PAD_PLACE
        assert new_pad["CHAR1"].startswith("xp:"), new_pad.fields
        assert int(new_pad["COLOR"]) == color_ref(200, 230, 255), new_pad.fields
        assert (int(new_pad["LEFT"]), int(new_pad["TOP"]), int(new_pad["WIDTH"]), int(new_pad["HEIGHT"])) == \
            (left, top, width, height), new_pad.fields
        assert new_pad["SHOWING"] == "Y", new_pad.fields
        assert "DejaVu Serif" in new_pad.fields["MEMO"], "the pad's font kept in its text"

        own = by_id["xp:OWNPAD"]
        assert own.text == real.OWN_PAD_TEXT, own
        assert int(own["COLOR"]) == self.own_pad_color, own.fields
        assert (int(own["LEFT"]), int(own["TOP"]), int(own["WIDTH"]), int(own["HEIGHT"])) == (600, 400, 240, 180)
        assert own["SHOWING"] == "N", own.fields

        shopping = next(row for row in rows if row["DESC"] == "Shopping")
        guid = os.path.basename(real.shopping_file(self.gnote_folder))[:-len(".note")]
        assert shopping["CHAR1"] == "tb:" + guid, shopping.fields
        assert shopping.text.startswith("plain bold italic struck marked"), shopping.text
        assert "see https://example.org/a?b=1 and <tag> & more" in shopping.text, shopping.text
        assert "\\b bold" in shopping.fields["MEMO"] or "\\b\\" in shopping.fields["MEMO"], "bold kept"
        assert int(shopping["COLOR"]) == template_color, "Gnote keeps no colour: the template's"
        gnote_rows = [row for row in rows if row["CHAR1"].startswith("tb:")]
        assert len(gnote_rows) == self.gnote_notes and all(row["SHOWING"] == "N" for row in gnote_rows)
        ok, report = store.check("notes.dbf")
        assert ok, f"xbtool check notes.dbf: {report}"

        # dbfread, a reader of its own, sees the same notes.
        read = {record["CHAR1"]: record for record in dbfread_rows(store.path("notes.dbf"))}
        assert sorted(read) == sorted(by_id), (sorted(read), sorted(by_id))
        assert read["xp:OWNPAD"]["COLOR"] == self.own_pad_color and read["xp:OWNPAD"]["SHOWING"] == "N"
        assert (read[new_pad["CHAR1"]]["LEFT"], read[new_pad["CHAR1"]]["TOP"]) == (left, top)
        self.ids = sorted(by_id)

    # --- 3. again -------------------------------------------------------------------------

    def again(self):
        self.step("the same imports again add nothing")
        for folder, count in ((self.xpad_folder, 2), (self.gnote_folder, self.gnote_notes)):
            code, out, err = self.quillpad(self.notes, "--import", folder)
            assert code == 0 and out.startswith(f"Imported 0 notes from {folder} ({count} imported before"), \
                (code, out, err)
        store = NotesFolder(self.notes, self.options.xbtool)
        assert sorted(row["CHAR1"] for row in store.live_notes(memo=False)) == self.ids

    # --- 4. a damaged file ------------------------------------------------------------------

    def damaged(self):
        self.step("a damaged Gnote note: nothing imported, the folder byte for byte as it was")
        damaged = os.path.join(self.work, "gnote-damaged")
        shutil.copytree(self.gnote_folder, damaged)
        broken = os.path.join(damaged, "0badc0de-0000-4000-8000-000000000000.note")
        with open(broken, "w") as f:
            f.write('<?xml version="1.0"?>\n<note version="0.3" xmlns="http://beatniksoftware.com/tomboy">'
                    "<title>Cut short</title><text xml:space=\"preserve\"><note-content>Cut")
        # A note of its own beside it, so that the rest would have imported.
        before = digest(self.notes)
        code, out, err = self.quillpad(self.notes, "--import", "gnote", damaged)
        assert code == 1 and out == "" and f"quillpad: Nothing was imported: {broken}: " in err, (code, out, err)
        assert digest(self.notes) == before, "the notes folder changed"

    # --- 5. No, then the manager --------------------------------------------------------------

    def manager(self):
        self.step("a first start answered No, then Import Notes... in the manager")
        notes = os.path.join(self.work, "notes-manager")
        store = NotesFolder(notes, self.options.xbtool)
        app = self.start(notes)
        question = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Quillpad$", timeout=30)
        settle(self.x, question)
        self.x.activate(question)
        self.x.key("alt+n")
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Quillpad$")
        app.wait_for_note_count(1)
        assert len(store.live_notes(memo=False)) == 1, "No leaves the welcome note alone"

        assert app.command("--manager") == 0, app.last_command_output
        manager = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Notes & Reminders$")
        settle(self.x, manager)
        self.x.activate(manager)
        self.x.key("alt+i")
        dialog = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Import Notes$")
        area = settle(self.x, dialog)
        xsession.wait_until("the import dialog to take the keyboard focus",
                            lambda: self.x.active_window() == dialog, timeout=5)
        time.sleep(0.4)  # the list's selection paints; nothing outside the program tells when
        self.x.screenshot(os.path.join(self.shots, "import-notes.png"), area, margin=4)
        self.x.key("alt+i")  # xpad, the first program found, is chosen
        xsession.wait_until("the message that the notes came",
                            lambda: len(self.x.search("--pid", str(app.pid), "--name", "^Import Notes$")) > 1,
                            timeout=15)
        self.x.key("Return")
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Import Notes$")
        xsession.wait_until("the pads among the notes",
                            lambda: len(store.live_notes(memo=False)) == 3, timeout=10)
        area = settle(self.x, manager)
        time.sleep(0.4)
        self.x.screenshot(os.path.join(self.shots, "manager-imported-notes.png"), area, margin=4)
        self.x.activate(manager)
        self.x.key("Escape")
        # The open pad opens, as any note another program adds.
        app.wait_for_note_count(2, timeout=15)
        self.quit(app)


def steps(x, options, work):
    scenario = Import(x, options, work)
    try:
        scenario.make_source_notes()
        scenario.first_start_yes()
        scenario.command_line()
        scenario.again()
        scenario.damaged()
        scenario.manager()
    finally:
        shutil.rmtree(scenario.home.short_dir, ignore_errors=True)


def add_arguments(parser):
    parser.add_argument("--dump", required=True, help="the import_dump tool")


def missing(options):
    lacking = [p for p in real.PROGRAMS if shutil.which(p) is None]
    try:
        import dbfread  # noqa: F401
    except ImportError:
        lacking.append("python3-dbfread")
    return ", ".join(lacking)


if __name__ == "__main__":
    scenario_main.main(__doc__, "import", steps, add_arguments=add_arguments, missing=missing)
