"""xbtool export of two builds compared byte for byte, for work on export
that must not change its output.

usage: xbtool_export_compare.py BEFORE AFTER [TABLE ...]

Exports each TABLE (the bench's, say) and a set of test tables with both
builds in CSV, TSV, JSON and JSON lines, plain, with --deleted and with
--fields, and prints every export whose output, messages or exit status
differ. The test tables: dBASE III, IV and FoxPro memo files with memos in
and out of file order, memos larger than a read window, deleted records,
blank and dated fields, numbers with decimals, text needing quotes and
escapes (xbtool_convert_test.py's writers); python3-dbf tables in code
pages 437, 866, 1251 and 1252; a table cut short; records of 4 KB with
memos up to 9 KB and one of 20 MB (tables larger than a mapped window);
number, date and logical fields in every shape other programs store.
Needs python3-dbf (run with /usr/bin/python3).
"""
import datetime
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "interop"))
import dbf  # noqa: E402
import xbtool_convert_test as writers  # noqa: E402


def make_tables(folder):
    rng = random.Random(7)
    tables = []
    rows = writers.mixed_rows(rng)
    in_order = list(range(len(rows)))
    shuffled = in_order[:]
    rng.shuffle(shuffled)
    for kind in ("db3", "db4", "fox"):
        for order_name, order in (("in", in_order), ("out", shuffled)):
            path = os.path.join(folder, f"{kind}_{order_name}.dbf")
            writers.write_large_table(path, kind, rows, order)
            tables.append(path)
    path = os.path.join(folder, "db4rows.dbf")
    writers.write_dbase4(path, writers.ROWS)
    tables.append(path)
    cyrillic = [("Привет, мир", 1.5, datetime.date(2024, 2, 29), True, "Заметка\nвторая строка"),
                ("Ёлка", -3.0, None, False, "")]
    latin = writers.ROWS + [("caf\u00e9 \u00c7a", 3.25, datetime.date(2001, 2, 3), False, "\u00e9t\u00e9 " * 50)]
    for name, kind, codepage, table_rows in (("p1252", "db3", "cp1252", latin), ("f1252", "fp", "cp1252", latin),
                                             ("p437", "db3", "cp437", latin), ("p866", "db3", "cp866", cyrillic),
                                             ("f1251", "fp", "cp1251", cyrillic)):
        table = dbf.Table(os.path.join(folder, name), "NAME C(20); AGE N(6,1); BORN D; OK L; NOTE M",
                          dbf_type=kind, codepage=codepage)
        table.open(dbf.READ_WRITE)
        for row in table_rows:
            table.append(row)
        table.close()
        tables.append(os.path.join(folder, name + ".dbf"))
    # Cut short: the header counts 12,000 records, the file ends in the 10,001st.
    cut = os.path.join(folder, "cut.dbf")
    writers.write_large_table(cut, "db3", rows[:12000], list(range(12000)))
    with open(cut, "rb") as f:
        image = f.read()
    header_length, record_length = struct.unpack_from("<HH", image, 8)
    with open(cut, "wb") as f:
        f.write(image[:header_length + 10000 * record_length + 20])
    tables.append(cut)
    # Records of 4 KB (a batch spans several mapped windows), memos up to
    # 9 KB in file order, one of 20 MB.
    notes = [("x\u00e9y " * 2500)[:rng.randrange(0, 9000)] for _ in range(9000)]
    notes[5000] = "big " * (5 << 20)
    wide = os.path.join(folder, "wide.dbf")
    writers.write_wide_table(wide, ["w%d" % n for n in range(9000)],
                             lambda n, i: ("f%d %d" % (i, n)) * 30 if i % 3 else "", notes)
    tables.append(wide)
    # Number, date and logical fields in every shape other programs store.
    shapes = os.path.join(folder, "shapes.dbf")
    writers.write_shapes_table(shapes)
    tables.append(shapes)
    return tables


def main():
    before, after = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="xbtool-compare-")
    env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder)
    try:
        tables = sys.argv[3:] + make_tables(folder)
        count = different = 0
        for table in tables:
            fields = {"notes.dbf": ["--fields", "TEXT,CAPTION"], "shapes.dbf": ["--fields", "LAST,DAY,OK"]}.get(
                os.path.basename(table), ["--fields", "NOTE,NAME"])
            for fmt in ("csv", "tsv", "json", "jsonl"):
                for extra in ([], ["--deleted"], fields):
                    outputs = []
                    for xbtool in (before, after):
                        done = subprocess.run([xbtool, "export", table, "--format", fmt, *extra],
                                              capture_output=True, env=env)
                        outputs.append((done.returncode, done.stdout, done.stderr))
                    count += 1
                    if outputs[0] != outputs[1]:
                        different += 1
                        print("different:", os.path.basename(table), fmt, *extra,
                              [(rc, len(out), err[:200]) for rc, out, err in outputs])
        print(f"{len(tables)} tables, {count} exports compared, {different} different")
        return 1 if different else 0
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    sys.exit(main())
