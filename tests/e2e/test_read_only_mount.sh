# A data directory on a read-only file system (a bind mount remounted
# read-only): check and export read it, the screens open without a box and
# make no file, and a save says which file it could not write.
source "$(dirname "$0")/lib.sh" "$1"

printf '"%-20s"\r\n' Projector >"$E2E_DATA/PROPARAY.DAT"
mount --bind "$E2E_DATA" "$E2E_DATA" 2>/dev/null || {
    echo "SKIP: no bind mount can be made here (it needs root and a mount namespace that allows it)"
    exit 0
}
# Unmounted whatever happens, before the data directory goes.
unmount_then_clean_up() {
    local status=$?
    tm kill-server 2>/dev/null || true
    umount --lazy "$E2E_DATA" || true
    (exit "$status")
    e2e_cleanup
}
trap unmount_then_clean_up EXIT
mount -o remount,bind,ro "$E2E_DATA" || fail "the bind mount could not be made read-only"
if touch "$E2E_DATA/probe" 2>/dev/null; then fail "the read-only mount took a new file"; fi

run() {
    status=0
    env -i PATH=/usr/bin:/bin "${E2E_SANITIZER_ENV[@]}" "$E2E_BIN" "$@" -d "$E2E_DATA" \
        >"$E2E_ROOT/out" 2>"$E2E_ROOT/err" || status=$?
}
run check
[[ "$status" == 0 && "$(cat "$E2E_ROOT/out")" == "No problems found." ]] ||
    fail "check: status $status: $(cat "$E2E_ROOT/out" "$E2E_ROOT/err")"
run export --format csv
[[ "$status" == 0 && ! -s "$E2E_ROOT/err" ]] || fail "export: status $status: $(cat "$E2E_ROOT/err")"

start
wait_for "Hit ENTER for the Booking screen or"
# The booking screen reads the property list, and the record files that are
# not there as empty.
keys Enter
wait_for "Date YYYYMMDD"
screen | grep -qF "WARNING" && fail "the booking screen showed a box: $(screen)"

# OPTIONS, editProperties: add Catering, then Save.
keys F10
wait_for "restFloppy"
keys Enter
wait_for "Property to"
type_text "Catering"
keys Enter
wait_row 5 "Catering"
keys Tab Tab Tab Tab Enter
wait_for "I/O error writing PROPARAY.DAT - hard drive."
screen | grep -qF "Undetermined" && fail "the save was told as an undetermined error"
keys Enter
wait_gone "I/O error writing"

[[ "$(data_files)" == "PROPARAY.DAT" ]] || fail "files were made: $(data_files)"
[[ "$(cat "$E2E_DATA/PROPARAY.DAT")" == "$(printf '"%-20s"\r\n' Projector)" ]] || fail "the property list changed"
running || fail "the program ended by itself"
echo PASS
