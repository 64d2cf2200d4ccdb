#!/usr/bin/env bash
# The README's picture of the room board: the board of the browser test's
# data (bookings from today on), as a headless Chromium draws it.
#   scripts/board-screenshot.sh [OUT.png]    (default: docs/board.png)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$top/docs/board.png}")
"$top/scripts/setup.sh" fonts-dejavu-core
cd "$top"
cmake --preset default >/dev/null
cmake --build --preset default --target talvero
source tests/e2e/board_data.sh
source tests/e2e/browser.sh
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir "$root/data" "$root/feeds"
board_data "$root/data"
build/talvero export --format ics --feeds "$root/feeds" -d "$root/data"
mkdir -p "$(dirname "$out")"
run_browser --hide-scrollbars --window-size=1280,560 "--screenshot=$out" "file://$root/feeds/index.html" 2>/dev/null
echo "wrote $out"
