# A terminal type the system does not describe runs as a close kin, with a
# line on standard error; one that cannot move the cursor, or no TERM at
# all, is refused with status 2 and a message naming it.
source "$(dirname "$0")/lib.sh" "$1"

# Runs the program under the environment change "$@", its standard error
# kept in a file; returns at once.
launch_with() {
    rm -f "$E2E_STATUS"
    type_text "env $* '$E2E_BIN' 2>'$E2E_ROOT/err'; echo \"status=\$?\" >'$E2E_STATUS'"
    keys Enter
}

start
wait_for "Hit ENTER for the Booking screen or"
keys F10 Up Enter
wait_for "Click OK to Exit"
keys Enter
[[ "$(exit_status)" == 0 ]] || fail "the program did not end"
keys C-l

launch_with TERM=xterm-kitty
wait_for "Hit ENTER for the Booking screen or"
[[ "$(row 0)" == "  OPTIONS  MISC"* ]] || fail "the menu bar is not drawn as xterm: [$(row 0)]"
keys F10 Up Enter
wait_for "Click OK to Exit"
keys Enter
[[ "$(exit_status)" == 0 ]] || fail "the program under xterm-kitty did not end cleanly"
[[ "$(cat "$E2E_ROOT/err")" == "talvero: this system has no description of TERM=xterm-kitty; using xterm-256color" ]] ||
    fail "standard error under xterm-kitty: $(cat "$E2E_ROOT/err")"

before="$(data_files)"
for term in TERM=dumb -u\ TERM; do
    launch_with "$term"
    status="$(exit_status)"
    [[ "$status" == 2 ]] || fail "status $status under env $term"
    case "$term" in
    TERM=dumb) want="talvero: the terminal TERM=dumb cannot move its cursor, which the screens need" ;;
    *) want="talvero: TERM is not set, so the type of this terminal is unknown" ;;
    esac
    [[ "$(cat "$E2E_ROOT/err")" == "$want" ]] || fail "standard error under env $term: $(cat "$E2E_ROOT/err")"
    [[ "$(alternate_screen)" == 0 ]] || fail "the alternate screen is on after env $term"
done
[[ "$(data_files)" == "$before" ]] || fail "a refused start made files: $(data_files)"
echo PASS
