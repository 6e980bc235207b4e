#!/usr/bin/env python3
"""Starts that must mend, end to end, on a real X server.

Each start finds its notes folder harmed in one way, says what it found and
did, and loses nothing that was stored:

  1. a damaged notes.mdx: the index is built again from the table, and a
     message names the table
  2. a notes.dbt cut short: the notes whose text is gone are named, shown
     without their text, and their memo references stay as they were
  3. a full disk (a small tmpfs filled up): the notes show read-only, the
     message names the folder and says "No space left on device", a hide
     is refused saying so, and no file changes, Config.cfg least of all
  4. a read-only folder (the tmpfs mounted read-only): the same

What was stored is read back with xbtool and dbfread, never with the
program. Screenshots of each message go to OUT/screenshots/. Steps 3 and 4
mount a small tmpfs, which needs root; elsewhere they are skipped with a
message saying so (step 4 then uses a folder without write permission).
Exit status 77 means the X tools are missing and the test was skipped.
"""
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import scenario_main  # noqa: E402
from notes_files import NotesFolder, dbfread_rows, digest  # noqa: E402
from quillpad_app import Scenario as QuillpadScenario  # noqa: E402

NOTES = [("Groceries", "Milk, eggs, bread"), ("Dentist", "Tuesday at 9"), ("Long story", "x" * 3000)]


class Mount:
    """A small tmpfs of its own, mounted for one step and gone after it."""

    def __init__(self, path, size_kb):
        self.path = path
        os.makedirs(path, exist_ok=True)
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size_kb}k", "tmpfs", path], check=True)

    def read_only(self):
        subprocess.run(["mount", "-o", "remount,ro", self.path], check=True)

    def close(self):
        subprocess.run(["umount", self.path], check=False)


def can_mount():
    return os.geteuid() == 0 and shutil.which("mount") is not None


class Scenario(QuillpadScenario):
    def __init__(self, x, options, work):
        super().__init__(x, options, work)
        self.seed = self.make_seed()

    def start(self, home):
        return self.launch(home, "quillpad-mend")

    def make_seed(self):
        """A notes folder as a first start leaves it, with three notes
        written by xbtool: two short texts and a long one last in the memo
        file."""
        seed = os.path.join(self.work, "seed")
        os.makedirs(seed)
        app = self.start(seed)
        self.quit(app)
        folder = NotesFolder(seed, self.options.xbtool)
        # The first start's welcome note, thrown away: the three below are
        # the folder's notes.
        folder.xbtool_run("delete", folder.path("notes.dbf"), "1")
        for number, (caption, text) in enumerate(NOTES):
            folder.add_note(caption, text, left=60 + 260 * number, top=120)
        return seed

    def copy_seed(self, name, into=None):
        target = into or os.path.join(self.work, name)
        if into is None:
            shutil.copytree(self.seed, target)
        else:
            for entry in os.listdir(self.seed):
                source = os.path.join(self.seed, entry)
                if os.path.isfile(source):
                    shutil.copy2(source, os.path.join(target, entry))
        return target

    def message(self, app, shot, timeout=15):
        """Waits for the program's message box, saves a picture of it and
        closes it with its OK button's key."""
        box = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Quillpad$", timeout=timeout)
        area = self.x.geometry(box)
        self.x.screenshot(os.path.join(self.shots, shot), area, margin=8)
        self.x.activate(box)
        self.x.key("Return")
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Quillpad$", timeout=10)

    def check_notes(self, folder, texts=True):
        """The three notes as xbtool and dbfread read them."""
        store = NotesFolder(folder, self.options.xbtool)
        rows = {row["DESC"]: row for row in store.live_notes(memo=texts)}
        for caption, text in NOTES:
            assert caption in rows, f"{caption!r} is gone from notes.dbf: {sorted(rows)}"
            if texts:
                assert rows[caption].text == text, f"{caption!r} holds {rows[caption].text!r}"
        captions = sorted(r["DESC"] for r in dbfread_rows(store.path("notes.dbf")) if r["DESC"])
        assert set(c for c, _ in NOTES) <= set(captions), f"dbfread finds {captions}"
        return store

    # --- 1. a damaged index ----------------------------------------------------

    def damaged_index(self):
        self.step("1. a start with a damaged notes.mdx")
        home = self.copy_seed("damaged-index")
        with open(os.path.join(home, "notes.mdx"), "r+b") as f:
            f.seek(0)
            f.write(b"\xff" * 48)  # the file header: version, name, block sizes
        app = self.start(home)
        self.message(app, "message-index-rebuilt.png")
        log = app.log()
        assert "notes.mdx" in log and "was damaged" in log and "built again" in log, log[-2000:]
        app.wait_for_note_count(3)
        self.quit(app)
        store = self.check_notes(home)
        ok, report = store.check("notes.dbf")
        assert ok, f"xbtool check notes.dbf after the rebuild:\n{report}"

    # --- 2. a memo file cut short ------------------------------------------------

    def cut_short_memo(self):
        self.step("2. a start with notes.dbt cut short")
        home = self.copy_seed("cut-memo")
        store = NotesFolder(home, self.options.xbtool)
        lost = next(r for r in store.live_notes() if r["DESC"] == "Long story")
        block = store.peek("notes.dbf", "MEMO", lost.number)
        memo = os.path.join(home, "notes.dbt")
        # Cut inside the long text: the memo's header survives, its end not.
        os.truncate(memo, int(block) * 512 + 700)
        app = self.start(home)
        self.message(app, "message-unreadable-text.png")
        log = app.log()
        assert "cannot be read" in log and '"Long story"' in log, log[-2000:]
        app.wait_for_note_count(3)
        self.quit(app)
        # The reference is kept for a repair, never replaced by an empty text.
        assert store.peek("notes.dbf", "MEMO", lost.number) == block, \
            f"the unreadable note's memo block changed from {block}"
        rows = {r["DESC"]: r for r in store.live_notes(memo=False)}
        assert set(rows) == {c for c, _ in NOTES}, sorted(rows)
        for caption, text in NOTES[:2]:
            assert store.memo_text("notes.dbf", rows[caption].number) == text, caption

    # --- 3 and 4. a folder that cannot be written ---------------------------------

    def unwritable(self, name, harm, shot):
        home = os.path.join(self.work, name)
        os.makedirs(home)
        mount = Mount(home, 512) if can_mount() else None
        try:
            self.copy_seed(name, into=home)
            # A Config.cfg a full disk must not empty.
            with open(os.path.join(home, "Config.cfg"), "ab") as f:
                f.write(b"\r\n[Configuration]\r\nBackupFiles=1\r\nEnableSounds=0\r\n")
            harm(home, mount)
            before = digest(home)
            app = self.start(home)
            self.message(app, shot)
            log = app.log()
            assert "cannot be written" in log, log[-2000:]
            windows = app.wait_for_note_count(3)
            self.step("   a hide is refused, saying why")
            self.x.activate(windows[0])
            self.x.key("ctrl+h")
            self.message(app, shot.replace(".png", "-refused.png"))
            assert len(app.note_windows()) == 3, "a refused hide must leave the note open"
            self.quit(app)
            after = digest(home)
            assert after == before, f"files changed in a folder that cannot be written: " \
                                    f"{sorted(set(after.items()) ^ set(before.items()))}"
            self.check_notes(home)
            return log
        finally:
            if mount:
                mount.close()

    def full_disk(self):
        if not can_mount():
            self.step("3. SKIPPED: a full disk needs root to mount a small tmpfs")
            return
        self.step("3. a start on a full disk")

        def fill(home, mount):
            fd = os.open(os.path.join(home, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
            try:
                while True:
                    os.write(fd, b"\0" * 4096)
            except OSError:
                pass
            finally:
                os.close(fd)
        log = self.unwritable("full-disk", fill, "message-full-disk.png")
        assert "No space left on device" in log, log[-2000:]

    def read_only(self):
        self.step("4. a start on a read-only folder")

        def protect(home, mount):
            if mount:
                mount.read_only()
            else:
                for entry in os.listdir(home):
                    os.chmod(os.path.join(home, entry), 0o444)
                os.chmod(home, 0o555)
        if not can_mount() and os.geteuid() == 0:
            self.step("4. SKIPPED: root writes past file permissions, and mounting needs mount")
            return
        log = self.unwritable("read-only", protect, "message-read-only.png")
        assert "Read-only file system" in log or "Permission denied" in log, log[-2000:]


def steps(x, options, work):
    scenario = Scenario(x, options, work)
    scenario.damaged_index()
    scenario.cut_short_memo()
    scenario.full_disk()
    scenario.read_only()


if __name__ == "__main__":
    scenario_main.main(__doc__, "mending", steps)
