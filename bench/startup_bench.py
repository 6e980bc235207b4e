#!/usr/bin/env python3
"""Start-up of Quillpad with many notes beside the bare-Qt floor and xpad.

Every program runs in the same rounds on the same private X server, once
under openbox with a tint2 panel and once with no window manager at all:

  floor      bench/qt_floor: N frameless windows, each a text edit holding a
             line of rich text, made and then shown together; the most any
             Qt program can do here, and the reference of the ratios
  shape      bench/qt_floor N note: the same windows in the shape of the
             program's notes (a raised panel in the note's colour, a caption
             row of three flat tool buttons with a glyph and a label, the
             text edit), Qt's own widgets and nothing of the program: the
             least Qt charges for a window of that shape
  quillpad   the program, on a fresh copy of a prepared program folder
  baseline   another build of the program (--baseline), for before/after
  xpad       xpad 5.8 on N prepared pads, where it is installed

The clock starts when the process is forked. A watcher on the root window's
map events (bench/window_maps.py) gives the time until the first and until
the last of the N note windows is mapped (under openbox: placed in its frame
by the window manager). Then the process's CPU time (user + system) and,
once it has gone idle (under 15 ms of CPU in 300 ms: laid out and painted),
its CPU time (from /proc in 10 ms ticks, and to the nanosecond from its
CPU-time clock) and resident memory. The program's own start-up report adds
when it showed its notes (`notes`) and when the search's index was ready.

Each round runs the programs in a rotated order and records the load
average; the figures are medians of the rounds, and the ratios to the floor
are medians of each round's ratio (a noisy machine moves both sides of a
round together).

Cases:
  1 of 1          a table holding one note, showing
  1 of 10000      10,000 notes, one of them showing: what the table's size
                  costs, so that CPU per shown note can be taken without it
  200 of 10000    10,000 notes, 200 of them showing
  1000 of 10000   10,000 notes, 1,000 of them showing

Each run gets a home and an XDG_RUNTIME_DIR of its own, so no copy of a
program started elsewhere answers for it. The prepared folders are kept in
the work folder.

    ninja -C build startup_bench           # or run this script directly:
    bench/startup_bench.py --quillpad build/app/quillpad --floor build/bench/qt_floor \\
        --tables build/bench/startup_tables --work build/bench/startup \\
        [--baseline OTHER/quillpad] [--runs 3] [--cases 200,1000] [--desktops openbox,bare]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
sys.path.insert(0, HERE)

import xsession  # noqa: E402
from window_maps import MapWatcher  # noqa: E402

CASES = {"1": ("1 of 1", 1, 1), "1of10000": ("1 of 10000", 10000, 1), "200": ("200 of 10000", 10000, 200), "1000": ("1000 of 10000", 10000, 1000)}
DESKTOPS = {"openbox": ("openbox + tint2", True), "bare": ("no window manager", False)}
COLUMNS = ["first", "all", "cpu all", "idle", "cpu idle", "cpu clock", "rss", "notes"]
RATIO_COLUMNS = ["first", "all", "cpu idle", "rss"]


def read_report(path):
    figures = {}
    try:
        with open(path) as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2 and parts[0] in ("tray", "notes", "search"):
                    figures[parts[0]] = float(parts[-1])
    except FileNotFoundError:
        pass
    return figures


def cpu_ms(pid):
    """User plus system time the process has used so far, from /proc: in
    clock ticks (10 ms), each of the two cut to a whole tick."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def cpu_clock_ms(pid):
    """The same CPU time to the nanosecond: the process's CPU-time clock
    (clock_getcpuclockid(3)), which the kernel keeps for all its threads,
    those that have ended included. Its id is made as glibc makes it: the
    pid's complement shifted past the clock type, 2 for the scheduler's
    own count."""
    return time.clock_gettime_ns(((~pid) << 3) | 2) / 1e6


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmRSS:")) / 1024


class Program:
    """How to start and recognise one contender; `report`: a build of
    Quillpad, which writes its start-up report."""

    def __init__(self, name, title, argv, report=False):
        self.name, self.title, self.argv, self.report = name, title, argv, report


def private_env(x, run_dir):
    """A home and a runtime folder of the run's own."""
    home = os.path.join(run_dir, "home")
    runtime = os.path.join(run_dir, "runtime")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    return dict(x.env, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_CACHE_HOME=os.path.join(home, ".cache"))


def start_and_quit(x, options, folder):
    """One run of the program on `folder` that ends in order."""
    run_dir = os.path.join(options.work, "prepare")
    shutil.rmtree(run_dir, ignore_errors=True)
    env = private_env(x, run_dir)
    report = os.path.join(run_dir, "startup")
    env.update(QUILLPAD_HOME=folder, QUILLPAD_STARTUP_REPORT=report)
    process = x.spawn([options.quillpad], env=env, log_name="prepare")
    xsession.wait_until("quillpad to start", lambda: "notes" in read_report(report), timeout=300)
    subprocess.run([options.quillpad, "--quit"], env=env, timeout=60, capture_output=True)
    process.wait(timeout=300)


def make_quillpad_folder(x, options, total, showing):
    """A program folder with the program's own empty tables, then `total`
    notes appended by startup_tables, `showing` of them showing, then one
    run of the program, so the copies start as after an orderly stop."""
    folder = os.path.join(options.work, f"notes-{showing}-of-{total}")
    done_marker = os.path.join(folder, ".complete")
    if os.path.exists(done_marker):
        return folder
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    print(f"preparing {folder}: first start on an empty folder, then {total} notes", flush=True)
    start_and_quit(x, options, folder)
    subprocess.run([options.tables, folder, str(total), str(showing)], check=True, timeout=1800)
    start_and_quit(x, options, folder)
    open(done_marker, "w").close()
    return folder


def make_xpad_folder(options, showing):
    """xpad's settings folder with `showing` pads, each holding the line of
    text the program's notes hold, laid out as the program's notes are."""
    folder = os.path.join(options.work, f"xpad-{showing}")
    if os.path.isdir(folder):
        return folder
    pads = os.path.join(folder, "xpad")
    os.makedirs(pads)
    with open(os.path.join(pads, "default-style"), "w") as f:
        f.write("decorations 0\nheight 128\nwidth 137\nconfirm_destroy 1\ntray_enabled 1\n"
                "back rgb(255,238,153)\nuse_back 1\ntext rgb(0,0,0)\nuse_text 1\nfontname Sans 9\n"
                "toolbar 1\nauto_hide_toolbar 1\nscrollbar 1\nautostart_display_pads 2\n")
    for i in range(showing):
        with open(os.path.join(pads, f"info-{i:06d}"), "w") as f:
            f.write(f"width 137\nheight 128\nx {20 + (i % 20) * 40}\ny {20 + (i // 20 % 12) * 50}\n"
                    f"follow_font 1\nfollow_color 1\nsticky 0\nhidden 0\ncontent content-{i:06d}\n")
        with open(os.path.join(pads, f"content-{i:06d}"), "w") as f:
            f.write(f"Note {i + 1}: call the garage about the brakes, buy milk, eggs and bread, "
                    "and book the dentist for next week.\n")
    return folder


def one_run(x, watcher, program, source, count, run_dir):
    shutil.rmtree(run_dir, ignore_errors=True)
    env = private_env(x, run_dir)
    report = os.path.join(run_dir, "startup")
    if program.report:
        home = os.path.join(run_dir, "notes")
        shutil.copytree(source, home)
        env.update(QUILLPAD_HOME=home, QUILLPAD_STARTUP_REPORT=report)
    elif program.name == "xpad":
        shutil.copytree(source, env["XDG_CONFIG_HOME"])
    watcher.drain()
    started = time.monotonic()
    process = x.spawn(program.argv, env=env, log_name=program.name)

    def alive():
        if process.poll() is not None:
            raise RuntimeError(f"{program.name} exited with {process.returncode}")

    try:
        first, last = watcher.wait_for_maps(process.pid, program.title, count, started, 600, alive)
        figures = {"first": first * 1000, "all": last * 1000, "cpu all": cpu_ms(process.pid)}
        samples = [(time.monotonic(), figures["cpu all"])]
        while True:
            alive()
            time.sleep(0.1)
            samples.append((time.monotonic(), cpu_ms(process.pid)))
            recent = [c for t, c in samples if t >= samples[-1][0] - 0.3]
            if samples[-1][0] - samples[0][0] >= 0.3 and recent[-1] - recent[0] < 15:
                break
        figures["idle"] = (samples[-1][0] - started) * 1000
        figures["cpu idle"] = samples[-1][1]
        figures["cpu clock"] = cpu_clock_ms(process.pid)
        figures["rss"] = resident_mb(process.pid)
        if program.report:
            figures.update(read_report(report))
        return figures
    finally:
        # The copy of its folder is thrown away: no orderly shutdown needed.
        if process.poll() is None:
            process.send_signal(signal.SIGKILL)
        process.wait()
        wait_desktop_idle(x)
        watcher.drain()


def wait_desktop_idle(x, quiet_ms=10, timeout=600):
    """Waits until the X server, the window manager and the panel have let
    go of the last program's windows (each under `quiet_ms` of CPU in 300
    ms): with a thousand windows they need many seconds after the program
    ended, and the next run would pay for it."""
    pids = x.desktop_pids()
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        now = []
        for pid in pids:
            try:
                now.append(cpu_ms(pid))
            except FileNotFoundError:
                now.append(0)
        if last is not None and all(b - a < quiet_ms for a, b in zip(last, now)):
            return
        last = now
        time.sleep(0.3)


def median_ratio(runs, name, key):
    ratios = [r[name][key] / r["floor"][key] for r in runs
              if name in r and "floor" in r and key in r[name] and r["floor"].get(key)]
    return statistics.median(ratios) if ratios else float("nan")


def run_desktop(options, desktop_key, programs_for):
    title, with_wm = DESKTOPS[desktop_key]
    xwork = os.path.join(options.work, f"x-{desktop_key}")
    shutil.rmtree(xwork, ignore_errors=True)
    os.makedirs(xwork)
    tint2rc = os.path.join(HERE, "..", "tests", "e2e", "tint2rc")
    results = []
    with xsession.XSession(xwork, tint2rc=tint2rc, desktop=with_wm) as x, MapWatcher(x.display) as watcher:
        for case_key in options.cases:
            name, total, showing = CASES[case_key]
            programs = programs_for(x, total, showing)
            print(f"\n{title}, {name}: {options.runs} rounds of {', '.join(p.name for p, _ in programs)}",
                  flush=True)
            rounds = []
            for r in range(options.runs):
                wait_desktop_idle(x)
                load = os.getloadavg()[0]
                order = programs[r % len(programs):] + programs[:r % len(programs)]
                figures = {}
                for program, source in order:
                    figures[program.name] = one_run(x, watcher, program, source, showing,
                                                    os.path.join(options.work, "run"))
                rounds.append(figures)
                print(f"  round {r + 1} (load {load:.2f}): " + "; ".join(
                    f"{n} first {f['first']:.0f} all {f['all']:.0f} cpu {f['cpu idle']:.0f} ({f['cpu clock']:.1f}) "
                    f"rss {f['rss']:.1f}"
                    for n, f in figures.items()), flush=True)
                rounds[-1]["load"] = load
            results.append((name, [p.name for p, _ in programs], rounds))
    return title, results


def print_summary(title, results):
    print(f"\n== {title}: medians (ms from fork; CPU in ms; memory in MB)")
    for name, programs, rounds in results:
        loads = ", ".join(f"{r['load']:.2f}" for r in rounds)
        print(f"{name} (load average per round: {loads})")
        print(f"  {'':<10}" + "".join(f"{c:>10}" for c in COLUMNS) +
              "".join(f"{'x ' + c:>12}" for c in RATIO_COLUMNS))
        for program in programs:
            values = [statistics.median(r[program][c] for r in rounds) if all(c in r[program] for r in rounds)
                      else float("nan") for c in COLUMNS]
            ratios = [median_ratio(rounds, program, c) for c in RATIO_COLUMNS]
            print(f"  {program:<10}" + "".join(f"{v:>10.0f}" if c != "rss" else f"{v:>10.1f}"
                                              for v, c in zip(values, COLUMNS)) +
                  "".join(f"{v:>12.2f}" for v in ratios))


def print_cpu_per_note(results):
    """CPU per shown note from the medians: (CPU at N of 10000 - CPU at 1
    of 1) / (N - 1), which also charges the shown notes with what the
    table's size costs, and (CPU at N of 10000 - CPU at 1 of 10000) / (N -
    1), in which that cancels. Each from /proc's figure (10 ms steps: 0.05
    ms a note at 200) and, in brackets, from the CPU-time clock."""
    medians = {}
    for name, programs, rounds in results:
        for program in programs:
            for key in ("cpu idle", "cpu clock"):
                medians[(name, program, key)] = statistics.median(r[program][key] for r in rounds)
    lines = []
    for name, programs, _ in results:
        _, total, showing = next(c for c in CASES.values() if c[0] == name)
        if total == 1 or showing <= 1:
            continue
        for program in programs:
            def per_note(start, key):
                return (medians[(name, program, key)] - medians[(start, program, key)]) / (showing - 1)
            parts = [f"from {start}: {per_note(start, 'cpu idle'):.2f} ({per_note(start, 'cpu clock'):.3f})"
                     for start in ("1 of 1", "1 of 10000") if (start, program, "cpu idle") in medians]
            if parts:
                lines.append(f"  {name}, {program:<10} " + "; ".join(parts))
    if lines:
        print("CPU per shown note in ms (medians, (CPU at N - CPU at one shown) / (N - 1); /proc's figure, "
              "in brackets the CPU-time clock's)")
        print("\n".join(lines))


def main():
    arguments = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--quillpad", required=True)
    arguments.add_argument("--baseline", help="another build of quillpad, run in the same rounds")
    arguments.add_argument("--floor", required=True, help="the qt_floor program")
    arguments.add_argument("--tables", required=True, help="the startup_tables program")
    arguments.add_argument("--work", required=True, help="folder for the tables and logs (kept)")
    arguments.add_argument("--runs", type=int, default=3, help="rounds per case and desktop")
    arguments.add_argument("--cases", default="1,1of10000,200,1000", help="of " + ", ".join(CASES))
    arguments.add_argument("--desktops", default="openbox,bare", help="of " + ", ".join(DESKTOPS))
    arguments.add_argument("--no-xpad", action="store_true")
    options = arguments.parse_args()
    options.work = os.path.abspath(options.work)
    options.cases = [c for c in options.cases.split(",") if c]
    desktops = [d for d in options.desktops.split(",") if d]
    if any(c not in CASES for c in options.cases) or any(d not in DESKTOPS for d in desktops):
        arguments.error("unknown case or desktop")
    missing = xsession.missing_tools()
    if missing:
        print("needs " + ", ".join(missing))
        return 2
    os.makedirs(options.work, exist_ok=True)
    xpad = None if options.no_xpad else shutil.which("xpad")
    if xpad is None and not options.no_xpad:
        print("xpad is not installed (scripts/install-bench-deps.sh): measured without it")

    def programs_for(x, total, showing):
        notes = make_quillpad_folder(x, options, total, showing)
        programs = [(Program("floor", r"^Floor note ", [options.floor, str(showing)]), None),
                    (Program("shape", r"^Floor note ", [options.floor, str(showing), "note"]), None),
                    (Program("quillpad", r"^Quillpad note:", [options.quillpad], report=True), notes)]
        if options.baseline:
            programs.append((Program("baseline", r"^Quillpad note:", [options.baseline], report=True), notes))
        if xpad:
            programs.append((Program("xpad", r"^Note \d+:", [xpad]), make_xpad_folder(options, showing)))
        return programs

    summaries = [run_desktop(options, d, programs_for) for d in desktops]
    for title, results in summaries:
        print_summary(title, results)
        print_cpu_per_note(results)
    return 0


if __name__ == "__main__":
    sys.exit(main())
