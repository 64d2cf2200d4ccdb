# talvero init makes a directory ready for the screens: the empty property
# list in a new directory or a set that lost it, nothing in one that has it.
set -euo pipefail
source "$(dirname "$0")/../support/fail.sh"
bin="$(realpath "${1:?usage: test_init.sh path/to/talvero}")"
root="$(mktemp -d)"
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT

run() {
    status=0
    "$bin" "$@" >"$root/out" 2>"$root/err" </dev/null || status=$?
}

# A new directory: an empty PROPARAY.DAT and no other data file.
mkdir "$root/new"
run init -d "$root/new"
[[ "$status" == 0 && ! -s "$root/err" ]] || fail "init of a new directory: status $status, $(cat "$root/err")"
[[ -f "$root/new/PROPARAY.DAT" && ! -s "$root/new/PROPARAY.DAT" ]] || fail "no empty PROPARAY.DAT was made"
[[ -z "$(cd "$root/new" && ls | grep -v -x -e PROPARAY.DAT -e TALVERO.LCK)" ]] ||
    fail "init made more than the property list: $(ls "$root/new")"
grep -q "PROPARAY.DAT" "$root/out" || fail "init did not say what it made: $(cat "$root/out")"

# A property list already there is left as it is.
printf '"%-20s"\r\n' Projector >"$root/new/PROPARAY.DAT"
before="$(md5sum "$root/new/PROPARAY.DAT")"
run init -d "$root/new"
[[ "$status" == 0 && "$(md5sum "$root/new/PROPARAY.DAT")" == "$before" ]] ||
    fail "init changed an existing property list (status $status)"

# A set that lost its property list (the name in another case is no list).
mkdir "$root/damaged"
printf 'x%.0s' $(seq 63) >"$root/damaged/booking.dat"
status=0
(cd "$root/damaged" && "$bin" init >"$root/out" 2>"$root/err" </dev/null) || status=$?
[[ "$status" == 0 && -f "$root/damaged/PROPARAY.DAT" && ! -s "$root/damaged/PROPARAY.DAT" ]] ||
    fail "init of a set without its property list: status $status"
[[ "$(wc -c <"$root/damaged/booking.dat")" == 63 ]] || fail "init touched booking.dat"

# A directory that cannot be written to (not for root, who writes anyway).
if [[ "$(id -u)" != 0 ]]; then
    mkdir "$root/locked"
    chmod a-w "$root/locked"
    run init -d "$root/locked"
    [[ "$status" == 2 && -s "$root/err" && ! -e "$root/locked/PROPARAY.DAT" ]] ||
        fail "init of a read-only directory: status $status, $(cat "$root/err")"
fi

run init -d "$root/missing"
[[ "$status" == 2 ]] || fail "init of a missing directory: status $status"
echo PASS
