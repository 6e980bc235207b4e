"""xbtool's conversions against other software's tables and readers.

usage: xbtool_convert_test.py XBTOOL

Tables are written by python3-dbf or byte by byte from the published
layout (never by xbtool alone), exported with xbtool and compared with what
went in; export -> import and to-sqlite -> sqlite3 round trips; repair on
damaged copies ends with check passing and every readable record kept.
"""
import csv
import datetime
import io
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import unittest

import dbf
import dbfread

XBTOOL = None


class Tool:
    def __init__(self, folder):
        self.folder = folder
        self.env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder)

    def run(self, *args, ok=True):
        done = subprocess.run([XBTOOL, *args], cwd=self.folder, env=self.env, capture_output=True, timeout=120)
        if ok and done.returncode != 0:
            raise AssertionError(f"xbtool {' '.join(args)}: exit {done.returncode}: {done.stderr.decode()}")
        return done

    def out(self, *args):
        return self.run(*args).stdout.decode("utf-8")


ROWS = [
    ("Zo\u00eb, \"Z\"", 42.5, datetime.date(2020, 1, 31), True, "first memo\nsecond line"),
    ("Last", -7.0, None, False, ""),
    ("Middle", 0.0, datetime.date(1999, 12, 31), None, "x" * 700),
]


def expected_json(rows, name_of=lambda n: n):
    out = []
    for name, age, born, ok, note in rows:
        out.append({"NAME": name_of(name), "AGE": age, "BORN": born.isoformat() if born else None,
                    "OK": ok, "NOTE": note or None})
    return out


def table_header(version, count, fields):
    """A table's header for `count` records of `fields` ((name, type,
    length, decimals), bytes), code page byte 0x03 (Windows-1252)."""
    record_length = 1 + sum(f[2] for f in fields)
    header_length = 32 + 32 * len(fields) + 1
    header = bytearray(32)
    header[0] = version
    header[1:4] = bytes([124, 5, 6])
    struct.pack_into("<IHH", header, 4, count, header_length, record_length)
    header[29] = 0x03
    for name, kind, length, decimals in fields:
        d = bytearray(32)
        d[0:len(name)] = name
        d[11:12] = kind
        d[16] = length
        d[17] = decimals
        header += d
    return header + b"\r"


def write_dbase4(path, rows):
    """A dBASE IV table with a memo, from the published layout: version
    0x8B, memo blocks of 512 bytes starting FF FF 08 00 and the length."""
    fields = [(b"NAME", b"C", 20, 0), (b"AGE", b"N", 6, 1), (b"BORN", b"D", 8, 0), (b"OK", b"L", 1, 0),
              (b"NOTE", b"M", 10, 0)]
    memo = bytearray(512)
    struct.pack_into("<I", memo, 0, 1)
    struct.pack_into("<H", memo, 20, 512)
    records = bytearray()
    for name, age, born, ok, note in rows:
        block = 0
        if note:
            block = len(memo) // 512
            data = note.encode("cp1252")
            chunk = b"\xff\xff\x08\x00" + struct.pack("<I", len(data) + 8) + data
            memo += chunk + bytes(-len(chunk) % 512)
        records += b" " + name.encode("cp1252").ljust(20) + (b"%6.1f" % age) + \
            (born.strftime("%Y%m%d").encode() if born else b" " * 8) + \
            (b"?" if ok is None else b"T" if ok else b"F") + (b"%10d" % block if block else b" " * 10)
    struct.pack_into("<I", memo, 0, len(memo) // 512)
    with open(path, "wb") as f:
        f.write(table_header(0x8B, len(rows), fields) + records + b"\x1a")
    with open(path[:-4] + ".dbt", "wb") as f:
        f.write(memo)


def mixed_rows(rng):
    """20,000 rows (deleted, name, amount, date, flag, note): the first 9,000
    deleted and a tenth of the rest, blanks of every type, memos of every
    size up to 3,000 characters and one of 1.6 MB, text needing quotes and
    escapes, letters beyond ASCII."""
    letters = "abcdefghij klmnopqrstuvwxyz ABC 0123456789 \u00e9\u00eb\u00df,\"\n\t\\"
    rows = []
    for n in range(20000):
        length = rng.choice([0, rng.randrange(1, 60), rng.randrange(60, 3000)])
        note = "".join(rng.choice(letters) for _ in range(length)).strip()
        if n == 15000:
            note = "w\u00e9\n" * 400000  # 1.6 MB
        rows.append((n < 9000 or rng.random() < 0.1, "Zo\u00eb, \"%d\"" % n if n % 7 == 0 else "name %d" % n,
                     None if n % 11 == 0 else rng.randrange(-10 ** 6, 10 ** 6) / 100,
                     None if n % 13 == 0 else datetime.date(2000, 1, 1) + datetime.timedelta(days=n),
                     [True, False, None][n % 3], note))
    return rows


def write_large_table(path, kind, rows, memo_order):
    """A table of many records with memos, byte by byte from the published
    layout: kind "db3" (raw .dbt memos ending 0x1A 0x1A), "db4" (.dbt memos
    with a length header) or "fox" (.fpt, 64-byte blocks). Rows are
    (deleted, name, number, day, ok, note); the memos are placed in the
    file in `memo_order` (indexes into rows), so records may name them out
    of file order."""
    block_size = 64 if kind == "fox" else 512
    memo = bytearray(512)
    blocks = [0] * len(rows)
    for i in memo_order:
        note = rows[i][5]
        if not note:
            continue
        data = note.encode("cp1252")
        blocks[i] = len(memo) // block_size
        if kind == "db3":
            chunk = data + b"\x1a\x1a"
        elif kind == "db4":
            chunk = b"\xff\xff\x08\x00" + struct.pack("<I", len(data) + 8) + data
        else:
            chunk = struct.pack(">II", 1, len(data)) + data
        memo += chunk + bytes(-len(chunk) % block_size)
    if kind == "fox":
        struct.pack_into(">I", memo, 0, len(memo) // block_size)
        struct.pack_into(">H", memo, 6, block_size)
    else:
        struct.pack_into("<I", memo, 0, len(memo) // block_size)
        if kind == "db4":
            struct.pack_into("<H", memo, 20, block_size)
    fields = [(b"NAME", b"C", 30, 0), (b"NUM", b"N", 9, 2), (b"DAY", b"D", 8, 0), (b"OK", b"L", 1, 0),
              (b"NOTE", b"M", 10, 0)]
    records = bytearray()
    for (deleted, name, number, day, ok, note), block in zip(rows, blocks):
        records += (b"*" if deleted else b" ") + name.encode("cp1252").ljust(30) + \
            (b"%9.2f" % number if number is not None else b" " * 9) + \
            (day.strftime("%Y%m%d").encode() if day else b" " * 8) + \
            (b"?" if ok is None else b"T" if ok else b"F") + (b"%10d" % block if block else b" " * 10)
    with open(path, "wb") as f:
        f.write(table_header({"db3": 0x83, "db4": 0x8B, "fox": 0xF5}[kind], len(rows), fields) + records + b"\x1a")
    with open(path[:-4] + (".fpt" if kind == "fox" else ".dbt"), "wb") as f:
        f.write(memo)


# Number, date and logical fields as other programs store them: each case
# is the stored bytes and the cell export writes (None: null, an empty CSV
# cell). Numbers are written as stored when already plain, else in plain
# notation; anything that is no number is null.
NUMBER_SHAPES = [
    (b"       123", "123"), (b"      -123", "-123"), (b"    -12.50", "-12.50"), (b"     12.5 ", "12.5"),
    (b"123       ", "123"), (b"         0", "0"), (b"        -0", "-0"), (b"0000000123", "0000000123"),
    (b"       +12", "12"), (b"       -.5", "-0.5"), (b"        .5", "0.5"), (b"       12.", "12"),
    (b"          ", None), (b"**********", None), (b"   1 2    ", None), (b"\0" * 10, None),
    (b"\0" * 8 + b"42", "42"), (b"  42" + b"\0" * 6, "42"), (b"   1.2.3  ", None), (b"   --5    ", None),
    (b"   -      ", None), (b"    5-    ", None), (b"   1e5    ", "1e5"), (b"  1.5E-3  ", "1.5E-3"),
    (b"   0x10   ", None), (b"1234567890", "1234567890"), (b" 12,5     ", None), (b"      .   ", None),
    (b"-0007.50  ", "-0007.50"), (b"     1e999", "1e999"),
]
WIDE_NUMBER_SHAPES = [  # more than sixteen bytes
    (b"  12345678901234567", "12345678901234567"), (b"              -1.25", "-1.25"), (b" " * 19, None),
    (b"0" * 19, "0" * 19), (b"            +3.5000", "3.5000"),
]
DATE_SHAPES = [
    (b"20240229", "2024-02-29"), (b"        ", None), (b"00000000", "0000-00-00"), (b"2024 1 1", "2024 1 1"),
    (b"\0" * 8, None), (b" 2024022", "2024022"), (b"2024-1-1", "2024-1-1"), (b"19991231", "1999-12-31"),
]
LOGICAL_SHAPES = [(b"T", True), (b"t", True), (b"Y", True), (b"y", True), (b"F", False), (b"f", False),
                  (b"N", False), (b"n", False), (b"?", None), (b" ", None), (b"\0", None), (b"x", None)]


def write_shapes_table(path):
    """A dBASE III table (no memo) whose rows go through every shape above,
    byte by byte; a short number field ends each record, so that its bytes
    are the last of the file. Returns the expected cells per row."""
    fields = [(b"NUM", b"N", 10, 2), (b"WIDE", b"N", 19, 4), (b"FLT", b"F", 10, 3), (b"DAY", b"D", 8, 0),
              (b"OK", b"L", 1, 0), (b"LAST", b"N", 10, 0)]
    count = max(len(NUMBER_SHAPES), len(DATE_SHAPES), len(LOGICAL_SHAPES)) * 3
    records = bytearray()
    expected = []
    for n in range(count):
        row = [NUMBER_SHAPES[n % len(NUMBER_SHAPES)], WIDE_NUMBER_SHAPES[n % len(WIDE_NUMBER_SHAPES)],
               NUMBER_SHAPES[(n * 7) % len(NUMBER_SHAPES)], DATE_SHAPES[n % len(DATE_SHAPES)],
               LOGICAL_SHAPES[n % len(LOGICAL_SHAPES)], NUMBER_SHAPES[(n * 5 + 3) % len(NUMBER_SHAPES)]]
        records += b" " + b"".join(stored for stored, _ in row)
        expected.append([cell for _, cell in row])
    with open(path, "wb") as f:
        f.write(table_header(0x03, count, fields) + records)  # no end-of-file byte: the last field ends the file
    return expected


def write_wide_table(path, names, filler, notes):
    """A dBASE III table of records over 4 KB long (NAME and 16 fields of
    250 bytes, each filled from `filler(row, field)`) and raw .dbt memos
    in file order, byte by byte from the published layout."""
    fields = [(b"NAME", b"C", 30, 0)] + [(b"T%d" % i, b"C", 250, 0) for i in range(16)] + \
        [(b"NOTE", b"M", 10, 0)]
    memo = bytearray(512)
    records = bytearray()
    for n, (name, note) in enumerate(zip(names, notes)):
        block = 0
        if note:
            block = len(memo) // 512
            data = note.encode("cp1252") + b"\x1a\x1a"
            memo += data + bytes(-len(data) % 512)
        records += b" " + name.encode("cp1252").ljust(30) + \
            b"".join(filler(n, i).encode("cp1252")[:250].ljust(250) for i in range(16)) + \
            (b"%10d" % block if block else b" " * 10)
    struct.pack_into("<I", memo, 0, len(memo) // 512)
    with open(path, "wb") as f:
        f.write(table_header(0x83, len(names), fields) + records + b"\x1a")
    with open(path[:-4] + ".dbt", "wb") as f:
        f.write(memo)
    return len(memo)


class ConvertTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="xbtool-convert-")
        self.tool = Tool(self.folder)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def path(self, name):
        return os.path.join(self.folder, name)

    def python_table(self, name, kind, codepage, rows):
        table = dbf.Table(self.path(name), "NAME C(20); AGE N(6,1); BORN D; OK L; NOTE M", dbf_type=kind,
                          codepage=codepage)
        table.open(dbf.READ_WRITE)
        for row in rows:
            table.append(row)
        table.close()
        return name + ".dbf"

    def export_json(self, table, *extra):
        rows = json.loads(self.tool.out("export", table, "--format", "json", *extra))
        for row in rows:  # some writers store an empty memo, some none
            if row.get("NOTE") == "":
                row["NOTE"] = None
        return rows

    def test_tables_from_other_software_export_as_written(self):
        cyrillic = [("Привет, мир", 1.5, datetime.date(2024, 2, 29), True, "Заметка\nвторая строка"),
                    ("Ёлка", -3.0, None, False, "")]
        cases = [
            ("dBASE III", lambda: self.python_table("db3", "db3", "cp1252", ROWS), ROWS),
            ("FoxPro with .fpt", lambda: self.python_table("fox", "fp", "cp1252", ROWS), ROWS),
            ("dBASE IV", lambda: (write_dbase4(self.path("db4.dbf"), ROWS), "db4.dbf")[1], ROWS),
            ("code page 866", lambda: self.python_table("ru866", "db3", "cp866", cyrillic), cyrillic),
            ("code page 1251", lambda: self.python_table("ru1251", "fp", "cp1251", cyrillic), cyrillic),
        ]
        for what, make, rows in cases:
            with self.subTest(what):
                table = make()
                self.assertEqual(self.export_json(table), expected_json(rows))
                # JSON lines and CSV say the same.
                lines = [json.loads(line) for line in self.tool.out("export", table, "--format", "jsonl").splitlines()]
                self.assertEqual([line["NAME"] for line in lines], [r[0] for r in rows])
                reader = csv.DictReader(io.StringIO(self.tool.out("export", table), newline=""))
                self.assertEqual([r["NAME"] for r in reader], [r[0] for r in rows])


    def test_large_tables_export_whole_across_read_windows(self):
        # Export reads the table and its memos through windows of about 1 MB
        # on two threads, 8,192 records a batch: enough records that both
        # reach past several windows and batches, memos of every size so
        # that many straddle a window's end, one memo larger than a window,
        # memos named out of file order, and a first batch all deleted (the
        # JSON commas between batches).
        rng = random.Random(7)
        rows = mixed_rows(rng)
        in_order = list(range(len(rows)))
        shuffled = in_order[:]
        rng.shuffle(shuffled)

        def as_json(row):
            deleted, name, number, day, ok, note = row
            return {"_deleted": deleted, "NAME": name, "NUM": number, "DAY": day.isoformat() if day else None,
                    "OK": ok, "NOTE": note or None}

        for kind in ("db3", "db4", "fox"):
            for order_name, order in (("memos in file order", in_order), ("memos out of order", shuffled)):
                with self.subTest(kind=kind, order=order_name):
                    table = self.path(kind + ".dbf")
                    write_large_table(table, kind, rows, order)
                    got = json.loads(self.tool.out("export", table, "--format", "json", "--deleted"))
                    self.assert_same_rows(got, [as_json(r) for r in rows])
                    live = json.loads(self.tool.out("export", table, "--format", "json"))
                    self.assert_same_rows(live, [{k: v for k, v in as_json(r).items() if k != "_deleted"}
                                                 for r in rows if not r[0]])


    def test_a_table_cut_short_exports_every_whole_record_then_names_the_cut(self):
        # The header counts 20,000 records, the file ends inside record
        # 12,001: the batch it falls in stops there and the batches after it
        # (read by another thread, and readable again past the cut only if
        # the file grows) are not written.
        rows = [(n % 4 == 0, "name %d" % n, n / 4, None, True, "memo %d" % n) for n in range(20000)]
        table = self.path("cut.dbf")
        write_large_table(table, "db3", rows, list(range(len(rows))))
        with open(table, "rb") as f:
            image = f.read()
        header_length, record_length = struct.unpack_from("<HH", image, 8)
        with open(table, "wb") as f:
            f.write(image[:header_length + 12000 * record_length + 20])
        for fmt in ("json", "csv"):
            with self.subTest(fmt):
                done = self.tool.run("export", table, "--format", fmt, ok=False)
                self.assertEqual(done.returncode, 1)
                self.assertIn("record 12001 cannot be read", done.stderr.decode())
                names = [r["NAME"] for r in (json.loads(done.stdout) if fmt == "json" else
                                             csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))]
                self.assertEqual(names, [r[1] for r in rows[:12000] if not r[0]])

    def test_tables_larger_than_a_mapped_window_export_whole(self):
        # Export maps the table and its memo file 16 MB at a time: records
        # of 4 KB, so that a batch of 8,192 records spans windows that
        # start inside pages; memos of every size up to 9 KB, so that many
        # cross a window's end, and one larger than a window.
        rng = random.Random(11)
        count = 8300
        names = ["w\u00e9 %d" % n for n in range(count)]
        notes = [("x\u00e9y, " * 2000)[:rng.randrange(0, 9000)] for _ in range(count)]
        notes[5000] = "big \u00e9 " * (3 << 20)  # 18 MB
        csv.field_size_limit(len(notes[5000]) + 1)
        table = self.path("wide.dbf")
        write_wide_table(table, names, lambda n, i: "f%d %d" % (i, n) if i % 5 == 0 else "", notes)
        got = list(csv.DictReader(io.StringIO(self.tool.out("export", table, "--fields", "NAME,T5,NOTE"),
                                              newline="")))
        self.assert_same_rows([(r["NAME"], r["T5"], r["NOTE"]) for r in got],
                              [(names[n], "f5 %d" % n, notes[n]) for n in range(count)])

    def test_a_table_cut_short_while_it_is_exported(self):
        # Another program cuts the table (or its memo file) short while
        # export holds it mapped: export is stopped writing its first 8 MB
        # of output (about 2,070 records of 4 KB) into a pipe nobody reads
        # yet, inside a window mapped up to record 4,151, and the cut falls
        # in that window before the next 1 MB of output: the pages past it
        # fault. The records read after the cut are read again from the
        # file, as from a table cut before the export began: every whole
        # record before the cut, then the error (or, for memos, null and a
        # message each).
        count = 10000
        names = ["name %d" % n for n in range(count)]
        notes = ["memo %d" % n for n in range(count)]
        table = self.path("cut.dbf")
        for what in ("table", "memo file"):
            with self.subTest(what):
                write_wide_table(table, names, lambda n, i: ("%d:%d " % (n, i)) * 40, notes)
                with open(table, "rb") as f:
                    header_length, record_length = struct.unpack_from("<HH", f.read(32), 8)
                export = subprocess.Popen([XBTOOL, "export", table], cwd=self.folder, env=self.tool.env,
                                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                first = export.stdout.read(1 << 20)
                if what == "table":
                    os.truncate(table, header_length + 2200 * record_length + 20)
                else:
                    os.truncate(table[:-4] + ".dbt", 512 * (1 + 3000))  # from row 3,001's memo on
                rest, errors = export.communicate(timeout=120)
                self.assertEqual(export.returncode, 1, errors[:300])
                rows = list(csv.DictReader(io.StringIO((first + rest).decode(), newline="")))
                if what == "table":
                    self.assertIn("record 2201 cannot be read", errors.decode()[:300])
                    self.assertEqual([r["NAME"] for r in rows], names[:2200])
                else:
                    self.assertTrue(errors.startswith(b"xbtool: record 3001, NOTE: "), errors[:300])
                    self.assertEqual([r["NAME"] for r in rows], names)
                    # Rows up to the cut keep their memos; the rows export
                    # came to after it (at least up to the window's end)
                    # have none.
                    self.assertEqual([r["NOTE"] for r in rows[:3000]], notes[:3000])
                    self.assertEqual([r["NOTE"] for r in rows[3000:4151]], [""] * 1151)

    def assert_same_rows(self, got, want):
        # The first difference only: a diff of thousands of rows takes minutes.
        for n, (row, wanted) in enumerate(zip(got, want)):
            if row != wanted:
                self.fail(f"row {n + 1}: {row!r:.300} != {wanted!r:.300}")
        self.assertEqual(len(got), len(want))

    def test_code_page_from_cpg_file_and_setcodepage(self):
        table = self.python_table("plain", "db3", "cp1251", [("Щука", 1.0, None, True, "")])
        with open(self.path("plain.dbf"), "r+b") as f:  # a writer that left the byte out
            f.seek(29)
            f.write(b"\0")
        self.assertNotEqual(self.export_json(table)[0]["NAME"], "Щука")
        with open(self.path("plain.cpg"), "w") as f:
            f.write("ANSI 1251\n")
        self.assertEqual(self.export_json(table)[0]["NAME"], "Щука")
        os.remove(self.path("plain.cpg"))
        self.assertEqual(self.export_json(table, "--codepage", "1251")[0]["NAME"], "Щука")
        self.tool.run("setcodepage", table, "1251")
        with open(self.path("plain.dbf"), "rb") as f:
            self.assertEqual(f.read(32)[29], 0xC9)
        self.assertEqual(self.export_json(table)[0]["NAME"], "Щука")
        self.assertEqual(dbfread.DBF(self.path("plain.dbf")).encoding, "cp1251")

    def test_text_the_code_page_cannot_hold_is_refused_unless_lossy(self):
        table = self.python_table("ru", "db3", "cp866", [])
        for command in (["append", table, "NAME=Ёж"], ["append", table, "NAME=Ёж", "AGE=1"]):
            self.tool.run(*command)
        refused = self.tool.run("append", table, "NAME=日本", ok=False)
        self.assertEqual(refused.returncode, 2)
        self.assertIn("NAME: 日 (U+65E5) has no place in code page CP866", refused.stderr.decode())
        with open(self.path("memo.txt"), "w") as f:
            f.write("ok ёж 日本")
        self.assertEqual(self.tool.run("setmemo", table, "1", "NOTE", "memo.txt", ok=False).returncode, 2)
        with open(self.path("rows.csv"), "w") as f:
            f.write("NAME,AGE\nЖук,1\n日本,2\n")
        self.assertEqual(self.tool.run("import", "rows.csv", table, ok=False).returncode, 1)
        self.assertEqual(self.tool.out("count", table), "3\n", "the refused row stored nothing")
        self.tool.run("--lossy", "append", table, "NAME=日本")
        self.assertEqual([r["NAME"] for r in self.export_json(table)], ["Ёж", "Ёж", "Жук", "??"])

    def test_editing_a_cyrillic_table_keeps_its_other_text(self):
        # The record goes through the engine untranslated: a replace of one
        # field leaves the Cyrillic of the others as it was.
        for codepage in ("cp866", "cp1251"):
            with self.subTest(codepage):
                table = self.python_table("e" + codepage, "db3", codepage, [("Щука", 1.0, None, True, "Заметка")])
                self.tool.run("replace", table, "1", "AGE=2")
                self.tool.run("append", table, "NAME=Ёж")
                self.assertEqual([(r["NAME"], r["AGE"], r["NOTE"]) for r in self.export_json(table)],
                                 [("Щука", 2.0, "Заметка"), ("Ёж", 0.0, None)])
                self.assertEqual([r["NAME"] for r in dbfread.DBF(self.path(table))], ["Щука", "Ёж"])

    def test_text_in_code_page_1252_exports_as_utf8_whatever_its_mix_of_bytes(self):
        # Export converts text many bytes at a time: plain ASCII, letters
        # from 0xA0 on (two bytes in UTF-8) and the page's own characters
        # 0x80..0x9F (three bytes, a slower way) meet at every place in a
        # block and at a text's end, in memos and in character fields, with
        # now and then a character that makes the text quoted or escaped.
        rng = random.Random(5)
        accented = [bytes([c]).decode("cp1252") for c in range(0xA0, 0x100)]
        own = [bytes([c]).decode("cp1252") for c in range(0x80, 0xA0) if c not in (0x81, 0x8D, 0x8F, 0x90, 0x9D)]
        plain = "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789.;:!?"

        def text(length):
            pool = rng.choice([plain, plain + "".join(accented), "".join(accented), plain * 4 + "".join(own)])
            chars = [rng.choice(pool) for _ in range(length)]
            if chars and rng.random() < 0.1:
                chars[rng.randrange(len(chars))] = rng.choice(",\"\n\t\\")
            return "".join(chars)

        rows = [(False, text(rng.randrange(0, 31)).rstrip(" "), None, None, None, text(rng.randrange(0, 100)))
                for _ in range(3000)]
        table = self.path("cp1252.dbf")
        write_large_table(table, "db3", rows, list(range(len(rows))))
        got = json.loads(self.tool.out("export", table, "--format", "json", "--codepage", "1252"))
        self.assert_same_rows([(r["NAME"] or "", r["NOTE"] or "") for r in got], [(r[1], r[5]) for r in rows])
        got = csv.DictReader(io.StringIO(self.tool.out("export", table, "--codepage", "1252"), newline=""))
        self.assert_same_rows([(r["NAME"], r["NOTE"]) for r in got], [(r[1], r[5]) for r in rows])

    def test_numbers_dates_and_logicals_export_in_every_shape(self):
        # Export writes most number and date fields straight from the
        # record; every shape other programs store must come out as the
        # general way writes it, in each format, wherever the field lies.
        expected = write_shapes_table(self.path("shapes.dbf"))
        names = ["NUM", "WIDE", "FLT", "DAY", "OK", "LAST"]

        def csv_cell(value):
            return "" if value is None else "true" if value is True else "false" if value is False else value

        for fmt, delimiter in (("csv", ","), ("tsv", "\t")):
            with self.subTest(fmt):
                rows = list(csv.reader(io.StringIO(self.tool.out("export", "shapes.dbf", "--format", fmt),
                                                   newline=""), delimiter=delimiter))
                self.assertEqual(rows[0], names)
                self.assertEqual(rows[1:], [[csv_cell(v) for v in row] for row in expected])
        # JSON: the same cells, numbers bare and dates quoted; a number
        # stored with leading zeros without them, which JSON does not allow
        # (every line must parse).
        def json_number(v):
            sign, digits = ("-", v[1:]) if v.startswith("-") else ("", v)
            return sign + (re.sub(r"^0+(?=[0-9])", "", digits))

        lines = self.tool.out("export", "shapes.dbf", "--format", "jsonl").splitlines()
        self.assertEqual(len(lines), len(expected))
        for line, row in zip(lines, expected):
            want = "{" + ",".join(
                '"%s":%s' % (name, "null" if v is None else "true" if v is True else "false" if v is False
                             else '"%s"' % v if name == "DAY" else json_number(v))
                for name, v in zip(names, row)) + "}"
            self.assertEqual(line, want)
            json.loads(line)
        # SQLite: every number as its value, one too large for a double too
        # (it once ended the run with the table unwritten).
        self.tool.run("to-sqlite", "shapes.dbf", "shapes.db")
        db = sqlite3.connect(self.path("shapes.db"))
        got = db.execute("select NUM, WIDE, FLT, LAST from shapes order by rowid").fetchall()
        self.assertEqual([list(r) for r in got],
                         [[None if row[i] is None else float(row[i]) for i in (0, 1, 2, 5)] for row in expected])

    def test_export_replaces_a_larger_output_file_whole(self):
        # --output over a file longer than the export (an earlier export of
        # more records): the file is emptied while the first records are
        # formatted, and holds exactly what export writes to stdout, or
        # the header alone when there are no records or the first cannot
        # be read.
        rows = mixed_rows(random.Random(3))
        write_large_table(self.path("many.dbf"), "db3", rows, list(range(len(rows))))
        write_large_table(self.path("none.dbf"), "db3", [], [])
        write_large_table(self.path("cut.dbf"), "db3", rows[:10], list(range(10)))
        with open(self.path("cut.dbf"), "rb") as f:
            header_length = struct.unpack_from("<H", f.read(32), 8)[0]
        os.truncate(self.path("cut.dbf"), header_length + 20)
        for table, status in (("many.dbf", 0), ("none.dbf", 0), ("cut.dbf", 1)):
            for fmt in ("csv", "json"):
                with self.subTest(table=table, fmt=fmt):
                    with open(self.path("out.txt"), "wb") as f:
                        f.write(b"stale\n" * (2 << 20))
                    to_file = self.tool.run("export", table, "--format", fmt, "--output", "out.txt", ok=False)
                    to_stdout = self.tool.run("export", table, "--format", fmt, ok=False)
                    self.assertEqual((to_file.returncode, to_stdout.returncode), (status, status))
                    with open(self.path("out.txt"), "rb") as f:
                        self.assertEqual(f.read(), to_stdout.stdout)

    def test_export_then_import_gives_the_same_records(self):
        # A logical that is not known ("?") is imported as false: the
        # engine's record values have no third state.
        rows = [row[:3] + (bool(row[3]),) + row[4:] for row in ROWS]
        source = self.python_table("src", "db3", "cp1252", rows)
        self.tool.run("index", source, "NAMES,F,F,UPPER(NAME)")
        self.tool.run("delete", source, "2")
        for fmt_args in ([], ["--deleted"]):
            with self.subTest(fmt_args):
                self.tool.run("export", source, "--output", "out.csv", *fmt_args)
                fields = [w for w in self.tool.out("schema", source).splitlines() if not w.startswith("tag ")]
                copy = "copy%d" % len(fmt_args)
                self.tool.run("create", copy, *fields)
                self.tool.run("import", "out.csv", copy)
                self.assertEqual(self.export_json(copy + ".DBF", *fmt_args), self.export_json(source, *fmt_args))
        # Into a new table, with types found from the values.
        self.tool.run("import", "out.csv", "fresh")
        schema = json.loads(self.tool.out("schema", "fresh", "--json"))
        self.assertEqual([(f["name"], f["type"]) for f in schema["fields"]],
                         [("NAME", "C"), ("AGE", "N"), ("BORN", "D"), ("OK", "L"), ("NOTE", "M")])
        self.assertEqual(self.export_json("fresh.DBF"), self.export_json(source))

    def test_import_refuses_a_bad_row_whole_and_keeps_the_tags(self):
        self.tool.run("create", "t", "NAME,C,8", "AGE,N,3")
        self.tool.run("index", "t", "NAMES,F,F,NAME", "AGES,F,F,AGE")
        with open(self.path("in.csv"), "w") as f:
            f.write('name,age\nann,1\n"bo\nb",2\ntoolongname,3\ncy,x\ndee,4\n')
        done = self.tool.run("import", "in.csv", "t", ok=False)
        self.assertEqual(done.returncode, 1)
        self.assertIn("in.csv, line 5: NAME: text of 11 characters", done.stderr.decode())
        self.assertEqual(self.tool.out("count", "t"), "2\n")
        done = self.tool.run("import", "in.csv", "t", "--skip-bad", ok=False)
        self.assertIn("line 6: AGE: not a number: x (skipped)", done.stderr.decode())
        self.assertEqual(self.tool.out("count", "t"), "5\n")
        self.assertEqual(self.tool.out("check", "t"), "OK\n")
        self.assertEqual(self.tool.out("find", "t", "NAMES", "dee").split(",")[:2], ["5", ""])

    def test_an_interrupted_import_leaves_whole_rows_and_tags_in_step(self):
        # Stopped (SIGTERM, as kill and a closed terminal stop it) once the
        # first rows are in: the rows written stay, each whole, every tag
        # follows them, and dbfread reads the same rows.
        self.tool.run("create", "t", "NAME,C,12", "N,N,7", "NOTE,M")
        self.tool.run("index", "t", "NAMES,F,F,NAME", "NS,F,F,N")
        rows = 400_000
        with open(self.path("in.csv"), "w") as f:
            f.write("NAME,N,NOTE\n")
            f.writelines(f"row{n},{n},memo {n}\n" for n in range(rows))
        table = self.path("t.DBF")
        header_size = os.path.getsize(table) + 1
        process = subprocess.Popen([XBTOOL, "import", "in.csv", "t"], cwd=self.folder, env=self.tool.env,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        while process.poll() is None and os.path.getsize(table) <= header_size:
            time.sleep(0.002)
        process.send_signal(signal.SIGTERM)
        out, err = process.communicate(timeout=120)
        self.assertEqual(process.returncode, 1, err.decode())
        self.assertIn("interrupted", err.decode())
        imported = int(out.decode().split()[0])
        self.assertTrue(0 < imported < rows, out.decode())
        self.assertEqual(self.tool.out("check", "t"), "OK\n")
        read = list(dbfread.DBF(table))
        self.assertEqual(len(read), imported)
        # dbfread reads a dBASE IV memo's length as its data's, so the 8
        # bytes after it come along (the block's zero padding).
        self.assertEqual([(r["NAME"], r["N"], r["NOTE"].rstrip("\0")) for r in read[-2:]],
                         [(f"row{n}", n, f"memo {n}") for n in (imported - 2, imported - 1)])
        last = imported - 1
        self.assertEqual(self.tool.out("find", "t", "NS", str(last)).split(",")[:3], [str(imported), "", f"row{last}"])

    def test_to_sqlite_matches_export(self):
        table = self.python_table("sq", "fp", "cp1252", ROWS)
        self.tool.run("index", table, "NAMES,F,F,NAME", "UP,F,F,UPPER(NAME)")
        self.tool.run("to-sqlite", table, "out.db", "--table", "notes")
        db = sqlite3.connect(self.path("out.db"))
        db.row_factory = sqlite3.Row
        rows = [dict(r) for r in db.execute("select * from notes order by rowid")]
        for row in rows:
            row["NOTE"] = row["NOTE"] or None
        exported = self.export_json(table)
        for row in exported:
            row["OK"] = None if row["OK"] is None else int(row["OK"])
        self.assertEqual(rows, exported)
        types = {r[1]: r[2] for r in db.execute("pragma table_info(notes)")}
        self.assertEqual(types, {"NAME": "TEXT", "AGE": "REAL", "BORN": "TEXT", "OK": "INTEGER", "NOTE": "TEXT"})
        indexes = [r[0] for r in db.execute("select name from sqlite_master where type='index'")]
        self.assertEqual(indexes, ["notes_NAMES"], "an index for the plain-field tag only")
        # A second run into the same table fails and leaves it as it was.
        self.assertNotEqual(self.tool.run("to-sqlite", table, "out.db", "--table", "notes", ok=False).returncode, 0)
        self.assertEqual(db.execute("select count(*) from notes").fetchone()[0], 3)

    def test_repair_mends_each_kind_of_damage(self):
        source = self.python_table("good", "db3", "cp1252", ROWS + ROWS)
        self.tool.run("index", source, "NAMES,F,F,UPPER(NAME)")
        with open(self.path("good.dbf"), "rb") as f:
            image = f.read()
        header_length, record_length = struct.unpack_from("<HH", image, 8)
        memo_at = 1 + 20 + 6 + 8 + 1

        def count_too_small(b):
            struct.pack_into("<I", b, 4, 4)

        def count_too_large(b):
            struct.pack_into("<I", b, 4, 9)

        def no_terminator(b):
            b[header_length - 1] = 0

        def memo_past_end(b):
            b[header_length + record_length + memo_at:header_length + record_length + memo_at + 10] = b"    999999"

        cases = [("count too small", count_too_small, 6, "the header counts 4 records, the file holds 6"),
                 ("count too large", count_too_large, 6, "the header counts 9 records, the file holds 6"),
                 ("no terminator", no_terminator, 6, "the header terminator is missing"),
                 ("memo past the end", memo_past_end, 6, "record 2, NOTE: memo block 999999 is past the end")]
        for what, damage, records, finding in cases:
            with self.subTest(what):
                for ext in ("dbt", "mdx"):
                    shutil.copy(self.path("good." + ext), self.path("bad." + ext))
                image_copy = bytearray(image)
                damage(image_copy)
                if what == "count too large":
                    image_copy = image_copy[:-1]  # no end-of-file byte either
                with open(self.path("bad.dbf"), "wb") as f:
                    f.write(image_copy)
                self.assertEqual(self.tool.run("repair", "bad.dbf", "--dry-run", ok=False).returncode, 1)
                with open(self.path("bad.dbf"), "rb") as f:
                    self.assertEqual(f.read(), bytes(image_copy), "dry run changed it")
                report = self.tool.out("repair", "bad.dbf")
                self.assertIn(finding, report)
                self.assertEqual(self.tool.out("check", "bad.dbf"), "OK\n")
                self.assertEqual(self.tool.out("repair", "bad.dbf"), "nothing to repair\n")
                got = self.export_json("bad.dbf")
                want = self.export_json(source)
                if what == "memo past the end":
                    want[1]["NOTE"] = None
                self.assertEqual(got, want[:records])
                self.assertEqual(len(list(dbfread.DBF(self.path("bad.dbf")))), records)

    def test_repair_finishes_an_interrupted_pack(self):
        table = self.python_table("p", "db3", "cp1252", ROWS)
        # The packed copy a pack had finished when it was cut short.
        self.python_table("side", "db3", "cp1252", ROWS[1:])
        os.rename(self.path("side.dbf"), self.path("p.$PD"))
        with open(self.path("p.$PK"), "w") as f:
            f.write("QUILLPAD PACK 1\np.$PD|p.dbf\nEND\n")
        self.assertIn("an interrupted pack is waiting to be finished (mended)", self.tool.out("repair", table))
        self.assertFalse(os.path.exists(self.path("p.$PK")))
        self.assertEqual(self.tool.out("count", table), "2\n")

    def test_every_command_has_help(self):
        usage = self.tool.out("--help")
        commands = [line.split()[0] for line in usage.splitlines() if re.match(r"  [a-z]", line)]
        self.assertIn("to-sqlite", commands)
        for command in commands:
            with self.subTest(command):
                text = self.tool.out(command, "--help")
                self.assertTrue(text.startswith("usage: xbtool [OPTIONS] " + command), text)


if __name__ == "__main__":
    XBTOOL = sys.argv.pop(1)
    unittest.main(verbosity=2)
