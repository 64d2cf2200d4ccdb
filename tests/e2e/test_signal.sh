# SIGTERM, SIGHUP, SIGINT and SIGQUIT end the program with the terminal
# given back: the alternate screen left and mouse reporting off.
source "$(dirname "$0")/lib.sh" "$1"

start
for signal in TERM HUP INT QUIT; do
    wait_for "Hit ENTER for the Booking screen or"
    shell_pid="$(tm display-message -p -t "$E2E_SESSION" '#{pane_pid}')"
    program_pid="$(pgrep -P "$shell_pid" -x talvero)" || fail "the program is not running"
    kill -"$signal" "$program_pid"
    status="$(exit_status)"
    [[ "$status" == $((128 + $(kill -l "$signal"))) ]] || fail "exit status $status after SIG$signal"
    wait_for "$E2E_PROMPT_SHOWN"
    [[ "$(alternate_screen)" == 0 ]] || fail "the alternate screen is still on after SIG$signal"
    [[ "$(mouse_reporting)" == 000 ]] || fail "mouse reporting is still on after SIG$signal"
    [[ "$(screen | head -1)" == "$E2E_PROMPT_SHOWN" ]] || fail "no shell prompt after SIG$signal"
    launch
done
echo PASS
