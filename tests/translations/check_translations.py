#!/usr/bin/env python3
"""Checks the shipped translations (app/translations/*.ts) against the sources.

For each file, lupdate runs over a copy with the same sources and options
the build uses, keeping what the sources no longer have; the check then
fails on
  - a text the sources show that the file lacks (lupdate adds it unfinished),
  - an entry left unfinished, or one the sources no longer have (obsolete),
  - a translation that drops or adds a placeholder (%1, %n), loses the
    keyboard mnemonic of its source ("&Hide Note"), or leaves a lone "&"
    where its source writes a literal one as "&&" (a label would eat it),
  - a plural entry with an empty form.
Each failure names the file, the context and the source text.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(\d+|n)")


def mnemonics(text):
    """The keyboard mnemonics of a menu or button text: "&" before a letter.
    "&&" is a literal &, and so is "&" before a space in a title such as
    "Notes & Reminders", which no label shows."""
    return len(re.findall(r"&(?=[^&\s])", text.replace("&&", "")))


def lone_ampersands(text):
    """The "&"s of a label text that would vanish instead of showing."""
    return len(re.findall(r"&(?=\s|$)", text.replace("&&", "")))


def problems_of_message(context, message):
    source = message.findtext("source") or ""
    translation = message.find("translation")
    where = f"{context}: {source!r}"
    kind = translation.get("type") if translation is not None else "missing"
    if kind in ("obsolete", "vanished"):
        return [f"{where}: no longer in the sources"]
    if kind == "unfinished":
        return [f"{where}: unfinished"]
    forms = [f.text or "" for f in translation.findall("numerusform")]
    texts = forms if message.get("numerus") == "yes" else [translation.text or ""]
    found = []
    for text in texts:
        if not text.strip():
            found.append(f"{where}: empty translation")
            continue
        wanted = set(PLACEHOLDER.findall(source))
        have = set(PLACEHOLDER.findall(text))
        # A plural form may leave the number out ("один" for one).
        if message.get("numerus") == "yes":
            wanted.discard("n")
            have.discard("n")
        if wanted != have:
            found.append(f"{where}: placeholders {sorted(have)} instead of {sorted(wanted)} in {text!r}")
        if mnemonics(source) and not mnemonics(text):
            found.append(f"{where}: the translation {text!r} has no keyboard mnemonic (&)")
        if "&&" in source and lone_ampersands(text):
            found.append(f"{where}: a literal & must be written && in {text!r}")
    return found


def check(ts_path, lupdate, sources, include_dir):
    with tempfile.TemporaryDirectory() as tmp:
        copy = os.path.join(tmp, os.path.basename(ts_path))
        shutil.copyfile(ts_path, copy)
        done = subprocess.run(
            [lupdate, "-I", include_dir, "-locations", "none", "@" + sources, "-ts", copy],
            capture_output=True, text=True)
        if done.returncode != 0:
            return [f"lupdate failed: {done.stdout}{done.stderr}"]
        root = ET.parse(copy).getroot()
    found = []
    if not root.get("language"):
        found.append("the file names no language")
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            found.extend(problems_of_message(name, message))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, help="file listing the translated sources, one a line")
    parser.add_argument("--include", required=True, help="the include folder the sources' headers are found from")
    parser.add_argument("ts", nargs="+")
    args = parser.parse_args()
    failed = False
    for ts in args.ts:
        found = check(ts, args.lupdate, args.sources, args.include)
        name = os.path.basename(ts)
        if found:
            failed = True
            print(f"{name}: {len(found)} problem(s)")
            for line in found:
                print(f"  {line}")
        else:
            print(f"{name}: complete")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
