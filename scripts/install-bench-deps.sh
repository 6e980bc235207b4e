#!/usr/bin/env bash
# Installs what the benchmarks need beyond scripts/install-deps.sh, when it
# is missing: xbase64 (Debian's libxbase64-dev), the xBase engine that
# bench/xbase64/ measures ours against. The tests and CI do not need it;
# without it the build leaves that one benchmark out. Safe to run again;
# uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")"

./install-deps.sh

packages=(libxbase64-dev)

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
