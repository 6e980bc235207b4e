#!/usr/bin/env bash
# Installs the Debian packages the benchmarks use beside those of
# install-deps.sh, when they are missing: the peers measured in the same
# rounds as ours. The tests and CI do not need them; without them the build
# leaves xbase64_bench out, startup_bench runs without xpad and the convert
# bench leaves out a converter it cannot find. Safe to run again; uses sudo
# when not run as root.
set -euo pipefail
packages=(
  # bench/xbase64/: Debian's xBase engine, measured beside ours
  libxbase64-dev
  # startup_bench: the lightest sticky-notes program, run beside Quillpad
  xpad
  # xbtool_convert_bench.py: Debian's dBASE converters, beside xbtool export
  dbview
  pgdbf
  python3-dbfread
)
exec "$(dirname "$0")/install-deps.sh" "${packages[@]}"
