#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing,
# and those named as arguments (the fuzzing script asks for clang).
set -euo pipefail

packages=(g++ cmake ninja-build libncurses-dev googletest libgtest-dev tmux cups-client "$@")
# The export's calendar library, the manual page, the Debian package and
# lintian for its test, and a print server for the printing test.
packages+=(libical-dev scdoc groff-base dpkg-dev file cups debhelper lintian)
# The browser that the room board's test renders the pages in, and the
# HTML checker.
packages+=(chromium tidy)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
