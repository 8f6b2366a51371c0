#!/usr/bin/env bash
# Installs the Debian packages Discora needs to build, run and test, if any are missing.
#   ensure-packages.sh             what building and the headless tests need
#   ensure-packages.sh --package   also what building and checking the Debian package needs
#   ensure-packages.sh --desktop   also the --package set and what the desktop tests need: an X server in memory, a
#                                  window manager, Wayland compositors (sway, weston), input
#                                  events and window properties from the command line,
#                                  screenshots, the accessibility tree (AT-SPI)
# Runs as root or through sudo. Recommended packages are left out on purpose: the GTK platform
# theme they bring replaces Qt's own file dialog, and openbox and imagemagick would pull in a
# whole desktop.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-wayland libfluidsynth-dev libpulse-dev timgm6mb-soundfont
  libxcb1-dev libfontconfig-dev
  # the monkey's clock dispatches the window system's events itself
  qt6-base-private-dev
  libgtest-dev
  fonts-liberation fonts-comic-neue
  python3 desktop-file-utils appstream
  # lupdate and lrelease for the translations, Qt's own translations for its standard buttons
  # and dialogs, and a font with the Chinese and Japanese glyphs
  qt6-l10n-tools qt6-translations-l10n fonts-noto-cjk
)
if [ "${1:-}" = "--package" ] || [ "${1:-}" = "--desktop" ]; then
  packages+=(debhelper dpkg-dev fakeroot lintian)
fi
if [ "${1:-}" = "--desktop" ]; then
  packages+=(python3 xvfb xauth xdotool x11-utils openbox imagemagick pulseaudio pulseaudio-utils)
  # Wayland compositors in memory, keys, screenshots, and the wlroots pointer protocol (its
  # description ships with the Rust wayland-protocols sources) for the tests' pointer client.
  packages+=(sway wtype grim weston libwayland-dev librust-wayland-protocols-dev)
  # The accessibility tree: a private session bus, the accessibility bus, and AT-SPI for Python.
  packages+=(dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
  # dbus-launch, which libdbus runs to start a bus for an X display that has none: a case
  # checks that the game never has it started.
  packages+=(dbus-x11)
  # The translated desktop cases start the game under LANG=de_DE.UTF-8 and ja_JP.UTF-8.
  packages+=(locales)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The locales of the translated desktop cases, where they are not generated yet.
if [ "${1:-}" = "--desktop" ]; then
  for wanted in de_DE ja_JP; do
    if ! locale -a 2>/dev/null | grep -qx "${wanted}.utf8"; then
      $sudo sed -i "s/^# *\(${wanted}.UTF-8 UTF-8\)/\1/" /etc/locale.gen
      grep -q "^${wanted}.UTF-8 UTF-8" /etc/locale.gen ||
        echo "${wanted}.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
      regenerate=1
    fi
  done
  if [ -n "${regenerate:-}" ]; then $sudo locale-gen; fi
fi
