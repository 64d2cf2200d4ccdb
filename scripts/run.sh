#!/usr/bin/env bash
# Builds the program alone into build-release/ (the release preset) and
# starts it in data/ under the checkout; build/ stays the test build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --program
cd "$top"
cmake --preset release >/dev/null
cmake --build --preset release --target talvero
# A new data/ starts empty: the first screen that needs the data files offers
# to make them, as it does for a clerk in a new directory.
mkdir -p "$top/data"
cd "$top/data"
exec "$top/build-release/talvero"
