#!/usr/bin/env bash
# Several clerks at once on one data directory, for minutes rather than the
# test suite's seconds: CLERKS processes of STEPS random actions each.
#   scripts/clerks.sh [CLERKS] [STEPS]     (default 8 clerks, 3000 steps)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
export TALVERO_LOAD_CLERKS="${1:-8}" TALVERO_LOAD_STEPS="${2:-3000}"
echo "$TALVERO_LOAD_CLERKS clerks, $TALVERO_LOAD_STEPS steps each"
time "$top/build/test_booking" --gtest_filter='Load.*'
