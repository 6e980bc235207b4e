#!/usr/bin/env bash
# Installs the Debian packages Quillpad needs to build and test, when they are
# missing, or the packages named on the command line instead. Safe to run
# again; uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-multimedia-dev libgl-dev
  # translations: lupdate and lrelease for the .ts files, and Qt's own
  # translations of its standard dialogs
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # xbtool to-sqlite
  libsqlite3-dev
  python3 python3-dbf python3-dbfread
  # Qt draws the SVG application icon through these plugins
  libqt6svg6
  # the task bar hints on X11 windows, and the global shortcut's key grab
  libxcb1-dev libxcb-keysyms1-dev
  # the session bus: the running copy's name and interfaces, the shortcuts
  # portal (Qt's D-Bus module, and the bus itself)
  libqt6dbus6 dbus
  # end-to-end test: X server, window manager, tray host, input, screenshots;
  # a second X server whose screens (RandR monitors) can be added and taken
  # away while it runs, xrandr to do so, and pdftotext to read a printed note
  xvfb openbox tint2 xdotool x11-utils imagemagick
  tigervnc-standalone-server x11-xserver-utils poppler-utils
  # ... in German and Russian (locale-gen below), and read by a screen
  # reader's interface (the AT-SPI bus under its own D-Bus session)
  locales at-spi2-core python3-pyatspi dbus
  # the desktop's selection for quillpad --new --selection; gdbus calls the
  # running copy on the bus
  xclip libglib2.0-bin
  # the import tests make notes with these note programs (and Gnote's bus)
  xpad gnote dbus-daemon
  # checks the desktop entry
  desktop-file-utils
  # the .deb: CPack's dependency scan and file checks, then the checks of
  # the installed files (AppStream, manual pages) and of the package
  dpkg-dev file appstream groff-base lintian
)

# The locales the end-to-end test starts the program in; packages named on
# the command line come instead of the list and the locales.
locales=(de_DE.UTF-8 ru_RU.UTF-8)
[ $# -gt 0 ] && packages=("$@") && locales=()

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
missing_locales=()
for l in "${locales[@]}"; do
  # locale -a spells them de_DE.utf8
  if ! locale -a 2>/dev/null | grep -qix "${l%%.*}.utf8"; then missing_locales+=("$l"); fi
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    # Uncommented in /etc/locale.gen, or added when the line is not there.
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      $sudo sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen >/dev/null
fi
