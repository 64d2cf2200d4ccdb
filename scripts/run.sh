#!/usr/bin/env bash
# Builds the program and starts it in data/ under the checkout.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" -DTALVERO_TESTS=OFF
# A new data/ starts empty: the first screen that needs the data files offers
# to make them, as it does for a clerk in a new directory.
mkdir -p "$top/data"
cd "$top/data"
exec "$top/build/talvero"
