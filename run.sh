#!/usr/bin/env bash
# Installs what is missing, builds and starts Quillpad. Notes are kept in
# $QUILLPAD_HOME, or else in ~/.local/share/Quillpad, never under build/.
# Without the desktop side (no Qt), it shows the storage engine at work
# through xbtool on a small demonstration table.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
# Only what is started: the desktop program when Qt is there, else the
# engine's command-line tool. Errors stay on the screen.
targets=xbtool
if ninja -C build -t targets all 2>/dev/null | grep -q '^quillpad:'; then targets="quillpad xbtool"; fi
echo "Building $targets (the first build takes several minutes)..."
ninja -C build -j "$(nproc)" $targets

if [ -x build/app/quillpad ]; then
  # As the program finds it: QUILLPAD_HOME, else the folder chosen in
  # Configure, else the usual one.
  chosen=$(sed -n '/^\[Notes\]/,/^\[/s/^Folder=//p' \
    "${XDG_CONFIG_HOME:-$HOME/.config}/Quillpad/Quillpad.cfg" 2>/dev/null | head -n 1 || true)
  case $chosen in /*) ;; *) chosen= ;; esac
  notes=${QUILLPAD_HOME:-${chosen:-${XDG_DATA_HOME:-$HOME/.local/share}/Quillpad}}
  cat <<EOT

Quillpad is starting. It has no main window: its icon, a yellow note, is in
your panel's system tray (without a tray, a small window called Quillpad
stands in for it). Double click the icon for a new note; right click it for
the menu.
  Your notes folder: $notes
  To quit: "Shutdown Quillpad" in the tray menu, Ctrl+C here, or
           build/app/quillpad --quit
Every note is stored as you type, and the notes showing come back at the
next start.

EOT
  exec build/app/quillpad "$@"
fi

demo=build/demo
mkdir -p "$demo"
table=$demo/people.dbf
rm -f "$demo"/people.*
xbtool=build/tools/xbtool
set -x
$xbtool create "$table" NAME,C,20 CITY,C,15 BORN,D,8 HEIGHT,N,5,2 ACTIVE,L,1
$xbtool append "$table" NAME="Ada Lovelace" CITY=London BORN=18151210 HEIGHT=1.65 ACTIVE=T
$xbtool append "$table" NAME="Émile Zola" CITY=Paris BORN=18400402 HEIGHT=1.72 ACTIVE=F
$xbtool index "$table" 'NAMES,F,F,upper(NAME)'
$xbtool info "$table"
$xbtool dump --order NAMES "$table"
$xbtool check "$table"
