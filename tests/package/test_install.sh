# cmake --install: a stripped program unless told otherwise, and a plain
# configure (no build type, no options) is a Release build without debug
# information and without the tests.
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

# A plain configure is the program as it is installed: no tests, so no
# googletest looked for, and none of the test build's checks compiled in.
cmake -S "$top" -B "$work/plain" -G Ninja >"$work/configure.log" || fail "configure: $(cat "$work/configure.log")"
grep -qx 'TALVERO_TESTS:BOOL=OFF' "$work/plain/CMakeCache.txt" || fail "a plain configure builds the tests"
if grep -q '^GTest_DIR' "$work/plain/CMakeCache.txt"; then fail "a plain configure looks for googletest"; fi
commands="$(ninja -C "$work/plain" -t commands talvero)"
if grep -q 'TALVERO_LOCK_CHECKS' <<<"$commands"; then fail "the program has the test build's checks"; fi
compile="$(grep -m1 ' -c .*main\.cpp' <<<"$commands")"
[[ " $compile " == *" -O2 "* && " $compile " == *" -DNDEBUG "* ]] || fail "not a Release build: $compile"
[[ " $compile " != *" -g "* ]] || fail "built with debug information: $compile"
# The suite's build has them.
grep -q 'TALVERO_LOCK_CHECKS' <<<"$(ninja -C "$build" -t commands talvero)" ||
    fail "the suite's build lacks the test build's checks"
echo PASS
