#!/usr/bin/env bash
# Builds the program and its tests and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top"
ctest --preset default -j "$(nproc)"
