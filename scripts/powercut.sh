#!/usr/bin/env bash
# The long power-cut sweep: every writing action cut off after each change,
# with wider bounds than the suite's (a directory's unflushed name changes
# in every subset up to six, writes of up to three blocks torn every way)
# and every recovery cut off in turn. Prints how many states each action
# tried; takes some minutes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/build.sh"
cd "$top/build"
TALVERO_POWERCUT=long ./test_store --gtest_filter='*PowerCut*' "$@"
