#!/usr/bin/env bash
# Builds the benchmark in its own Release build (build-bench/, the bench
# preset) and runs it; any arguments go to the benchmark (--runs N,
# --budget SECONDS, --only TEXT, --records N, --generate DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
(
    cd "$top"
    cmake --preset bench >/dev/null
    cmake --build --preset bench
)
exec "$top/build-bench/talvero_bench" "$@"
