# SIGTERM ends the program with the terminal given back.
source "$(dirname "$0")/lib.sh" "$1"

start
wait_for "Hit ENTER for the Booking screen or"
shell_pid="$(tm display-message -p -t "$E2E_SESSION" '#{pane_pid}')"
program_pid="$(pgrep -P "$shell_pid" -x talvero)" || fail "the program is not running"
kill -TERM "$program_pid"
status="$(exit_status)"
[[ "$status" == 143 ]] || fail "exit status $status after SIGTERM"
wait_for "$E2E_PROMPT_SHOWN"
[[ "$(alternate_screen)" == 0 ]] || fail "the alternate screen is still on"
echo PASS
