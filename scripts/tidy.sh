#!/usr/bin/env bash
# Runs the checks of .clang-tidy over the program's sources (src/, fuzz/,
# bench/) as the default build compiles them; any finding fails.
# The tests stay out: clang-tidy 14 cannot parse a lambda that captures a
# structured binding, which C++20 and g++ allow.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" clang-tidy
cd "$top"
cmake --preset default >/dev/null
run-clang-tidy -quiet -j "$(nproc)" -p build "^$top/(src|fuzz|bench)/"
