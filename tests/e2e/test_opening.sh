# The opening screen comes up and start-up creates no data file.
source "$(dirname "$0")/lib.sh" "$1"

start
wait_for "T A L V E R O"
wait_for "Hit ENTER for the Booking screen or"
[[ "$(alternate_screen)" == 1 ]] || fail "the program does not use the alternate screen"
[[ "$(screen | head -1)" == *OPTIONS*MISC* ]] || fail "no menu bar on the first row"
[[ "$(screen | wc -l)" -eq 25 ]] || fail "the pane is not 25 rows"
leftover="$(data_files)"
[[ -z "$leftover" ]] || fail "start-up created files: $leftover"
running || fail "the program ended by itself"
echo PASS
