#!/usr/bin/env bash
# Installs what the benchmarks need beyond scripts/install-deps.sh, when it
# is missing: xbase64 (Debian's libxbase64-dev), the xBase engine that
# bench/xbase64/ measures ours against, and Debian's dBASE converters that
# bench/xbtool_convert_bench.py measures xbtool export beside (dbview,
# pgdbf, python3-dbfread). The tests and CI do not need them; without
# xbase64 the build leaves that one benchmark out, without a converter the
# convert bench leaves that peer out. Safe to run again; uses sudo when not
# run as root.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" libxbase64-dev dbview pgdbf python3-dbfread
