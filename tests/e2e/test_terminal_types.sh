# A terminal type the system does not describe runs as a close kin, with a
# line on standard error; one that cannot move the cursor, or no TERM at
# all, is refused with status 2 and a message naming it. NO_COLOR gives the
# look of a terminal without colours.
source "$(dirname "$0")/lib.sh" "$1"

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

# The pane with its attributes: colours as SGR codes, the default ones (39, 49) aside.
colours='\[([0-9;]*;)?(3[0-7]|4[0-7]|9[0-7]|10[0-7]|38|48)[;m]'
keys C-l
launch_with NO_COLOR=1
wait_for "Hit ENTER for the Booking screen or"
look="$(tm capture-pane -e -p -t "$E2E_SESSION")"
grep -qE "$colours" <<<"$look" && fail "colours are drawn under NO_COLOR"
grep -qF $'\e[7m' <<<"$look" || fail "the focus is not in reverse under NO_COLOR"
keys F10 Up Enter
wait_for "Click OK to Exit"
keys Enter
[[ "$(exit_status)" == 0 ]] || fail "the program under NO_COLOR did not end cleanly"
launch
wait_for "Hit ENTER for the Booking screen or"
grep -qE "$colours" <<<"$(tm capture-pane -e -p -t "$E2E_SESSION")" || fail "no colours without NO_COLOR"
echo PASS
