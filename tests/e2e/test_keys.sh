# Keys as terminals send them. Under TERM=vt100, whose description lists
# no F10 of today's emulators, their F10 opens the menu all the same, and
# sequences nobody knows (F13, a title, Alt with a letter) type nothing
# into a field. F1 shows the keys; Esc cancels the calendar.
source "$(dirname "$0")/lib.sh" "$1"

: >"$E2E_DATA/PROPARAY.DAT"
start TERM=vt100
wait_for "Hit ENTER for the Booking screen or"
keys Enter
wait_for "Date YYYYMMDD"
# Last Name has the focus.
type_text "ab"
type_text $'\e[25~'
type_text "cd"
type_text $'\e]0;a title\a'
type_text "e"
type_text $'\eq'
type_text "f"
wait_row 2 "Last Name        abcdef "
[[ "$(row 2)" != *"["* && "$(row 2)" != *"~"* ]] || fail "a sequence was typed into the field: $(row 2)"
keys F10
wait_for "restFloppy"
keys Escape
wait_gone "restFloppy"

keys F1
wait_for " KEYS "
wait_for "F10             the menu bar"
keys Escape
wait_gone " KEYS "
wait_row 2 "Last Name        abcdef "

# The calendar by its button; Esc is its CANCEL.
keys F10 Up Enter
wait_for "Click OK to Exit"
keys Enter
[[ "$(exit_status)" == 0 ]] || fail "the program under vt100 did not end cleanly"
launch
wait_for "Hit ENTER for the Booking screen or"
keys Enter
wait_for "Date YYYYMMDD"
click 9 64
wait_for "PREVIOUS MONTH"
keys Escape
wait_gone "PREVIOUS MONTH"
wait_for "Date YYYYMMDD"
running || fail "the program ended"
echo PASS
