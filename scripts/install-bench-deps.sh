#!/usr/bin/env bash
# Installs the Debian packages the benchmarks use beside those of
# install-deps.sh: the peers measured in the same rounds as the program.
# Not needed to build or test. Safe to run again; uses sudo when not root.
set -euo pipefail

packages=(
  # startup_bench: the lightest sticky-notes program, run beside Quillpad
  xpad
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
