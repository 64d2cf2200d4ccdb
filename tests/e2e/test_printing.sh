# Printing the room list says so at the foot of the screen for as long as the printer
# takes to accept it: here an lp that takes the job only once the notice shows.
source "$(dirname "$0")/lib.sh" "$1"

: >"$E2E_DATA/PROPARAY.DAT"
printf '%-10s%-20s%-100s' 101 20 Projector >"$E2E_DATA/ROOMDSCR.DAT"
mkdir "$E2E_ROOT/bin"
printf '#!/bin/sh\nwhile [ ! -e "%s/go" ]; do sleep 0.05; done\ncat >"%s/printed"\n' "$E2E_ROOT" "$E2E_ROOT" \
    >"$E2E_ROOT/bin/lp"
chmod +x "$E2E_ROOT/bin/lp"
start PATH="$E2E_ROOT/bin:/usr/bin:/bin"
wait_for "Hit ENTER for the Booking screen or"

# The room catalogue, then Print, on a terminal of 24 rows: the notice
# takes the last one while it stands.
tm resize-window -t "$E2E_SESSION" -x 80 -y 24
open_catalogue 101
click 19 33
wait_row 23 "Printing.  Please wait..."

# The printer takes the list: the notice goes and the list is on paper.
touch "$E2E_ROOT/go"
wait_gone "Printing.  Please wait..."
[[ -z "$(row 23)" ]] || fail "the last row is not given back: [$(row 23)]"
grep -q "R O O M   D E S C R I P T I O N   R E P O R T" "$E2E_ROOT/printed" || fail "nothing printed"
grep -q "| # 101       | 20   |Projector" "$E2E_ROOT/printed" || fail "the room is not printed"
running || fail "the program ended"
echo PASS
