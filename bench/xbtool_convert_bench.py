"""xbtool import and export on a notes-shaped table, beside Debian's dBASE
converters in the same run.

usage: xbtool_convert_bench.py XBTOOL [--records N] [--dir DIR] [--rounds R] [--before XBTOOL] [--floor]

Makes a CSV of N rows shaped like the notes table (~300-byte records, a
~200-byte memo each), imports it into a new dBASE III table (.dbt memo
file, the layout every peer reads) with one tag (timed), then times in R
rounds, every reader once per round in turn with the page cache warm, and
prints each one's median with the load average beside it:
  raw read        the table and memo files read in 1 MB blocks
  xbtool export   --format csv to a file (memo text included)
  export to /dev/null   the same with no output written (the formatting alone)
  write floor     cat of a copy of that CSV into the same output file: what
                  writing the output costs on its own (--floor)
  dbview          dbview -d , -t -b TABLE > file  (memo block numbers only)
  pgdbf           pgdbf -m MEMO TABLE > file       (COPY text with the memos)
  dbfread         python3 dbfread, each record as a dict (memos included), once
Peers that are not installed (scripts/install-bench-deps.sh) are skipped.
--before times another build of xbtool beside the first in the same rounds
(its import into a table of its own, its export of the same table). Every
round's figures and load average are printed after the medians.
"""
import argparse
import os
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(command, out_path=None, env=None):
    """Seconds on the clock, of user CPU and of system CPU for one run."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    with open(out_path or os.devnull, "wb") as out:
        subprocess.run(command, stdout=out, stderr=subprocess.DEVNULL, check=True, env=env)
    seconds = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    return seconds, after.ru_utime - before.ru_utime, after.ru_stime - before.ru_stime


def raw_read(paths):
    before = os.times()
    start = time.perf_counter()
    for path in paths:
        with open(path, "rb", buffering=0) as f:
            while f.read(1 << 20):
                pass
    after = os.times()
    return time.perf_counter() - start, after.user - before.user, after.system - before.system


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("xbtool")
    parser.add_argument("--records", type=int, default=1_000_000)
    parser.add_argument("--dir", default=None)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--before", help="another xbtool build, timed beside the first")
    parser.add_argument("--floor", action="store_true",
                        help="also time the export to /dev/null and the write of its output alone")
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="xbtool-bench-", dir=args.dir)
    env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder)
    try:
        rng = random.Random(1)
        csv_path = os.path.join(folder, "notes.csv")
        words = ["milk", "call", "garage", "tyres", "report", "Friday", "meeting", "budget", "zoé", "naïve"]
        with open(csv_path, "w", encoding="utf-8") as f:
            f.write("NOTEBOARD,CAPTION,NUMBER,KIND,STATE,SHOWN,CREATED,DONE,TEXT\n")
            for n in range(args.records):
                text = " ".join(rng.choice(words) for _ in range(30))[:200]
                f.write(f"board{n % 50},Note {n} {rng.choice(words)},{n},{rng.choice('ABC')},{rng.choice('XYZ')},"
                        f"{rng.choice('TF')},2024-{1 + n % 12:02d}-{1 + n % 28:02d},{rng.choice(['true', 'false'])},"
                        f"\"{text}\"\n")
        def make_table(xbtool, name, label):
            table = os.path.join(folder, name + ".dbf")
            # dBASE III with a .dbt memo file: the layout every peer reads
            # (dbview reads no dBASE IV table, pgdbf no dBASE IV memo).
            subprocess.run([xbtool, "create", "--version", "0x83", table, "NOTEBOARD,C,50", "CAPTION,C,120",
                            "NUMBER,N,10", "KIND,C,1", "STATE,C,1", "SHOWN,C,1", "CREATED,D", "DONE,L", "TEXT,M",
                            "EXTRA,C,98"], check=True, env=env)
            subprocess.run([xbtool, "index", table, "BOARD,F,F,UPPER(NOTEBOARD)"], check=True, env=env,
                           stdout=subprocess.DEVNULL)
            load = os.getloadavg()[0]
            seconds, user, system = timed([xbtool, "import", csv_path, table], env=env)
            cpu = user + system
            print(f"import{label} {args.records} rows, one tag: {seconds:.2f} s, {args.records / seconds:,.0f} rows/s"
                  f" ({cpu:.2f} s of CPU; load average {load:.2f})")
            return table

        if args.before:  # its import timed on a table of its own, removed to keep the disk free
            make_table(args.before, "before", " (before)")
            for extension in (".dbf", ".dbt", ".mdx"):
                os.remove(os.path.join(folder, "before" + extension))
        table = make_table(args.xbtool, "notes", "")
        check = subprocess.run([args.xbtool, "check", table], capture_output=True, text=True, env=env)
        print(f"check after import: {check.stdout.strip()}")
        memo = os.path.join(folder, "notes.dbt")
        sizes = os.path.getsize(table) + os.path.getsize(memo)
        print(f"table {os.path.getsize(table):,} bytes, memo {os.path.getsize(memo):,} bytes")

        # Rounds: every reader once per round, in turn, so that a change of
        # the machine's load falls on all of them alike; the median round.
        out = os.path.join(folder, "out")
        readers = [("raw read (1 MB blocks)", lambda: raw_read([table, memo]))]
        readers.append(("xbtool export --format csv",
                        lambda: timed([args.xbtool, "export", table, "--format", "csv", "--output", out], env=env)))
        if args.before:
            readers.append(("xbtool export (before)",
                            lambda: timed([args.before, "export", table, "--format", "csv", "--output", out], env=env)))
        if args.floor:
            # The output written alone: the export's CSV copied by cat into
            # the same file every reader writes (emptying it first, as each
            # reader's open does).
            csv_copy = os.path.join(folder, "export.csv")
            subprocess.run([args.xbtool, "export", table, "--format", "csv", "--output", csv_copy], check=True, env=env)
            readers.append(("xbtool export to /dev/null",
                            lambda: timed([args.xbtool, "export", table, "--format", "csv", "--output", os.devnull],
                                          env=env)))
            readers.append(("write floor: cat CSV > file", lambda: timed(["cat", csv_copy], out)))
        if shutil.which("dbview"):
            readers.append(("dbview -d , -t -b (memo block numbers)",
                            lambda: timed(["dbview", "-d", ",", "-t", "-b", table], out)))
        if shutil.which("pgdbf"):
            readers.append(("pgdbf -m (SQL COPY text)", lambda: timed(["pgdbf", "-m", memo, table], out)))
        times = {name: [] for name, _ in readers}
        cpus = {name: [] for name, _ in readers}
        users = {name: [] for name, _ in readers}
        systems = {name: [] for name, _ in readers}
        loads = {name: [] for name, _ in readers}
        raw_read([table, memo])
        for _ in range(args.rounds):
            for name, run in readers:
                seconds, user, system = run()
                times[name].append(seconds)
                cpus[name].append(user + system)
                users[name].append(user)
                systems[name].append(system)
                loads[name].append(os.getloadavg()[0])
        rows = [(name, statistics.median(times[name]), statistics.median(cpus[name]), statistics.median(loads[name]),
                 statistics.median(users[name]), statistics.median(systems[name])) for name, _ in readers]
        dbfread_code = ("import sys, dbfread\n"
                        "for r in dbfread.DBF(sys.argv[1], encoding='cp1252'):\n"
                        "    ','.join(str(v) for v in r.values())\n")
        if subprocess.run(["/usr/bin/python3", "-c", "import dbfread"], capture_output=True).returncode == 0:
            seconds, user, system = timed(["/usr/bin/python3", "-c", dbfread_code, table])
            rows.append(("dbfread (python3, one run)", seconds, user + system, os.getloadavg()[0], user, system))
        raw, raw_cpu = rows[0][1], rows[0][2]
        print(f"\n{'reader':40} {'seconds':>8} {'records/s':>12} {'vs raw':>7} {'CPU s':>7} {'vs raw':>7}"
              f" {'user':>6} {'sys':>6} {'load':>6}")
        for name, seconds, cpu, load, user, system in rows:
            print(f"{name:40} {seconds:8.3f} {args.records / seconds:12,.0f} {seconds / raw:6.1f}x {cpu:7.3f}"
                  f" {cpu / raw_cpu if raw_cpu else float('nan'):6.1f}x {user:6.3f} {system:6.3f} {load:6.2f}")
        print(f"({sizes / 1e6:.0f} MB read by the raw read)")
        print("\nevery round: seconds (CPU seconds), load average after the reader")
        for round_ in range(args.rounds):
            print(f"round {round_ + 1}: " + "; ".join(
                f"{name.split(' (')[0] if not name.endswith('(before)') else name} {times[name][round_]:.3f}"
                f" ({cpus[name][round_]:.3f}) {loads[name][round_]:.2f}" for name, _ in readers))
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
