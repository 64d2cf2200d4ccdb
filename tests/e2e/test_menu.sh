# F10 opens OPTIONS with its items in order, separator lines between them.
source "$(dirname "$0")/lib.sh" "$1"

start
wait_for "Hit ENTER for the Booking screen or"
keys F10
wait_for "restFloppy"

# The rows of the drop-down, from the first item to the last, cut at the
# box's right edge (the opening screen shows beside it).
menu="$(screen | sed -n '/editProperties/,/Exit/p' | grep -o '^[│├][^│┤]*[│┤]')" ||
    fail "no box lines around the menu items"
items="$(grep -o '[A-Za-z]\+' <<<"$menu" | paste -sd' ')" || true
[[ "$items" == "editProperties setUpRooms makeBooking prtRoomSurvey Backup restHard restFloppy Exit" ]] ||
    fail "items: $items"
rows="$(wc -l <<<"$menu")"
[[ "$rows" -eq 15 ]] || fail "expected 8 items and 7 separators, got $rows rows"
separators="$(grep -c '├─*┤' <<<"$menu")"
[[ "$separators" -eq 7 ]] || fail "expected 7 separator lines, got $separators"
# Items and separator lines alternate.
sed -n '2~2p' <<<"$menu" | grep -qv '├' && fail "a separator is missing between two items"

# Esc closes the menu; the opening screen is there again.
keys Escape
wait_gone "restFloppy"
wait_for "Hit ENTER for the Booking screen or"
echo PASS
