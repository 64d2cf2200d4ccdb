#!/usr/bin/env bash
# Builds the benchmark in the Release build (build-release/: the bench build
# preset over the release configuration) and runs it; any arguments go to the
# benchmark (--runs N, --budget SECONDS, --only TEXT, --records N, --generate DIR).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
(
    cd "$top"
    cmake --preset release >/dev/null
    cmake --build --preset bench
)
exec "$top/build-release/talvero_bench" "$@"
