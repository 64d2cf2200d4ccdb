# cmake --install: a stripped program unless told otherwise, and a build
# that names no build type is a Release build without debug information.
set -euo pipefail
source "$(dirname "$0")/../support/fail.sh"
top="$(realpath "${1:?usage: test_install.sh path/to/source path/to/build}")"
build="$(realpath "${2:?usage: test_install.sh path/to/source path/to/build}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "install: $(cat "$work/install.log")"
[[ "$(file -b "$work/prefix/bin/talvero")" == *", stripped"* ]] ||
    fail "installed unstripped: $(file -b "$work/prefix/bin/talvero")"
[[ -f "$work/prefix/share/man/man1/talvero.1.gz" ]] || fail "no manual page: $(find "$work/prefix")"

cmake -S "$top" -B "$work/plain" -G Ninja -DTALVERO_TESTS=OFF >"$work/configure.log" ||
    fail "configure: $(cat "$work/configure.log")"
commands="$(ninja -C "$work/plain" -t commands talvero)"
compile="$(grep -m1 ' -c .*main\.cpp' <<<"$commands")"
[[ " $compile " == *" -O2 "* && " $compile " == *" -DNDEBUG "* ]] || fail "not a Release build: $compile"
[[ " $compile " != *" -g "* ]] || fail "built with debug information: $compile"
echo PASS
