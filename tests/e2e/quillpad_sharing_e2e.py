#!/usr/bin/env python3
"""One notes folder, many writers, end to end on a real X server.

  1. two copies of Quillpad with homes and runtime folders of their own (two
     users, or two machines on a share) start on one notes folder: the
     second starts as the first did, neither takes the other for a crash
  2. each edits its own note, then both the same note at once: every text
     typed is stored, the other one as a "(conflict)" note when both were
     being typed at once
  3. xbtool replace and setmemo on a note open in a window: the window takes
     the new caption and text, and the program's next store keeps them
  4. notes.dbf, .dbt and .mdx replaced by rename while the program runs (as
     a sync tool does): the program opens the new files and stores into them
  5. "Move Notes To..." in Configure: the program ends, moves every file of
     the folder and starts again on the new one, which holds every note

What was stored is read with xbtool and dbfread, never with the program.
Exit status 77 means the X tools are missing and the test was skipped.
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenario_main  # noqa: E402
import xsession  # noqa: E402
from notes_files import NotesFolder, dbfread_rows  # noqa: E402
from quillpad_app import text_area_point  # noqa: E402
from quillpad_app import Scenario as QuillpadScenario  # noqa: E402


class Scenario(QuillpadScenario):
    def __init__(self, x, options, work):
        super().__init__(x, options, work)
        self.home = os.path.join(work, "notes")
        os.makedirs(self.home)
        self.store = NotesFolder(self.home, options.xbtool)
        self.runtimes = {}  # user name: XDG_RUNTIME_DIR

    def close(self):
        for runtime in self.runtimes.values():
            shutil.rmtree(runtime, ignore_errors=True)

    def user_env(self, name):
        """A home and runtime folder of their own: the single-instance guard
        of one user does not see the other's copy."""
        root = os.path.join(self.work, name)
        if name not in self.runtimes:
            self.runtimes[name] = xsession.short_private_dir()
        runtime = self.runtimes[name]
        return {"HOME": root, "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": os.path.join(root, "config"),
                "XDG_CACHE_HOME": os.path.join(root, "cache")}

    def start(self, user):
        return self.launch(self.home, f"quillpad-{user}", self.user_env(user))

    def window(self, app, caption, timeout=10):
        return xsession.wait_until(f"the window of {caption!r}",
                                   lambda: next((w for w in app.note_windows()
                                                 if self.x.window_name(w) == f"Quillpad note: {caption}"), None),
                                   timeout=timeout)

    def type_into(self, note, text):
        self.x.activate(note)
        self.x.click(*text_area_point(self.x.geometry(note)))
        xsession.wait_until("the note to take the keyboard focus", lambda: self.x.active_window() == note, timeout=5)
        self.x.key("ctrl+End")
        self.x.type_text(text)

    def texts(self):
        return {row["DESC"]: row.text for row in self.store.live_notes()}

    def wait_text(self, caption, words, timeout=10):
        return xsession.wait_until(f"{caption!r} stored with {words!r}",
                                   lambda: words in self.texts().get(caption, ""), timeout=timeout)

    def shot(self, name):
        self.x.screenshot(os.path.join(self.shots, name))

    # --- 1 and 2. two copies -------------------------------------------------------

    def two_copies(self):
        self.step("1. two copies on one notes folder")
        first = self.start("ann")
        self.quit(first)
        # The first start's welcome note, thrown away: the three below are
        # the folder's notes.
        self.store.xbtool_run("delete", self.store.path("notes.dbf"), "1")
        for number, caption in enumerate(("Ann's list", "Bob's list", "Shared plan")):
            self.store.add_note(caption, f"{caption} begins.", left=40 + 320 * number, top=80)
        ann = self.start("ann")
        bob = self.start("bob")
        for app in (ann, bob):
            app.wait_for_note_count(3)
            assert "crash" not in app.log().lower() and "Unable to open" not in app.log(), app.log()[-2000:]

        self.step("2a. each edits a note of its own")
        self.type_into(self.window(ann, "Ann's list"), " Apples from Ann.")
        self.type_into(self.window(bob, "Bob's list"), " Bread from Bob.")
        self.wait_text("Ann's list", "Apples from Ann.")
        self.wait_text("Bob's list", "Bread from Bob.")

        self.step("2b. both edit the same note at once")
        self.type_into(self.window(ann, "Shared plan"), " Ann says Monday.")
        self.type_into(self.window(bob, "Shared plan"), " Bob says Friday.")

        def both_stored():
            texts = self.texts()
            together = texts.get("Shared plan", "") + "\n" + texts.get("Shared plan (conflict)", "")
            return "Ann says Monday." in together and "Bob says Friday." in together
        xsession.wait_until("both texts stored", both_stored, timeout=15)
        self.shot("sharing-conflict.png")
        self.quit(bob)
        self.quit(ann)
        texts = self.texts()
        assert "Apples from Ann." in texts["Ann's list"], texts
        assert "Bread from Bob." in texts["Bob's list"], texts
        # Bob's window usually still holds his unstored typing when Ann's
        # text arrives: his text wins there and hers becomes the conflict
        # note. When the machine is slow, his window may have taken her text
        # before he typed, and both are in the one note.
        conflict = "Shared plan (conflict)" in texts
        self.step(f"   {'a conflict note keeps the other text' if conflict else 'one note took both texts'}")
        together = texts["Shared plan"] + "\n" + texts.get("Shared plan (conflict)", "")
        for words in ("Ann says Monday.", "Bob says Friday.", "Shared plan begins."):
            assert words in together, f"{words!r} is lost: {texts}"
        captions = {r["DESC"] for r in dbfread_rows(self.store.path("notes.dbf"))}
        assert {"Ann's list", "Bob's list", "Shared plan"} <= captions, captions
        assert conflict == ("Shared plan (conflict)" in captions), captions

    # --- 3. xbtool on an open note -----------------------------------------------

    def other_program(self):
        self.step("3. xbtool replace and setmemo on a note open in a window")
        app = self.start("ann")
        number = next(r.number for r in self.store.live_notes() if r["DESC"] == "Bob's list")
        self.store.replace(number, DESC="Bob's groceries", COLOR="16764108")
        self.store.set_memo(number, "Milk and honey, set by xbtool.")
        note = self.window(app, "Bob's groceries", timeout=6)
        # The caption and the text come in one look at the table, but the
        # memo may be written a moment after the record: one more look.
        time.sleep(1.5)
        self.shot("sharing-other-program.png")
        self.type_into(note, " And tea.")
        self.wait_text("Bob's groceries", "And tea.")
        self.quit(app)
        row = next(r for r in self.store.live_notes() if r.number == number)
        assert row["DESC"] == "Bob's groceries", row
        assert row["COLOR"].strip() == "16764108", f"the colour xbtool set was undone: {row['COLOR']!r}"
        assert "Milk and honey, set by xbtool." in row.text and "And tea." in row.text, row.text
        assert "Bread from Bob." not in row.text, "the old text came back over xbtool's"

    # --- 4. a table replaced by rename ----------------------------------------------

    def replaced_by_rename(self):
        self.step("4. the tables replaced by rename while the program runs")
        app = self.start("ann")
        app.wait_for_note_count(len([r for r in self.store.live_notes(memo=False) if r["SHOWING"] == "Y"]))
        incoming = os.path.join(self.work, "incoming")
        os.makedirs(incoming)
        for name in ("notes.dbf", "notes.dbt", "notes.mdx"):
            shutil.copy2(self.store.path(name), os.path.join(incoming, name))
        other = NotesFolder(incoming, self.options.xbtool)
        number = next(r.number for r in other.live_notes() if r["DESC"] == "Ann's list")
        other.replace(number, DESC="Ann's synced list")
        other.set_memo(number, "Synced from the laptop.")
        for name in ("notes.mdx", "notes.dbt", "notes.dbf"):
            staged = os.path.join(self.home, f".{name}.sync")
            shutil.copy2(os.path.join(incoming, name), staged)
            os.rename(staged, self.store.path(name))
        note = self.window(app, "Ann's synced list", timeout=8)
        self.shot("sharing-replaced.png")
        time.sleep(1.5)
        self.type_into(note, " Stored after the sync.")
        self.wait_text("Ann's synced list", "Stored after the sync.")
        self.quit(app)
        texts = self.texts()
        assert texts["Ann's synced list"].startswith("Synced from the laptop."), texts
        ok, report = self.store.check("notes.dbf")
        assert ok, f"xbtool check after the replace:\n{report}"

    # --- 5. the notes moved from Configure --------------------------------------------

    def moved_from_configure(self):
        self.step("5. Configure moves the notes to another folder")
        before = self.texts()
        env = self.user_env("carl")
        # No QUILLPAD_HOME: the folder is the one chosen in Configure.
        os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "Quillpad"))
        with open(os.path.join(env["XDG_CONFIG_HOME"], "Quillpad", "Quillpad.cfg"), "w") as f:
            f.write(f"[Notes]\r\nFolder={self.home}\r\n")
        env["QUILLPAD_HOME"] = ""
        target = os.path.join(self.work, "moved notes")
        os.makedirs(target)
        app = self.launch(self.home, "quillpad-carl", env)
        panel = self.x.geometry(self.x.wait_for_window("--classname", "tint2"))
        tray = self.x.geometry(app.tray_icon(panel))
        known = set(self.x.search("--pid", str(app.pid)))
        self.x.click(tray.x + tray.width // 2, tray.y + tray.height // 2, button=3)
        xsession.wait_until("the tray menu", lambda: app.popup_windows(known))
        self.x.key("Up", "Up", "Return")  # Configure..., above Shutdown Quillpad
        dialog = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Configure Quillpad$")
        self.x.activate(dialog)
        self.x.key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab")  # the Notes Folder page
        self.x.key("alt+m")
        picker = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Move the Notes To$")
        self.x.activate(picker)
        self.x.type_text(target)
        self.x.key("Return")
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Move the Notes To$")
        self.x.screenshot(os.path.join(self.shots, "configure-notes-folder.png"), self.x.geometry(dialog), margin=8)
        self.x.activate(dialog)
        self.x.key("Return")
        assert app.wait_for_exit() == 0, app.log()[-2000:]
        # The copy started again runs on the new folder: a command reaches it.
        moved = NotesFolder(target, self.options.xbtool)
        showing = len([r for r in moved.live_notes(memo=False) if r["SHOWING"] == "Y"])
        xsession.wait_until("the copy started again on the new folder",
                            lambda: len(self.x.search("--name", "^Quillpad note:")) == showing > 0, timeout=20)
        self.shot("moved-notes-folder.png")
        done = subprocess.run([self.options.quillpad, "--quit"], env=dict(self.x.env, **env), capture_output=True,
                              text=True, timeout=20)
        assert done.returncode == 0, done.stdout + done.stderr
        xsession.wait_until("the restarted copy to end", lambda: not self.x.search("--name", "^Quillpad note:"),
                            timeout=20)
        assert {r["DESC"]: r.text for r in moved.live_notes()} == before, "the moved folder lost notes"
        assert not os.path.exists(self.store.path("notes.dbf")), "the old notes.dbf is still there"
        with open(os.path.join(env["XDG_CONFIG_HOME"], "Quillpad", "Quillpad.cfg")) as f:
            assert target in f.read()


def steps(x, options, work):
    scenario = Scenario(x, options, work)
    try:
        scenario.two_copies()
        scenario.other_program()
        scenario.replaced_by_rename()
        scenario.moved_from_configure()
    finally:
        scenario.close()


if __name__ == "__main__":
    scenario_main.main(__doc__, "sharing", steps)
