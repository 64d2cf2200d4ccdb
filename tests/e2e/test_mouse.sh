# The mouse: a click on a button, on a combo box and its drop-down (the
# more-mark and the wheel scroll it), and on a menu title.
source "$(dirname "$0")/lib.sh" "$1"

: >"$E2E_DATA/PROPARAY.DAT"
start
wait_for "Hit ENTER for the Booking screen or"

# The opening screen's ENTER button, three rows high at client row 18.
click 20 60
wait_for "Date YYYYMMDD"
# Start Time's box (client row 4): its drop-down opens below it, eight rows.
click 5 66
wait_row 6 "07:00a"
wait_row 13 "10:30a"
# The mark in the bottom right corner shows the next rows.
click 13 73
wait_row 6 "10:30a"
wait_row 13 "02:00p"
wheel_down 9 66
wait_row 13 "03:30p"
wheel_up 9 66
wait_row 13 "02:00p"
# A click on an entry picks it and closes the list.
click 11 66
wait_row 5 "Start Time    01:00p"
wait_gone "02:00p"
# Duration (client row 5) starts with its blank entry.
click 6 64
wait_row 8 "01:00"
click 9 64
wait_row 6 "Duration    01:30"

# The form's own EXIT title leads to the opening screen.
click 0 18
wait_for "Hit ENTER for the Booking screen or"
running || fail "the program ended"
echo PASS
