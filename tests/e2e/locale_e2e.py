#!/usr/bin/env python3
"""Quillpad in the language of the desktop, on a real X server.

The program starts with LANG and LC_ALL set to one locale (de_DE.UTF-8,
ru_RU.UTF-8, ...) and must show its windows in that language: the note's
title, its menu, the properties dialog (its reminder list with the dates
and weekdays of the locale), the Notes & Reminders manager, the
configuration dialog and the template dialog; the note's Help opens the
help page of that language at the note's section. The texts it must show are
read from the shipped translation file, not from the program, and each
must differ from its English source. Screenshots of each window go to
OUT/screenshots/ to be looked at: nothing cut off, every label fits.

A caption typed with xdotool in Cyrillic (the caption dialog, F2) must
then survive `--quit` and a restart: the window title carries it again,
and the note table, read with xbtool, keeps the text as typed in the memo
beside the nearest code-page text in DESC.

Exit status 77 means a tool or the locale is missing and the test was
skipped.
"""
import locale
import os
import re
import shutil
import sys
import time
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scenario_main  # noqa: E402
import xsession  # noqa: E402
from notes_files import NotesFolder  # noqa: E402
from quillpad_app import Quillpad, settle, text_area_point  # noqa: E402

SOURCE_ROOT = os.path.dirname(os.path.dirname(HERE))
CAPTION = "Список покупок: ёлка, чай"
NOTE_TEXT = "Milch, Brot und Käse"
# The frame the window manager draws around a dialog, kept in its picture.
FRAME = 26


class Translations:
    """The shipped translation of one language: (context, English) -> text."""

    def __init__(self, language):
        path = os.path.join(SOURCE_ROOT, "app", "translations", f"quillpad_{language}.ts")
        self.texts = {}
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if message.get("numerus") != "yes" and translation is not None:
                    self.texts[(name, message.findtext("source"))] = translation.text or ""

    def __call__(self, context, english):
        text = self.texts[(context, english)]
        assert text and text != english, f"{context} {english!r} is not translated: {text!r}"
        return text


def kept_caption(memo):
    """The caption kept as typed in the memo's \\qpdesc item, decoded from
    RTF's \\uN? escapes; None when the memo has no such item."""
    found = re.search(r"\\qpdesc ((?:[^\\{}]|\\[\\{}]|\\u-?\d+\??)*)\}", memo)
    if found is None:
        return None
    units = []
    for piece in re.finditer(r"\\u(-?\d+)\??|\\([\\{}])|(.)", found.group(1), re.S):
        if piece.group(1) is not None:
            units.append(int(piece.group(1)) % 0x10000)
        else:
            units.append(ord(piece.group(2) or piece.group(3)))
    return b"".join(u.to_bytes(2, "little") for u in units).decode("utf-16-le")


class Scenario:
    def __init__(self, x, options, language):
        self.x = x
        self.options = options
        self.tr = Translations(language)
        self.shots = os.path.join(options.out, "screenshots")
        os.makedirs(self.shots, exist_ok=True)
        self.prefix = f"locale-{language}"
        self.home = os.path.join(options.out, "home")
        shutil.rmtree(self.home, ignore_errors=True)
        os.makedirs(self.home)
        self.store = NotesFolder(self.home, options.xbtool)
        # A stand-in for xdg-open notes the page the help asks the desktop
        # to show.
        self.language = language
        self.opened = os.path.join(options.out, "opened.txt")
        opener = os.path.join(options.out, "bin")
        os.makedirs(opener, exist_ok=True)
        with open(os.path.join(opener, "xdg-open"), "w") as f:
            f.write(f'#!/bin/sh\necho "$1" >> "{self.opened}"\n')
        os.chmod(os.path.join(opener, "xdg-open"), 0o755)
        if os.path.exists(self.opened):
            os.remove(self.opened)
        self.env = {"LANG": options.locale, "LC_ALL": options.locale, "LANGUAGE": "",
                    "PATH": opener + os.pathsep + os.environ.get("PATH", "")}
        self.runs = 0
        self.app = None

    def start(self):
        self.runs += 1
        self.app = Quillpad(self.x, self.options.quillpad, self.home, f"quillpad-run{self.runs}", self.env)
        self.app.wait_until_started()
        return self.app

    def quit(self):
        assert self.app.command("--quit") == 0, self.app.last_command_output
        assert self.app.wait_for_exit() == 0, self.app.log()[-2000:]

    def window(self, title, timeout=15):
        wid = self.x.wait_for_window("--pid", str(self.app.pid), "--name", f"^{re.escape(title)}", timeout=timeout)
        self.x.activate(wid)
        return wid

    def shot(self, name, area, margin=FRAME):
        path = os.path.join(self.shots, f"{self.prefix}-{name}.png")
        self.x.screenshot(path, area, margin=margin)
        print(f"  screenshot {path}")

    def note_title(self, caption=""):
        return self.tr("qp::TFrmNote", "Quillpad note: %1").replace("%1", caption)

    def run(self):
        x, tr = self.x, self.tr
        app = self.start()

        print("a note from --new carries the translated title")
        # The notes shown at the start (a first start's welcome note).
        prefix = f"^{re.escape(self.note_title())}"
        known = x.search("--pid", str(app.pid), "--name", prefix)
        assert app.command("--new") == 0, app.last_command_output
        note = xsession.wait_until("the new note", lambda: [w for w in x.search("--pid", str(app.pid), "--name", prefix)
                                                          if w not in known])[0]
        x.activate(note)
        x.click(*text_area_point(settle(x, note)))
        xsession.wait_until("the note to take the keyboard focus", lambda: x.active_window() == note, timeout=5)
        x.type_text(NOTE_TEXT)

        print("a Cyrillic caption typed in the caption dialog (F2)")
        x.key("F2")
        caption_title = tr("qp::TFrmNoteCaption", "Note Caption")
        self.window(caption_title)
        x.type_text(CAPTION)
        x.key("Return")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{re.escape(caption_title)}$")
        xsession.wait_until("the title to carry the caption",
                            lambda: x.window_name(note) == self.note_title(CAPTION), timeout=5)

        print("the note's menu")
        g = settle(x, note)
        known = set(x.search("--pid", str(app.pid)))
        x.click(*text_area_point(g))
        xsession.wait_until("the note to take the keyboard focus", lambda: x.active_window() == note, timeout=5)
        x.key("ctrl+Tab", "space")  # out of the text to the Options button, which opens the menu
        menu = xsession.wait_until("the note's menu", lambda: app.popup_windows(known), timeout=5)
        area = settle(x, menu[0])
        both = xsession.Geometry(min(g.x, area.x), min(g.y, area.y),
                                 max(g.right, area.right) - min(g.x, area.x),
                                 max(g.bottom, area.bottom) - min(g.y, area.y))
        self.shot("note-menu", both, margin=8)
        x.key("Escape")
        xsession.wait_until("the menu to close", lambda: not app.popup_windows(known), timeout=5)

        print("the properties dialog (Ctrl+P)")
        x.click(*text_area_point(g))
        x.key("ctrl+p")
        props_title = tr("qp::TFrmNoteProps", "Note Properties")
        props = self.window(props_title)
        self.shot("properties-settings", settle(x, props))
        # The Reminder page, its alarm switched on and the list of reminder
        # types open: dates and weekdays in the locale's words.
        x.key("ctrl+Tab", "ctrl+Tab", "space", "Tab", "alt+Down")
        time.sleep(0.5)
        self.shot("properties-reminder", settle(x, props))
        x.key("Escape", "Escape")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{re.escape(props_title)}$")

        print("the Notes & Reminders manager (--manager)")
        assert app.command("--manager") == 0, app.last_command_output
        manager_title = tr("qp::TFrmMaintainNotes", "Notes & Reminders")
        manager = self.window(manager_title)
        time.sleep(0.3)
        self.shot("manager", settle(x, manager))
        x.key("Escape")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{re.escape(manager_title)}$")

        print("the configuration dialog from the note's menu")
        x.click(*text_area_point(g))
        xsession.wait_until("the note to take the keyboard focus", lambda: x.active_window() == note, timeout=5)
        x.key("ctrl+Tab", "space")
        xsession.wait_until("the note's menu", lambda: app.popup_windows(known), timeout=5)
        x.key("Up", "Return")  # "Configure...", the menu's last item
        config_title = tr("qp::TFrmConfig", "Configure Quillpad")
        config = self.window(config_title)
        self.shot("configuration-preferences", settle(x, config))
        x.key("ctrl+Tab")
        time.sleep(0.3)
        self.shot("configuration-reminders", settle(x, config))
        # The Templates page starts in the list; Tab reaches "Edit
        # Properties...", which edits the selected template.
        x.key("ctrl+Tab", "Tab", "space")
        template_title = tr("qp::TFrmTemplate", "Template Properties")
        template = self.window(template_title)
        self.shot("template", settle(x, template))
        x.key("Escape")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{re.escape(template_title)}$")
        self.window(config_title)
        x.key("ctrl+Tab")
        time.sleep(0.3)
        self.shot("configuration-notes-folder", settle(x, config))
        x.key("Escape")
        x.wait_for_no_window("--pid", str(app.pid), "--name", f"^{re.escape(config_title)}$")

        print("the note's Help opens the help page in the language, at the note's section")
        x.click(*text_area_point(g))
        xsession.wait_until("the note to take the keyboard focus", lambda: x.active_window() == note, timeout=5)
        x.key("ctrl+Tab", "space")
        xsession.wait_until("the note's menu", lambda: app.popup_windows(known), timeout=5)
        x.key("Up", "Up", "Return")  # "Help", just above "Configure..."
        page = xsession.wait_until("the help page to be opened",
                                   lambda: os.path.exists(self.opened) and open(self.opened).read().strip(),
                                   timeout=10)
        expected = f"/help/index.{self.language}.html#context-1000"
        assert page.startswith("file://") and page.endswith(expected), f"help opened {page!r}, not {expected}"

        print("--quit, then the stored caption read with xbtool")
        xsession.wait_until("the note to be stored", lambda: self.store.note_with_text(NOTE_TEXT), timeout=10)
        self.quit()
        row = self.store.note_with_text(NOTE_TEXT)
        assert row is not None, [r for r in self.store.live_notes()]
        assert kept_caption(row.fields["MEMO"]) == CAPTION, \
            f"the memo keeps {kept_caption(row.fields['MEMO'])!r}, not {CAPTION!r}"
        # Windows-1252 has no Cyrillic: one '?' a letter, as other programs read it.
        nearest = "".join(c if ord(c) < 128 else "?" for c in CAPTION)
        assert row["DESC"] == nearest, f"DESC holds {row['DESC']!r}, not the code-page text {nearest!r}"
        ok, report = self.store.check("notes.dbf")
        assert ok, report

        print("a restart shows the caption as typed")
        app = self.start()
        restarted = self.window(self.note_title(CAPTION))
        self.shot("note-after-restart", settle(x, restarted), margin=8)
        self.quit()


def locale_available(name):
    try:
        locale.setlocale(locale.LC_ALL, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_ALL, "C")


def language_of(locale_name):
    """The translation file's language for a locale: de_DE.UTF-8 -> de,
    pt_BR.UTF-8 -> pt_BR."""
    language = locale_name.split(".")[0]
    return language.split("_")[0] if language.split("_")[0] in ("de", "fr", "es", "ru") else language


def steps(x, options, work):
    Scenario(x, options, language_of(options.locale)).run()


if __name__ == "__main__":
    scenario_main.main(__doc__, "locale", steps,
                       add_arguments=lambda p: p.add_argument("--locale", required=True, help="e.g. de_DE.UTF-8"),
                       missing=lambda o: None if locale_available(o.locale) else f"the locale {o.locale}")
