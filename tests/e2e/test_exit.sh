# Exit asks "Click OK to Exit": Cancel keeps the program running, OK ends it
# with status 0 and gives the terminal back. A directory without data is
# left empty, and check says it holds none.
source "$(dirname "$0")/lib.sh" "$1"

# Opens OPTIONS and picks its last item, Exit.
pick_exit() {
    keys F10
    wait_for "restFloppy"
    keys Up Enter
    wait_for "Click OK to Exit"
}

start
wait_for "Hit ENTER for the Booking screen or"

pick_exit
keys Escape
wait_gone "Click OK to Exit"
wait_for "Hit ENTER for the Booking screen or"
running || fail "Cancel ended the program"

pick_exit
keys Enter
status="$(exit_status)"
[[ "$status" == 0 ]] || fail "exit status $status"
wait_for "$E2E_PROMPT_SHOWN"
[[ "$(alternate_screen)" == 0 ]] || fail "the alternate screen is still on"
[[ "$(screen | head -1)" == "$E2E_PROMPT_SHOWN" ]] || fail "the shell prompt is not back"
[[ -z "$(data_files)" ]] || fail "the exit left files: $(data_files)"
status=0
env "${E2E_SANITIZER_ENV[@]}" "$E2E_BIN" check -d "$E2E_DATA" >"$E2E_ROOT/out" 2>"$E2E_ROOT/err" || status=$?
[[ "$status" == 2 && "$(cat "$E2E_ROOT/err")" == "talvero: $E2E_DATA holds no Talvero data files" ]] ||
    fail "check after the exit: status $status, $(cat "$E2E_ROOT/err")"
echo PASS
