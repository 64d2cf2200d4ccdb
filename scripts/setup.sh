#!/usr/bin/env bash
# Installs, when missing, the Debian packages that the build and its tests
# need: the build's from Build-Depends in debian/control, their one list
# (with the compiler and the packaging tools that every Debian build
# implies), and below the few tools that only the tests use.
#   setup.sh [--program] [PACKAGE...]
# --program: only what building and running the program needs (the build's
# list without the packaging tools). Further arguments name more packages
# (the fuzzing script asks for clang).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# The tests alone: the unit tests' framework, tmux for the screens, a print
# server and lp, the manual page's renderer, file for the stripped program,
# lintian for the package, a browser and an HTML checker for the web board,
# and the locales' sources for the screens drawn in Latin-1.
test_tools=(googletest libgtest-dev tmux cups cups-client groff-base file lintian chromium tidy locales)

program_only=false
if [ "${1:-}" = --program ]; then
  program_only=true
  shift
fi

# The names in Build-Depends, without versions, architectures and profiles;
# debhelper-compat, the packaging's, is left to apt-get build-dep.
build_depends() {
  sed -n '/^Build-Depends:/,/^[^ ]/p' "$top/debian/control" | sed '1s/^Build-Depends://; /^[^ ]/d' |
    tr ',' '\n' | sed 's/[(<[].*//; s/|.*//; s/[[:space:]]//g' | grep -v -e '^$' -e '^debhelper-compat$'
}

missing() {
  for p in "$@"; do
    dpkg -s "$p" >/dev/null 2>&1 || echo "$p"
  done
}

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q --no-install-recommends)

if $program_only; then
  mapfile -t names < <(build_depends)
  mapfile -t wanted < <(missing build-essential "${names[@]}" "$@")
  [ ${#wanted[@]} -eq 0 ] && exit 0
  echo "Installing: ${wanted[*]}"
  "${apt[@]}" update
  "${apt[@]}" install "${wanted[@]}"
  exit 0
fi

mapfile -t wanted < <(missing "${test_tools[@]}" "$@")
if command -v dpkg-checkbuilddeps >/dev/null && (cd "$top" && dpkg-checkbuilddeps 2>/dev/null); then
  [ ${#wanted[@]} -eq 0 ] && exit 0
  build_deps_met=true
else
  build_deps_met=false
fi
"${apt[@]}" update
if ! $build_deps_met; then
  echo "Installing the build dependencies of debian/control"
  "${apt[@]}" build-dep "$top"
fi
if [ ${#wanted[@]} -gt 0 ]; then
  echo "Installing: ${wanted[*]}"
  "${apt[@]}" install "${wanted[@]}"
fi
