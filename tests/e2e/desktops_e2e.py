#!/usr/bin/env python3
"""Quillpad on the desktops people have, end to end, on real X servers with
openbox and a tint2 panel along the bottom.

Scenario "dark-scale": a 1600 x 1000 screen under QT_SCALE_FACTOR=2 and a
dark KDE colour scheme (a kdeglobals file, which Qt's own KDE theme reads),
with no browser or mail program on the PATH:
  1. the first start's welcome note, wholly on the free area
  2. a typed note whose text reads on its background (contrast >= 4.5,
     measured in the screenshot), the manager in the dark scheme
  3. the manager opened and closed ten times without moving
  4. "Email Note..." with no mail program: the message offering to copy
  5. "Print..." to a PDF file, read back with pdftotext
  6. an alarm in each corner, its buttons in the work area; Return is Ok
  7. Hide All, the tray's Notes menu and Show All Notes
  8. a note stored at 675,385 reopens at that point of the screen

Scenario "two-screens": an Xvnc server whose frame buffer holds two
monitors side by side (RandR monitors, which Xvfb does not keep):
  1. the task bar preference switched off in the configuration dialog: the
     tray icon stays, the notes carry _NET_WM_STATE_SKIP_TASKBAR
  2. a note dragged onto the second screen, which is taken away before the
     next start: the note comes back on the first, wholly on its free area
  3. the second screen added and taken away while the program runs

Screenshots go to OUT/screenshots/ (docs/screenshots keeps copies); what
the program stored is read with xbtool. Exit status 77: tools missing.
"""
import configparser
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import scenario_main  # noqa: E402
import xsession  # noqa: E402
from quillpad_app import Geometry, caption_point, settle  # noqa: E402
from quillpad_e2e import Scenario  # noqa: E402

TEST_MINUTE_MS = "1000"
TYPED = "Readable on a dark desktop"

# Breeze Dark's colours, as a KDE session writes them.
KDE_DARK = """[General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
ForegroundNormal=239,240,241
ForegroundLink=41,128,185
ForegroundVisited=127,140,141
ForegroundInactive=161,169,177

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
"""

CORNERS = ["top-left", "top-right", "bottom-left", "bottom-right"]


# --- colours in a screenshot ---------------------------------------------------

def histogram(path):
    """(count, (r, g, b)) for every colour of a PNG, most frequent first, as
    ImageMagick counts them."""
    out = subprocess.run(["convert", path, "-format", "%c", "histogram:info:-"], capture_output=True,
                         text=True, check=True).stdout
    found = []
    for line in out.splitlines():
        count, _, rest = line.strip().partition(":")
        rgb = rest.strip().split(")")[0].lstrip("(").split(",")[:3]
        found.append((int(count), tuple(int(float(v)) for v in rgb)))
    return sorted(found, reverse=True)


def luminance(rgb):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def text_contrast(path, min_pixels=12):
    """The contrast of the text in a picture of text on a plain background:
    the background is the commonest colour, the text the colour, among those
    covering at least min_pixels, that stands out most from it (the cores of
    the glyphs, not their smoothed edges)."""
    colours = histogram(path)
    background = colours[0][1]
    ink = max((c for n, c in colours if n >= min_pixels), key=lambda c: contrast(c, background))
    return contrast(ink, background), background, ink


class Desktops(Scenario):
    def __init__(self, x, options, home, extra_env, scale=1):
        super().__init__(x, options, home)
        self.extra_env = extra_env
        self.scale = scale

    def start(self, extra_env=None):
        return super().start(dict(self.extra_env, **(extra_env or {})))

    def px(self, logical):
        return logical * self.scale

    def work_area_of(self, g):
        """The free part of the monitor that holds g's centre."""
        area = self.x.work_area()
        if self.x.server == "Xvnc":
            for _, w, h, mx, my in self.x.monitors():
                if mx <= g.x + g.width // 2 < mx + w:
                    right = min(area.right, mx + w)
                    left = max(area.x, mx)
                    return Geometry(left, max(area.y, my), right - left, min(area.bottom, my + h) - max(area.y, my))
        return area

    def assert_inside(self, g, what, margin=0):
        area = self.work_area_of(g)
        inside = (g.x - margin >= area.x and g.y - margin >= area.y and g.right + margin <= area.right
                  and g.bottom + margin <= area.bottom)
        assert inside, f"{what} at {g} is not wholly inside the free area {area}"

    def options_menu_item(self, note, downs):
        """Opens the note's menu with a right click on its caption strip and
        chooses the item `downs` places down."""
        g = settle(self.x, note)
        known = set(self.x.search("--pid", str(self.app.pid)))
        self.x.click(g.x + g.width // 2, g.y + self.px(8), button=3)
        xsession.wait_until("the note's menu", lambda: self.app.popup_windows(known), timeout=5)
        self.x.key(*(["Down"] * downs), "Return")

    def tray_menu(self, *keys, shot=None):
        tray = self.x.geometry(self.app.tray_icon(self.panel))
        known = set(self.x.search("--pid", str(self.app.pid)))
        self.x.click(tray.x + tray.width // 2, tray.y + tray.height // 2, button=3)
        menus = xsession.wait_until("the tray menu", lambda: self.app.popup_windows(known), timeout=5)
        for key in keys:
            self.x.key(key)
            time.sleep(0.15)
        if shot:
            time.sleep(0.4)
            menus = [settle(self.x, w) for w in self.app.popup_windows(known)]
            left = min([m.x for m in menus] + [tray.x])
            top = min(m.y for m in menus)
            right = max([m.right for m in menus] + [tray.right])
            self.x.screenshot(os.path.join(self.shots, shot),
                              Geometry(left, top, right - left, self.panel.bottom - top), margin=8)
            self.x.key("Return")
        return menus

    def message_window(self, title):
        """A window of the program titled `title` that is not the tray's own,
        once the window manager has framed it."""
        def found():
            for wid in self.x.search("--pid", str(self.app.pid), "--name", f"^{title}$"):
                if self.x.geometry(wid).width > 100 and self.x.is_framed(wid):
                    return wid
            return None
        return xsession.wait_until(f"the window {title!r}", found, timeout=10)

    def write_config(self, section, key, value):
        path = self.store.path("Config.cfg")
        config = configparser.ConfigParser(interpolation=None)
        config.optionxform = str
        config.read(path)
        if not config.has_section(section):
            config.add_section(section)
        config.set(section, key, str(value))
        with open(path, "w") as f:
            config.write(f, space_around_delimiters=False)

    # --- dark scheme and a scale factor of 2 ----------------------------------------------

    def dark_scale(self):
        self.step("first start under QT_SCALE_FACTOR=2 and a dark colour scheme: the welcome note")
        app = self.start({"QUILLPAD_TEST_MINUTE_MS": TEST_MINUTE_MS})
        welcome = app.wait_for_note_count(1)[0]
        assert "Welcome" in self.x.window_name(welcome), self.x.window_name(welcome)
        self.assert_inside(settle(self.x, welcome), "the welcome note")

        self.step("a typed note reads on its colour: contrast measured in the screenshot")
        app.command("--new")
        note = app.wait_for_new_note([welcome])
        self.type_into(note, TYPED)
        self.wait_stored(TYPED)
        g = settle(self.x, note)
        self.assert_inside(g, "the new note")
        # The text area, below the caption strip, clear of the frame.
        text = Geometry(g.x + self.px(4), g.y + self.px(20), g.width - self.px(12), g.height - self.px(26))
        path = self.x.screenshot(os.path.join(self.shots, "dark-note-text.png"), text)
        ratio, background, ink = text_contrast(path)
        assert ratio >= 4.5, f"the note's text {ink} on {background} has a contrast of {ratio:.2f}, below 4.5"
        self.step(f"  contrast {ratio:.1f} ({ink} on {background})")

        self.step("the manager follows the dark scheme, and opening it ten times never moves it")
        places = []
        for round_ in range(10):
            app.command("--manager")
            window = self.message_window("Notes & Reminders")
            place = settle(self.x, window)
            places.append(place)
            self.assert_inside(place, "the manager", margin=1)
            if round_ == 0:
                shot = self.x.screenshot(os.path.join(self.shots, "dark-manager.png"), place)
                face = histogram(shot)[0][1]
                assert luminance(face) < 0.1, f"the manager should be dark under a dark scheme, its face is {face}"
                # The typed note in front, beside the dark manager.
                self.x.run(["xdotool", "windowraise", str(note)])
                time.sleep(0.3)
                self.x.screenshot(os.path.join(self.shots, "dark-scheme.png"))
            self.x.activate(window)
            self.x.key("Escape")
            self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Notes & Reminders$", timeout=5)
        assert all(repr(p) == repr(places[1]) for p in places[1:]), f"the manager moved: {places}"
        assert repr(places[0]) == repr(places[1]), f"the manager moved on its first reopening: {places[:2]}"

        self.step("Email Note... without a mail program says so and offers to copy")
        self.options_menu_item(note, 6)
        message = self.message_window("Quillpad")
        self.x.screenshot(os.path.join(self.shots, "no-mail-program.png"), settle(self.x, message), margin=20)
        self.x.activate(message)
        self.x.key("Return")  # Copy Text
        xsession.wait_until("the message to close", lambda: not self.x.is_viewable(message))

        self.step("Print... to a PDF file, read back with pdftotext")
        pdf = os.path.join(self.x.workdir, "printed note.pdf")
        self.options_menu_item(note, 7)
        dialog = self.message_window("Print")
        self.x.activate(dialog)
        self.x.screenshot(os.path.join(self.shots, "print-dialog.png"), settle(self.x, dialog), margin=20)
        self.x.key("alt+f")
        self.x.key("ctrl+a")
        self.x.type_text(pdf)
        self.x.key("Return")
        xsession.wait_until("the PDF to be written", lambda: os.path.exists(pdf) and os.path.getsize(pdf) > 0)
        time.sleep(0.5)
        printed = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, text=True, check=True).stdout
        assert TYPED in " ".join(printed.split()), f"the PDF does not hold the note's text: {printed!r}"

        self.step("an alarm in each corner, its buttons inside the work area")
        for position, corner in enumerate(CORNERS):
            self.write_config("Reminder", "ReminderPosition", position)
            ringing = self.new_stored_note(app, f"Alarm in the {corner} corner")
            self.properties_dialog(app, ringing, 2, ["space"])
            alarm = self.x.wait_for_window("--pid", str(app.pid), "--name", "^Note Alarm$", timeout=15)
            g = settle(self.x, alarm)
            area = self.work_area_of(g)
            self.assert_inside(g, f"the {corner} alarm")
            # The client area lies within its frame's width of the corner.
            near = self.px(2) + 30
            left, top = "left" in corner, "top" in corner
            assert (g.x - area.x <= near) if left else (area.right - g.right <= near), f"{corner}: {g} in {area}"
            assert (g.y - area.y <= near) if top else (area.bottom - g.bottom <= near), f"{corner}: {g} in {area}"
            self.x.screenshot(os.path.join(self.shots, f"alarm-{corner}.png"), g, margin=30)
            self.x.activate(alarm)
            self.x.key("Return")  # Ok
            self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Note Alarm$", timeout=5)

        self.step("Hide All, then the tray's Notes menu brings one note back, Show All the rest")
        status = app.command("--hide-all")
        assert status == 0, app.last_command_output
        app.wait_for_note_count(0)
        # New Note, Notes; into the submenu, at its first note: the welcome note.
        self.tray_menu("Down", "Down", "Right", shot="tray-notes-menu.png")
        back = app.wait_for_note_count(1)[0]
        assert "Welcome" in self.x.window_name(back), self.x.window_name(back)
        # New Note, Notes, Notes & Reminders..., Hide All Notes, Show All Notes
        self.tray_menu("Down", "Down", "Down", "Down", "Down", "Return")
        live = len(self.store.live_notes())
        app.wait_for_note_count(live)
        assert all(r["SHOWING"] == "Y" for r in self.store.live_notes()) or \
            xsession.wait_until("every note stored as showing",
                                lambda: all(r["SHOWING"] == "Y" for r in self.store.live_notes()))
        self.x.screenshot(os.path.join(self.shots, "show-all-notes.png"))
        self.quit()

        self.step("a note stored at 675,385 reopens at that point of the screen under scale 2")
        row = self.store.note_with_text(TYPED)
        subprocess.run([self.options.xbtool, "replace", self.store.path("notes.dbf"), str(row.number),
                        "LEFT=675", "TOP=385", "WIDTH=250", "HEIGHT=200"], check=True, capture_output=True)
        app = self.start()
        note = next(w for w in app.wait_for_note_count(len(self.store.live_notes()))
                    if TYPED in self.x.window_name(w))
        g = settle(self.x, note)
        # Logical pixels are two of the screen's: 675 is reached within one.
        assert abs(g.x - 675) <= 1 and abs(g.y - 385) <= 1 and (g.width, g.height) == (250, 200), \
            f"the note stored at 675,385 250x200 shows at {g}"
        self.quit()
        row = self.store.note_with_text(TYPED)
        assert (row["LEFT"], row["TOP"]) == ("675", "385"), f"the stored place crept: {row.fields}"

    # --- two screens, the second taken away ------------------------------------------------

    def two_screens(self):
        self.step("two screens; the task bar preference switched off in Configure Quillpad")
        app = self.start()
        welcome = app.wait_for_note_count(1)[0]
        moved_text = "Left on the second screen"
        note = self.new_stored_note(app, moved_text)
        self.tray_menu("Up", "Up", "Return")  # Configure... (above Shutdown Quillpad)
        dialog = self.message_window("Configure Quillpad")
        self.x.activate(dialog)
        # The first Tab reaches the first check box; the eighth is the task
        # bar's (the daily backups' count and the checklist's check box stand
        # before it).
        self.x.key(*(["Tab"] * 8), "space", "Return")
        self.x.wait_for_no_window("--pid", str(app.pid), "--name", "^Configure Quillpad$", timeout=5)
        # Config.cfg may be written just after the dialog has gone.
        xsession.wait_until("the task bar preference to be stored as off", lambda: self.store.config().get(
            "Configuration", "EnableTaskbarIcon", fallback=None) == "0", timeout=5)

        def skipping(wid):
            state = self.x.run(["xprop", "-id", str(wid), "_NET_WM_STATE"], check=False)
            return "_NET_WM_STATE_SKIP_TASKBAR" in state and "_NET_WM_STATE_SKIP_PAGER" in state
        for wid in (welcome, note):
            xsession.wait_until("the note to leave the task bar", lambda: skipping(wid), timeout=5)
        tray = app.tray_icon(self.panel, timeout=5)
        assert self.x.is_viewable(tray), "the tray icon went away with the task bar preference"
        self.x.screenshot(os.path.join(self.shots, "taskbar-off.png"), Geometry(0, 0, 1024, 768))

        self.step("a note dragged onto the second screen")
        g = settle(self.x, note)
        start = caption_point(g, 40)
        # Its left edge 300 pixels into the second screen.
        self.x.drag(start, (start[0] + 1324 - g.x, start[1]))
        on_second = settle(self.x, note)
        assert on_second.x >= 1024, f"the note should be on the second screen: {on_second}"
        self.assert_inside(on_second, "the dragged note")
        self.x.screenshot(os.path.join(self.shots, "two-screens.png"))
        self.quit()

        self.step("the second screen taken away: the note comes back on the first")
        self.x.set_monitors([("L", 1024, 768, 0, 0)])
        app = self.start()
        windows = app.wait_for_note_count(2)
        back = next(w for w in windows if moved_text in self.x.window_name(w))
        g = settle(self.x, back)
        assert g.right <= 1024, f"the note should be back on the first screen: {g}"
        self.assert_inside(g, "the note whose screen is gone")
        for wid in windows:
            assert skipping(wid), "the task bar preference was not kept"
        self.panel = self.x.geometry(self.x.wait_for_window("--classname", "tint2"))
        app.tray_icon(self.panel)
        self.x.screenshot(os.path.join(self.shots, "second-screen-gone.png"), Geometry(0, 0, 1024, 768))

        self.step("the second screen added and taken away while the program runs")
        self.x.set_monitors([("L", 1024, 768, 0, 0), ("R", 1024, 768, 1024, 0)])
        time.sleep(1.0)
        start = caption_point(g, 40)
        self.x.drag(start, (start[0] + 1324 - g.x, start[1]))
        assert settle(self.x, back).x >= 1024, "the note did not go onto the added screen"
        self.x.set_monitors([("L", 1024, 768, 0, 0)])
        xsession.wait_until("the note to come back onto the remaining screen",
                            lambda: self.x.geometry(back).right <= 1024, timeout=10)
        self.assert_inside(settle(self.x, back), "the note after its screen went")
        self.x.screenshot(os.path.join(self.shots, "screen-removed-while-running.png"), Geometry(0, 0, 1024, 768))
        self.quit()
        for table in ("notes.dbf", "Trash.dbf", "defaults.dbf"):
            ok, report = self.store.check(table)
            assert ok, f"xbtool check {table}:\n{report}"


SCENARIOS = {
    # width, height, server, monitors, scale
    "dark-scale": (1600, 1000, "Xvfb", None, 2),
    "two-screens": (2048, 768, "Xvnc", [("L", 1024, 768, 0, 0), ("R", 1024, 768, 1024, 0)], 1),
}


def add_arguments(arguments):
    arguments.add_argument("--scenario", required=True, choices=sorted(SCENARIOS))


def tools(options):
    server = SCENARIOS[options.scenario][2]
    return ["pdftotext", "convert"] + (list(xsession.SCREENS_TOOLS) if server == "Xvnc" else [])


def session(work, options):
    width, height, server, monitors, _ = SCENARIOS[options.scenario]
    return xsession.XSession(work, width=width, height=height, tint2rc=os.path.join(HERE, "tint2rc"),
                             server=server, monitors=monitors)


def steps(x, options, work):
    home = os.path.join(work, "home")
    # The user's own home, and a PATH with no browser or mail program.
    user_home = os.path.join(work, "user")
    empty_path = os.path.join(work, "no-programs")
    for folder in (home, user_home, empty_path):
        os.makedirs(folder)
    env = {"HOME": user_home, "PATH": empty_path}
    if options.scenario == "dark-scale":
        with open(os.path.join(x.env["XDG_CONFIG_HOME"], "kdeglobals"), "w") as f:
            f.write(KDE_DARK)
        env.update(QT_SCALE_FACTOR="2", XDG_CURRENT_DESKTOP="KDE", KDE_SESSION_VERSION="5")
    scenario = Desktops(x, options, home, env, SCENARIOS[options.scenario][4])
    getattr(scenario, options.scenario.replace("-", "_"))()
    scenario.step("done")


if __name__ == "__main__":
    scenario_main.main(__doc__, lambda options: options.scenario, steps, add_arguments=add_arguments,
                       session=session, tools=tools)
