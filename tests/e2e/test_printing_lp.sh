# Printing through lp never freezes the screens: while an lp that hangs
# (a print server that never answers) runs, the screen says so and follows a
# change of the window's size, and SIGTERM ends the program at once, lp
# with it. An lp that fails has its own reason shown under the device fault.
source "$(dirname "$0")/lib.sh" "$1"

: >"$E2E_DATA/PROPARAY.DAT"
printf '%-10s%-20s%-100s' 101 20 Projector >"$E2E_DATA/ROOMDSCR.DAT"
mkdir "$E2E_ROOT/bin"
lp="$E2E_ROOT/bin/lp"
start PATH="$E2E_ROOT/bin:/usr/bin:/bin"
wait_for "Hit ENTER for the Booking screen or"
open_catalogue 101

# lp says why it cannot print, and fails. The box's buttons take clicks:
# OK runs lp again, Cancel gives up.
runs="$E2E_ROOT/lp.runs"
printf '#!/bin/sh\ncat >/dev/null\necho run >>"%s"\necho "lp: Error - No default destination." >&2\nexit 1\n' \
    "$runs" >"$lp"
chmod +x "$lp"
click 19 33
wait_for "Device fault.  Check that your printer is on line if attempting to print."
wait_for "lp: Error - No default destination."
[[ "$(row 13)" == *"[ OK ]   [ Cancel ]"* ]] || fail "the buttons are not where the clicks aim"
click 13 31
deadline=$((SECONDS + 10))
while [[ "$(wc -l <"$runs")" != 2 ]]; do
    ((SECONDS < deadline)) || fail "OK did not run lp again"
    sleep 0.05
done
wait_for "[ Cancel ]"
click 13 42
wait_for "Hit ENTER for the Booking screen or"

# lp hangs: the program keeps drawing, and a SIGTERM ends both.
printf '#!/bin/sh\necho $$ >"%s/lp.pid"\nexec sleep 600\n' "$E2E_ROOT" >"$lp"
open_catalogue 101
click 19 33
wait_row 24 "Printing.  Please wait..."
tm resize-window -t "$E2E_SESSION" -x 100 -y 31
wait_row 3 "            OPTIONS  MISC  EXIT"
wait_row 27 "          Printing.  Please wait..."
lp_pid="$(cat "$E2E_ROOT/lp.pid")"
shell_pid="$(tm display-message -p -t "$E2E_SESSION" '#{pane_pid}')"
program_pid="$(pgrep -P "$shell_pid" -x talvero)" || fail "the program is not running"
kill -TERM "$program_pid"
status="$(exit_status 5)"
[[ "$status" == 143 ]] || fail "exit status $status after SIGTERM while printing"
e2e_ended "$lp_pid" || fail "lp is still running"
[[ "$(alternate_screen)" == 0 ]] || fail "the alternate screen is still on"
echo PASS
