# A data directory on a share that keeps its locks on this machine (here
# sshfs, as a mount table of the test's own tells it): the screens say so
# once before anything else and go on as usual after OK; check says it as a
# warning with its status unchanged; TALVERO_TRUST_LOCKS=1 silences both.
source "$(dirname "$0")/lib.sh" "$1"

table="$E2E_ROOT/mountinfo"
echo "1 0 $(stat -c '%Hd:%Ld' "$E2E_DATA") / / rw,relatime - fuse.sshfs clerk@server:/office rw,user_id=1000" >"$table"
warning="The data directory is on a network drive (fuse.sshfs) that does not lock files for other machines.  Only one clerk at a time may use it."

start TALVERO_TEST_MOUNT_TABLE="$table"
# The box's text, as it wraps at its width.
wait_for "The data directory is on a network drive (fuse.sshfs) that does not lock"
for text in "WARNING" "files for other machines.  Only one clerk at a time may use it." "[ OK ]"; do
    screen | grep -qF -- "$text" || fail "the box does not show \"$text\""
done
keys Enter
wait_gone "WARNING"
wait_for "Hit ENTER for the Booking screen or"
# Once a run: the menu opened and closed brings no box back.
keys F10
wait_for "restFloppy"
keys Escape
wait_gone "restFloppy"
screen | grep -qF "WARNING" && fail "the box came again"
[[ -z "$(data_files)" ]] || fail "start-up created files: $(data_files)"
running || fail "the program ended by itself"

# check wants a set of data files to look at: a fresh one's property list.
: >"$E2E_DATA/PROPARAY.DAT"
check() {
    status=0
    env -i PATH=/usr/bin:/bin "${E2E_SANITIZER_ENV[@]}" TALVERO_TEST_MOUNT_TABLE="$table" "$@" \
        "$E2E_BIN" check -d "$E2E_DATA" >"$E2E_ROOT/out" 2>"$E2E_ROOT/err" || status=$?
}
check
[[ "$status" == 0 && "$(cat "$E2E_ROOT/out")" == "No problems found." ]] || fail "check: status $status"
[[ "$(cat "$E2E_ROOT/err")" == "talvero: warning: $warning" ]] || fail "check warned: $(cat "$E2E_ROOT/err")"
check TALVERO_TRUST_LOCKS=1
[[ "$status" == 0 && ! -s "$E2E_ROOT/err" ]] || fail "a trusted share warned: $(cat "$E2E_ROOT/err")"

# A share the administrator trusts: no box.
keys F10
wait_for "restFloppy"
keys Up Enter
wait_for "Click OK to Exit"
keys Enter
[[ "$(exit_status)" == 0 ]] || fail "exit status"
type_text "TALVERO_TRUST_LOCKS=1 "
launch
wait_for "Hit ENTER for the Booking screen or"
screen | grep -qF "WARNING" && fail "a trusted share shows the box"
echo PASS
