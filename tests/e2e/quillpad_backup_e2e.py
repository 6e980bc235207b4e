#!/usr/bin/env python3
"""Daily backups, restoring a note from one, and a checklist, end to end on
a real X server.

  1. a stop makes the day's backup: Backup/YYYY-MM-DD holds the three
     tables, which xbtool checks
  2. a note deleted (and packed away) by another program comes back from
     that backup through the manager's "Restore from Backup...": searched
     for, selected and restored, hidden, beside the notes there now
  3. `quillpad --restore-list` and `--restore BACKUP NOTE` do the same
     without a window, for a note of the backup's trash ("t1") as well
  4. "[ ] milk" typed into a new note becomes a check box, Ctrl+Space ticks
     it; notes.dbf holds the ticked box as \\u9745? and the text export
     shows it

What was stored is read with xbtool, never with the program. Screenshots of
the restore dialog and the checklist note go to OUT/screenshots/.
Exit status 77 means the X tools are missing and the test was skipped.
"""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenario_main  # noqa: E402
import xsession  # noqa: E402
from notes_files import NotesFolder  # noqa: E402
from quillpad_app import CAPTION_STRIP_Y, OPTIONS_BUTTON_X, settle, text_area_point  # noqa: E402
from quillpad_app import Scenario as QuillpadScenario  # noqa: E402

TICKED = "\u2611"
OPEN = "\u2610"


class Scenario(QuillpadScenario):
    def __init__(self, x, options, work):
        super().__init__(x, options, work)
        self.home = os.path.join(work, "notes")
        os.makedirs(self.home)
        self.store = NotesFolder(self.home, options.xbtool)
        self.today = datetime.date.today().isoformat()

    def start(self):
        return self.launch(self.home, "quillpad")

    def focus(self, note):
        self.x.click(*text_area_point(self.x.geometry(note)))
        xsession.wait_until("the note to take the keyboard focus", lambda: self.x.active_window() == note, timeout=5)

    def captions(self):
        return sorted((row["DESC"], row["SHOWING"]) for row in self.store.live_notes(memo=False))

    # --- 1. the day's backup ----------------------------------------------------

    def daily_backup(self):
        self.step("a first start makes the tables; two notes are added as another program would")
        self.quit(self.start())
        # The welcome note of the first start, thrown away; and the backup
        # of a folder that held only it.
        for row in self.store.live_notes(memo=False):
            self.store.xbtool_run("delete", self.store.path("notes.dbf"), str(row.number))
        self.store.xbtool_run("pack", self.store.path("notes.dbf"))
        shutil.rmtree(self.store.path("Backup"), ignore_errors=True)
        self.store.add_note("Groceries", "milk, eggs and bread", showing="N")
        self.store.add_note("Garage", "call about the tyres", showing="N")
        # In the trash only: the day's backup holds it in its Trash.dbf.
        self.store.add_note("Tyre receipt", "winter tyres, warranty until 2029", showing="N", table="Trash.dbf")

        self.step("a run and a stop: the stop makes the day's backup")
        self.quit(self.start())
        generation = os.path.join(self.store.path("Backup"), self.today)
        for name in ("notes.dbf", "notes.dbt", "notes.mdx", "Trash.dbf", "defaults.dbf"):
            assert os.path.exists(os.path.join(generation, name)), f"{name} missing from {generation}"
        backup = NotesFolder(generation, self.options.xbtool)
        for table in ("notes.dbf", "Trash.dbf", "defaults.dbf"):
            ok, report = backup.check(table)
            assert ok, f"xbtool check {table} of the backup: {report}"
        assert sorted(r["DESC"] for r in backup.live_notes(memo=False)) == ["Garage", "Groceries"]
        leftovers = [n for n in os.listdir(self.store.path("Backup")) if n.startswith(".")]
        assert not leftovers, f"partial folders left: {leftovers}"

        self.step("another program deletes the note Garage and packs it away")
        garage = next(r.number for r in self.store.live_notes(memo=False) if r["DESC"] == "Garage")
        self.store.xbtool_run("delete", self.store.path("notes.dbf"), str(garage))
        self.store.xbtool_run("pack", self.store.path("notes.dbf"))
        assert self.captions() == [("Groceries", "N")], self.captions()

    # --- 2. restored through the manager ------------------------------------------

    def restore_in_manager(self):
        self.step("Restore from Backup... in the manager: search, select, restore")
        app = self.start()
        assert app.command("--manager") == 0, app.last_command_output
        manager = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Notes & Reminders$")
        settle(self.x, manager)
        self.x.activate(manager)
        self.x.key("alt+b")
        dialog = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Restore from Backup$")
        area = settle(self.x, dialog)
        xsession.wait_until("the restore dialog to take the keyboard focus",
                            lambda: self.x.active_window() == dialog, timeout=5)
        self.x.type_text("tyres")
        # Into the notes found (Garage, then the trash's receipt), Garage selected.
        self.x.key("Tab", "Down", "Up")
        time.sleep(0.4)  # the selection paints; nothing outside the program tells when
        self.x.screenshot(os.path.join(self.shots, "restore-from-backup.png"), area, margin=4)
        self.x.key("alt+r")
        told = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Restore from Backup$", timeout=5)
        xsession.wait_until("the message that the note came back",
                            lambda: len(self.x.search("--pid", str(app.pid), "--name", "^Restore from Backup$")) > 1,
                            timeout=10)
        self.x.key("Return")
        del told
        xsession.wait_until("Garage back among the notes, hidden",
                            lambda: self.captions() == [("Garage", "N"), ("Groceries", "N")], timeout=10)
        self.x.key("Escape")
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Restore from Backup$")
        self.x.activate(manager)
        self.x.key("Escape")
        self.quit(app)
        restored = next(r for r in self.store.live_notes() if r["DESC"] == "Garage")
        assert "call about the tyres" in restored.text, restored
        ok, report = self.store.check("notes.dbf")
        assert ok, f"xbtool check notes.dbf: {report}"

    # --- 3. the command line --------------------------------------------------------

    def restore_on_the_command_line(self):
        self.step("quillpad --restore-list and --restore, without a window")
        env = dict(self.x.env, QUILLPAD_HOME=self.home)

        def quillpad(*arguments):
            done = subprocess.run([self.options.quillpad, *arguments], env=env, capture_output=True, text=True,
                                  timeout=30)
            return done.returncode, done.stdout + done.stderr
        code, out = quillpad("--restore-list")
        assert code == 0 and f"{self.today}  2 notes, 1 in the trash" in out, out
        code, out = quillpad("--restore", self.today)
        assert code == 0, out
        groceries = next(line.split()[0] for line in out.splitlines() if "Groceries" in line)
        receipt = next(line.split()[0] for line in out.splitlines() if "Tyre receipt" in line)
        assert receipt == "t1" and groceries.isdigit(), out
        code, out = quillpad("--restore", self.today, groceries, receipt)
        assert code == 0 and "2 notes restored" in out, out
        code, out = quillpad("--restore", self.today, "99")
        assert code == 1 and "no note 99" in out, out
        assert self.captions() == [("Garage", "N"), ("Groceries", "N"), ("Groceries", "N"), ("Tyre receipt", "N")], \
            self.captions()

    # --- 4. a checklist -----------------------------------------------------------------

    def checklist(self):
        self.step('"[ ] milk" typed into a new note, ticked with Ctrl+Space')
        app = self.start()
        known = app.note_windows()
        assert app.command("--new") == 0, app.last_command_output
        note = app.wait_for_new_note(known)
        settle(self.x, note)
        self.focus(note)
        self.x.type_text("[ ] milk")
        self.x.key("Return")
        self.x.type_text("eggs")
        self.x.key("Return")
        self.x.type_text("bread")
        self.x.key("Up", "Up", "ctrl+space")

        def stored():
            for row in self.store.live_notes():
                if "\\u9745?" in row.fields.get("MEMO", "") and "milk" in row.text:
                    return row
            return None
        row = xsession.wait_until("the ticked box stored as \\u9745?", stored, timeout=10)
        assert row.text.splitlines()[:3] == [f"{TICKED} milk", f"{OPEN} eggs", f"{OPEN} bread"], row.text
        self.x.screenshot(os.path.join(self.shots, "checklist-note.png"), self.x.geometry(note), margin=12)

        out = tempfile.mkdtemp(prefix="export-", dir=self.home)
        assert app.command("--export", out, "--format", "txt") == 0, app.last_command_output
        texts = []
        for name in os.listdir(out):
            with open(os.path.join(out, name), encoding="utf-8") as f:
                texts.append(f.read())
        assert any(f"{TICKED} milk" in t and f"{OPEN} eggs" in t for t in texts), texts

        self.step("Configure shows the daily backups kept and the strike-through")
        g = self.x.geometry(note)
        known = set(self.x.search("--pid", str(app.pid)))
        self.x.click(g.x + OPTIONS_BUTTON_X, g.y + CAPTION_STRIP_Y)
        xsession.wait_until("the note's menu", lambda: app.popup_windows(known))
        self.x.key("Up", "Return")  # Configure..., the last item
        dialog = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Configure Quillpad$")
        area = settle(self.x, dialog)
        time.sleep(0.3)
        self.x.screenshot(os.path.join(self.shots, "configure-preferences.png"), area, margin=4)
        self.x.key("Escape")
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Configure Quillpad$")
        self.quit(app)


def steps(x, options, work):
    scenario = Scenario(x, options, work)
    scenario.daily_backup()
    scenario.restore_in_manager()
    scenario.restore_on_the_command_line()
    scenario.checklist()


if __name__ == "__main__":
    scenario_main.main(__doc__, "backup", steps)
