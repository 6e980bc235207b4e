#!/usr/bin/env bash
# Installs what the benchmarks need beyond scripts/install-deps.sh, when it
# is missing: xbase64 (Debian's libxbase64-dev), the xBase engine that
# bench/xbase64/ measures ours against. The tests and CI do not need it;
# without it the build leaves that one benchmark out. Safe to run again;
# uses sudo when not run as root.
set -euo pipefail
exec "$(dirname "$0")/install-deps.sh" libxbase64-dev
