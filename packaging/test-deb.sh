#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian (no error, no warning), installs it with
# apt on this machine and starts the installed game once from another folder.
set -euo pipefail
cd "$(dirname "$0")/.."
packaging/build-deb.sh
deb=$(ls build-deb/discora_*.deb)
echo "lintian:"
lintian --fail-on error,warning --display-info build-deb/discora_*.changes
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends --reinstall \
  "./$deb"
python3 tests/install/installed_package_test.py
