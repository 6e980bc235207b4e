#!/usr/bin/env bash
# Installs the Debian packages the benchmarks in bench/ measure beside
# Quillpad's own code, when they are missing. Not needed to build or test.
set -euo pipefail

packages=(
  # xbtool export beside Debian's dBASE converters
  dbview
  pgdbf
  python3-dbfread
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
