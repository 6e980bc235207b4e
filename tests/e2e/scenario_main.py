"""The command line and the run of one end-to-end scenario script: its own X
session in a work folder under --out, the steps in order, and on a failure
the trace, a picture of the screen and the end of each program log, with the
work folder kept."""
import argparse
import os
import shutil
import sys
import tempfile
import traceback

import xsession

SKIP = 77
HERE = os.path.dirname(os.path.abspath(__file__))


def run(description, name, steps, add_arguments=None, session=None, tools=None, missing=None):
    """`steps(x, options, work)` runs the scenario; returns the exit status
    (0 passed, 1 failed, 77 skipped for want of the X tools).

    For scripts that need more: `add_arguments(parser)` adds their own
    options; `name` may be a function of the options; `session(work,
    options)` starts the X session (by default one 1024x768 screen under
    Xvfb); `tools(options)` names the programs wanted beside the session's;
    `missing(options)` names anything else the scenario needs and the
    machine lacks (a locale, a Python module), which skips it too."""
    arguments = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    arguments.add_argument("--quillpad", required=True)
    arguments.add_argument("--xbtool", required=True)
    arguments.add_argument("--out", required=True, help="folder for screenshots and logs")
    arguments.add_argument("--keep", action="store_true", help="keep the work folder")
    arguments.add_argument("--verbose", action="store_true", help="time every small step")
    if add_arguments:
        add_arguments(arguments)
    options = arguments.parse_args()
    if callable(name):
        name = name(options)
    if xsession.say_skipped_without_tools(tools(options) if tools else ()):
        return SKIP
    lacking = missing(options) if missing else None
    if lacking:
        print(f"SKIPPED: missing {lacking} (scripts/install-deps.sh installs it)")
        return SKIP
    os.makedirs(options.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix=f"quillpad-{name}-", dir=options.out)
    x = None
    try:
        x = session(work, options) if session else xsession.XSession(work, tint2rc=os.path.join(HERE, "tint2rc"))
        steps(x, options, work)
        print("done")
        return 0
    except Exception:
        traceback.print_exc()
        if x is not None:
            try:
                x.screenshot(os.path.join(options.out, f"failure-{name}.png"))
            except Exception as error:
                print(f"no screenshot: {error}")
        for log in sorted(os.listdir(work)):
            if log.endswith(".log") and log.startswith("quillpad"):
                with open(os.path.join(work, log), errors="replace") as f:
                    tail = f.read()[-1500:]
                if tail.strip():
                    print(f"--- {log} (end)\n{tail}")
        options.keep = True
        return 1
    finally:
        if x is not None:
            x.close()
        if options.keep:
            print(f"work folder kept: {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


def main(description, name, steps, **more):
    sys.exit(run(description, name, steps, **more))
