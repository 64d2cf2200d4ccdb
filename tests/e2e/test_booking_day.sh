# A clerk's day with the keyboard alone: a property, a room, a booking found
# and saved, the room's events, the event deleted again and the exit.
source "$(dirname "$0")/lib.sh" "$1"

: >"$E2E_DATA/PROPARAY.DAT"
start
wait_for "Hit ENTER for the Booking screen or"

# OPTIONS, editProperties: add Projector (Enter presses Add), then Save,
# the fourth stop after the entry box.
keys F10
wait_for "restFloppy"
keys Enter
wait_for "Property to"
type_text "Projector"
keys Enter
wait_row 5 "Projector"
keys Tab Tab Tab Tab Enter
wait_for "LIST SAVED"

# setUpRooms: room 101 is new, so the focus waits in the size box.
keys F10
wait_for "restFloppy"
keys Down Enter
wait_for "Enter room Number"
type_text "101"
keys Enter
wait_gone "Enter room Number"
wait_row 3 "101"
type_text "20"
# Three stops on to the available properties; pick Projector, three more to
# Add Property, two more to Save.
keys Tab Tab Tab Down
keys Tab Tab Tab Enter
wait_row 3 "Projector                   Projector"
keys Tab Tab Enter
wait_for "ROOM SAVED"

# makeBooking: the focus starts on the last name; the date holds today.
keys F10
wait_for "restFloppy"
keys Down Down Enter
wait_for "Date YYYYMMDD"
today="$(row 1 | grep -o '[0-9]\{8\}')" || fail "no date on the booking screen"
type_text "Smith"
keys Tab
type_text "jb"
keys Tab
type_text "555-1234"
keys Tab Tab
type_text "10"
# On past the room number and the properties to the start time; Space opens
# its list, Down walks it, Enter picks.
keys Tab Tab Tab Space
wait_row 6 "07:00a"
keys Down Down Down Down Down Enter
wait_row 5 "Start Time    09:00a"
# The end time list, two stops on: a first letter jumps to the times that
# begin with it.
keys Tab Tab Space
wait_row 9 "07:00a"
type_text "11"
keys Enter
wait_row 7 "End Time      10:30a"
# Back to the property list, then on to SELECT PROPERTY.
keys BTab BTab BTab Down
wait_row 3 "Projector"
keys Tab Tab Tab Tab Tab Tab Tab Enter
wait_row 13 "Projector"
keys Tab Tab Enter
wait_for "A room HAS been found"
wait_row 7 "101"
keys Tab Tab Enter
wait_for "THE RESERVATION IS MADE."

# The five data files and their safety copies.
expect_size BOOKING.DAT 63
expect_size EVENT.DAT 43
expect_size ROOMSCHD.DAT 354
expect_size ROOMDSCR.DAT 130
expect_size PROPARAY.DAT 24
for f in BOOKING EVENT ROOMSCHD ROOMDSCR PROPARAY; do
    cmp -s "$E2E_DATA/$f.DAT" "$E2E_DATA/$f.TMP" || fail "$f.TMP differs from $f.DAT"
done
blanks() { printf '%*s' "$1" ''; }
expect_bytes PROPARAY.DAT 0 "\"Projector$(blanks 11)\""
expect_hex PROPARAY.DAT 22 "0d 0a"
expect_bytes ROOMDSCR.DAT 0 "101$(blanks 7)20$(blanks 18)Projector$(blanks 11)$(blanks 80)"
expect_bytes BOOKING.DAT 0 "SMITH$(blanks 10)JB  $(blanks 24)${today}555-1234"
expect_hex BOOKING.DAT 59 "01 00 01 00"
expect_hex EVENT.DAT 0 "01 00 00 00 01 00"
expect_bytes EVENT.DAT 6 "101$(blanks 7)${today}a09:00a10:30a"
expect_hex EVENT.DAT 37 "01 00 00 00 00 00"
# 09:00 to 10:30 holds slots 17-19 under booking 1.
expect_bytes ROOMSCHD.DAT 0 "101$(blanks 7)${today}$(blanks 16)XXX$(blanks 29)"
slot() { printf ' 99999%.0s' $(seq "$1"); }
expect_bytes ROOMSCHD.DAT 66 "$(slot 16) 1     1     1    $(slot 29)"

# VIEW ROOM, the next stop, shows the event between free stretches.
keys Tab Enter
wait_for "ROOM EVENTS"
wait_for "09:00-10:30 | SMITH           | JB   | 555-1234 |"
wait_for "10:30       | am"
# Its EXIT (the third title) leads back; DELETE EVENT is three stops on.
keys F10 Right Right Enter
wait_for "Date YYYYMMDD"
keys Tab Tab Tab Enter
wait_for "You are deleting an event"
keys Enter
wait_for "The event is deleted"
expect_hex EVENT.DAT 0 "00 00 00 00 00 00"
expect_bytes ROOMSCHD.DAT 0 "$(blanks 66)"

# Exit, OK, then OK at the backup reminder: the program ends well.
keys F10
wait_for "restFloppy"
keys Up Enter
wait_for "Click OK to Exit"
keys Enter
wait_for "A reminder to back-up your data files."
keys Enter
status="$(exit_status)"
[[ "$status" == 0 ]] || fail "exit status $status"
echo PASS
