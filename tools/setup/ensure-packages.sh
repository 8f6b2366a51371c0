#!/usr/bin/env bash
# Installs the Debian packages Discora needs to build, run and test, if any are missing.
# Runs as root or through sudo. Recommended packages are left out on purpose: the GTK platform
# theme they bring replaces Qt's own file dialog.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libfluidsynth-dev timgm6mb-soundfont
  libgtest-dev
  fonts-liberation fonts-comic-neue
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
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
