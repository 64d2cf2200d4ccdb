#!/usr/bin/env bash
# Configures and builds into build/ (the default preset: the program and its
# tests); further arguments go to the configure step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
cd "$top"
cmake --preset default "$@" >/dev/null
cmake --build --preset default
