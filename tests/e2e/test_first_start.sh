# A newcomer in an empty directory: Enter asks whether to make the data
# files here; Cancel leaves the directory empty, OK makes the empty property
# list and opens the booking screen.
source "$(dirname "$0")/lib.sh" "$1"

question="This directory holds no Talvero data files.  Create them here?"
start
wait_for "Hit ENTER for the Booking screen or"
keys Enter
wait_for "$question"
# The folder it would fill, on the line below.
wait_for "$(cd "$E2E_DATA" && pwd -P)"
keys Escape
wait_gone "$question"
wait_for "Hit ENTER for the Booking screen or"
[[ -z "$(data_files)" ]] || fail "a refused screen left files: $(data_files)"

keys Enter
wait_for "$question"
keys Enter
wait_for "EVENT BOOKING"
expect_size PROPARAY.DAT 0
running || fail "the program ended"
echo PASS
