# The screens need 80 x 24: a smaller window gets a polite message, and back
# at size the screen is drawn again; a larger one shows the screen centred.
source "$(dirname "$0")/lib.sh" "$1"

start
wait_for "Hit ENTER for the Booking screen or"
tm resize-window -t "$E2E_SESSION" -x 80 -y 24
wait_row 0 "  OPTIONS  MISC"
wait_row 20 "Hit ENTER for the Booking screen or"
tm resize-window -t "$E2E_SESSION" -x 60 -y 20
wait_for "please enlarge"
wait_gone "Hit ENTER for the Booking screen or"
tm resize-window -t "$E2E_SESSION" -x 100 -y 31
wait_gone "please enlarge"
# Three rows and ten columns of margin all round.
wait_row 3 "            OPTIONS  MISC"
[[ "$(row 3)" == "            OPTIONS  MISC"* ]] || fail "the screen is not centred: [$(row 3)]"
[[ -z "$(row 2)" ]] || fail "the row above the screen is not empty: [$(row 2)]"
wait_row 23 "Hit ENTER for the Booking screen or"
running || fail "the program ended"
echo PASS
