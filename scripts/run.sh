#!/usr/bin/env bash
# Builds the program and starts it in data/ under the checkout.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh" -DTALVERO_TESTS=OFF
mkdir -p "$top/data"
# The property screens need the property file to exist; an empty one will do.
[ -e "$top/data/PROPARAY.DAT" ] || : > "$top/data/PROPARAY.DAT"
cd "$top/data"
exec "$top/build/talvero"
