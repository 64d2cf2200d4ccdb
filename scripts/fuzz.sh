#!/usr/bin/env bash
# Builds one libFuzzer target of fuzz/ with clang into build-fuzz/ (the fuzz
# preset) and runs it for SECONDS, seeded with its committed corpus. New
# inputs collect in build-fuzz/corpus/TARGET, crashing inputs in
# build-fuzz/findings/TARGET;
# fuzz/TARGET.dict, when there is one, is its dictionary.
# Further arguments go to libFuzzer (-jobs=4, -max_len=8192, ...).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ] || [ ! -f "$top/fuzz/$1.cpp" ] || [ "$1" = ReplayMain ]; then
    echo "usage: scripts/fuzz.sh TARGET SECONDS [libFuzzer options]" >&2
    echo "targets: $(cd "$top/fuzz" && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||' | grep -vx ReplayMain | tr '\n' ' ')" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2

"$top/scripts/setup.sh" clang libclang-rt-dev
build="$top/build-fuzz"
mkdir -p "$build"
# Several targets may be started at once; one of them builds at a time.
(
    flock 9
    cd "$top"
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --target "fuzz_$target"
) 9>"$build/.lock"

# A whole-program run makes a data directory per input: keep them in memory.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
scratch="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$scratch" "$findings"
# A hang is an input that runs for half a minute: a whole-program input of
# a hundred deletions over a looping chain of events (a thousand steps
# each) takes four seconds under the sanitizers, and a loaded machine more.
options=(-max_total_time="$seconds" -timeout=30 -artifact_prefix="$findings/")
if [ -f "$top/fuzz/$target.dict" ]; then options+=(-dict="$top/fuzz/$target.dict"); fi
exec "$build/fuzz/fuzz_$target" "${options[@]}" "$@" "$scratch" "$top/fuzz/corpus/$target"
