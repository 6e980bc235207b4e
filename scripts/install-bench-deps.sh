#!/usr/bin/env bash
# The Debian packages the benchmarks use beside those of install-deps.sh:
# the peers measured in the same rounds as the program. Not needed to build
# or test. Installed as install-deps.sh installs its own.
packages=(
  # startup_bench: the lightest sticky-notes program, run beside Quillpad
  xpad
)
exec "$(dirname "$0")/install-deps.sh" "${packages[@]}"
