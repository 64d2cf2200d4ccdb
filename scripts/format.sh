#!/usr/bin/env bash
# Lays out the tracked C++ sources as .clang-format says.
#   scripts/format.sh           rewrites the files that differ
#   scripts/format.sh --check   names them and fails, changing nothing
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" clang-format
cd "$top"
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
case ${1:-} in
    "") clang-format -i -- "${files[@]}" ;;
    --check) clang-format --dry-run --Werror -- "${files[@]}" ;;
    *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
