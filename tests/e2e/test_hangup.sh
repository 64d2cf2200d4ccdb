# A terminal that goes away (its window closed, the network link dropped)
# ends the program within a second, as SIGHUP does (status 129), even when
# no SIGHUP reaches it: here the program runs in a session of its own, so
# that the pty whose master closes is not its controlling terminal and all
# it sees is a terminal that reads as gone.
source "$(dirname "$0")/lib.sh" "$1"

start_shell
wrapper="$E2E_ROOT/wrapper.pid"
type_text "setsid -w bash -c 'echo \$\$ >\"$wrapper\"; \"\$0\"; echo status=\$? >\"$E2E_STATUS\"' '$E2E_BIN'"
keys Enter
wait_for "Hit ENTER for the Booking screen or"
program="$(pgrep -P "$(cat "$wrapper")" -x talvero)" || fail "the program is not running"

# The pane's master side closes with the tmux server.
tm kill-server
for _ in $(seq 20); do
    e2e_ended "$program" && break
    sleep 0.05
done
if ! e2e_ended "$program"; then
    kill -KILL "$program"  # it would spin on a terminal that is gone
    fail "the program still runs a second after its terminal went away"
fi
status="$(exit_status)"
[[ "$status" == 129 ]] || fail "exit status $status after the terminal went away"
echo PASS
