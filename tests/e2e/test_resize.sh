# A window smaller than 80 x 25 gets a polite message; back at size, the
# screen is drawn again.
source "$(dirname "$0")/lib.sh" "$1"

start
wait_for "Hit ENTER for the Booking screen or"
tm resize-window -t "$E2E_SESSION" -x 60 -y 20
wait_for "please enlarge"
wait_gone "Hit ENTER for the Booking screen or"
tm resize-window -t "$E2E_SESSION" -x 80 -y 25
wait_for "Hit ENTER for the Booking screen or"
wait_gone "please enlarge"
running || fail "the program ended"
echo PASS
