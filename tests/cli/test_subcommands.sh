# check and export run from a script on a data directory given with -d:
# their statuses, their output on standard output, and the data files
# left exactly as they were.
set -euo pipefail
source "$(dirname "$0")/../support/fail.sh"
bin="$(realpath "${1:?usage: test_subcommands.sh path/to/talvero}")"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
data="$root/data"
mkdir "$data"
cd "$root"

pad() { printf '%-*.*s' "$2" "$2" "$1"; }
le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))"; }
free_slots() { printf ' 99999%.0s' $(seq "$1"); }

# Room 101; SMITH's booking 1 with one event in it on 20 June 1995, 09:00 to
# 10:00 (slots 17 and 18, held in schedule record 1).
{ pad 101 10; pad 20 20; pad "" 100; } >"$data/ROOMDSCR.DAT"
{ pad SMITH 15; pad JB 4; pad "Board, Q2" 24; pad 19950601 8; pad 5551234 8; le16 1; le16 1; } >"$data/BOOKING.DAT"
{ le16 1; le16 0; le16 1; pad 101 10; pad 19950620 8; printf a; pad 09:00a 6; pad 10:00a 6; le16 1; printf '\0\0\0\0'; } \
    >"$data/EVENT.DAT"
{ pad 101 10; pad 19950620 8; pad "" 16; printf XX; pad "" 30
  free_slots 16; printf ' 1    %.0s' 1 2; free_slots 30; } >"$data/ROOMSCHD.DAT"
printf '"%-20s"\r\n' Projector >"$data/PROPARAY.DAT"

snapshot() { (cd "$data" && stat -c '%n %s %Y' * && md5sum *); }
before="$(snapshot)"

run() {
    status=0
    "$bin" "$@" >"$root/out" 2>"$root/err" </dev/null || status=$?
}

run check -d "$data"
[[ "$status" == 0 && "$(cat "$root/out")" == "No problems found." && ! -s "$root/err" ]] ||
    fail "check of sound data: status $status, $(cat "$root/out" "$root/err")"

run -d "$data" export --format csv
[[ "$status" == 0 && ! -s "$root/err" ]] || fail "export csv: status $status, $(cat "$root/err")"
[[ "$(cat "$root/out")" == $'date,start,end,room,last name,initials,phone,notes,id\r\n1995-06-20,1995-06-20 09:00,1995-06-20 10:00,101,SMITH,JB,5551234,"Board, Q2",19950620T0900-1-'*$'@talvero\r' ]] ||
    fail "export csv gave: $(cat "$root/out")"

run export --format ics --room 101 -d "$data"
[[ "$status" == 0 ]] || fail "export ics: status $status"
grep -q $'^DTSTART:19950620T090000\r$' "$root/out" || fail "export ics gave: $(cat "$root/out")"

# The feeds: a calendar per room and person and all of them, in a directory
# of their own, and the room board beside them.
mkdir "$root/feeds"
run export --format ics --feeds "$root/feeds" -d "$data"
[[ "$status" == 0 && ! -s "$root/out" && ! -s "$root/err" ]] || fail "export --feeds: status $status, $(cat "$root/err")"
[[ "$(ls "$root/feeds" | tr '\n' ' ')" == "all.ics index.html person-SMITH.ics room-101.html room-101.ics " ]] ||
    fail "the feeds are: $(ls -A "$root/feeds")"
run export --format csv --feeds "$root/feeds" -d "$data"
[[ "$status" == 2 && "$(cat "$root/err")" == *"--feeds writes calendars: it needs --format ics"* ]] ||
    fail "csv feeds: status $status, $(cat "$root/err")"

[[ "$(snapshot)" == "$before" ]] || fail "check or export changed the data files"

# A torn last event and a journal: two lines, status 1.
printf 'torn' >>"$data/EVENT.DAT"
printf torn >"$data/TALVERO.JNL"
before="$(snapshot)"
run check -d "$data"
[[ "$status" == 1 ]] || fail "check of damaged data: status $status"
[[ "$(cat "$root/out")" == "EVENT.DAT record 2: partial record of 4 bytes at the end of the file; the program does not read it
TALVERO.JNL: a journal is left that was cut short while it was written, before any data file was changed; the next start removes it
2 problems found." ]] || fail "check of damaged data gave: $(cat "$root/out")"
[[ "$(snapshot)" == "$before" ]] || fail "check changed the data files"

# A data file that cannot be read: status 2, nothing on standard output.
mkdir -p "$root/unreadable/BOOKING.DAT"
for sub in check "export --format csv"; do
    # shellcheck disable=SC2086
    run $sub -d "$root/unreadable"
    [[ "$status" == 2 && ! -s "$root/out" ]] || fail "$sub of an unreadable file: status $status"
    [[ "$(cat "$root/err")" == "talvero: cannot read BOOKING.DAT: BOOKING.DAT is not a regular file" ]] || fail "$(cat "$root/err")"
done
[[ "$(ls -A "$root/unreadable")" == BOOKING.DAT ]] || fail "files were created: $(ls -A "$root/unreadable")"

# A directory without data files is no clean set of them.
mkdir "$root/empty"
for sub in check "export --format csv"; do
    # shellcheck disable=SC2086
    run $sub --data-dir "$root/empty"
    [[ "$status" == 2 && ! -s "$root/out" ]] || fail "$sub of an empty directory: status $status"
    [[ "$(cat "$root/err")" == "talvero: $root/empty holds no Talvero data files" ]] || fail "$(cat "$root/err")"
done
echo PASS
