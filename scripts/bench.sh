#!/usr/bin/env bash
# Builds the benchmark in its own Release build (build-bench/) and runs it;
# any arguments go to the benchmark (--runs N, --budget SECONDS, --only TEXT,
# --records N, --generate DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALVERO_TESTS=OFF >/dev/null
cmake --build "$top/build-bench" --target talvero_bench
exec "$top/build-bench/talvero_bench" "$@"
