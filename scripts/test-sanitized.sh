#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there:
# any report fails the test that caused it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVERO_TESTS=ON -DTALVERO_SANITIZE=ON >/dev/null
cmake --build "$top/build-asan"
cd "$top/build-asan"
export UBSAN_OPTIONS=print_stacktrace=1
ctest --output-on-failure -j "$(nproc)"
