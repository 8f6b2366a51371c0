#!/usr/bin/env bash
# Builds the Debian package of the working tree with debhelper (debian/):
#   build-deb/discora_<version>_<arch>.deb
# dpkg-buildpackage writes its results beside the source folder, so the tree is copied into
# build-deb/discora first and the results land in build-deb.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup/ensure-packages.sh --package
out=build-deb
rm -rf "$out"
mkdir -p "$out/discora"
git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' f; do
  [ -e "$f" ] && printf '%s\0' "$f"
done | xargs -0 cp --parents -t "$out/discora"
cd "$out/discora"
DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc
ls -1 ../*.deb
