# The screens in the terminal's own character set. In ISO-8859-1 no byte of
# UTF-8 reaches the terminal: box lines come from its line-drawing set,
# stored bytes show as themselves where the set has them, and a menu that
# opens and closes leaves no cell behind. Under no locale at all the
# screens stay in UTF-8; TALVERO_CHARSET=ascii sends ASCII alone, and a
# setting it does not know is refused. A terminal without an alternate
# screen is cleared at the exit.
source "$(dirname "$0")/lib.sh" "$1"

# A property of code page 437 bytes: e acute (0x82), the pound (0x9C) and alpha (0xE0).
printf '"Caf\x82 \x9c5 \xe0           "\r\n' >"$E2E_DATA/PROPARAY.DAT"
RAW="$E2E_ROOT/raw"

# The bytes the program wrote that match the pattern of hex pairs PATTERN
# (grep -E), each once.
raw_bytes() { od -An -v -tx1 "$RAW" | tr -s ' ' '\n' | grep -E "^($1)\$" | sort -u | paste -sd' ' || true; }

# Runs the screens under env "$@" with what they write kept in $RAW: the
# property list, and the menu opened and closed over it; then the exit.
run_screens() {
    rm -f "$RAW"
    tm pipe-pane -t "$E2E_SESSION" "cat >'$RAW'"
    launch_with "$@"
    wait_for "Hit ENTER for the Booking screen or"
    keys F10 Enter
    wait_for "Edit Properties"
    wait_for "Caf"
    local before
    before="$(screen)"
    keys F10
    wait_for "restFloppy"
    keys Escape
    wait_gone "restFloppy"
    [[ "$(screen)" == "$before" ]] || fail "the menu left cells behind under env $*"
    keys F10 Up Enter
    wait_for "Click OK to Exit"
    keys Enter
    [[ "$(exit_status)" == 0 ]] || fail "the program under env $* did not end cleanly: $(cat "$E2E_ROOT/err")"
    tm pipe-pane -t "$E2E_SESSION"
    [[ -s "$RAW" ]] || fail "nothing was captured under env $*"
    keys C-l
}

start_shell

locales="$E2E_ROOT/locales"
mkdir "$locales"
if localedef -i en_US -f ISO-8859-1 "$locales/en_US.ISO-8859-1" 2>/dev/null &&
    [[ "$(LOCPATH="$locales" LC_ALL=en_US.ISO-8859-1 locale charmap 2>/dev/null)" == ISO-8859-1 ]]; then
    run_screens LOCPATH="$locales" LANG=en_US.ISO-8859-1
    # C1 bytes are no characters of ISO-8859-1, and every UTF-8 form of a
    # box line or an arrow holds some.
    outside="$(raw_bytes '[89].')"
    [[ -z "$outside" ]] || fail "bytes outside ISO-8859-1 were written: $outside"
    [[ "$(raw_bytes 'e9|a3')" == "a3 e9" ]] || fail "e acute and the pound were not written as themselves"
    grep -qF $'\e(0' "$RAW" || fail "the box lines are not drawn from the line-drawing set"
    grep -qF '5 ?' "$RAW" || fail "alpha, which ISO-8859-1 lacks, is not shown as ?"
else
    echo "SKIP: no ISO-8859-1 locale can be made here (localedef and the locales' sources are needed)"
fi

run_screens LANG= LC_ALL= LC_CTYPE=
iconv -f UTF-8 -t UTF-8 "$RAW" >/dev/null 2>&1 || fail "without a locale the screens are not written in UTF-8"
grep -qF '─' "$RAW" || fail "without a locale the box lines are not UTF-8"
grep -qF 'Café' "$RAW" || fail "without a locale e acute is not UTF-8"

run_screens TALVERO_CHARSET=ascii
outside="$(raw_bytes '[89a-f].')"
[[ -z "$outside" ]] || fail "TALVERO_CHARSET=ascii wrote bytes outside ASCII: $outside"

launch_with TALVERO_CHARSET=latin9
[[ "$(exit_status)" == 2 ]] || fail "an unknown TALVERO_CHARSET was not refused with status 2"
[[ "$(cat "$E2E_ROOT/err")" == "talvero: TALVERO_CHARSET=latin9 is not a character set of the screens (ascii or utf-8)" ]] ||
    fail "standard error for an unknown TALVERO_CHARSET: $(cat "$E2E_ROOT/err")"

# vt220 has no alternate screen: the exit clears what the screens drew.
keys C-l
launch_with TERM=vt220
wait_for "Hit ENTER for the Booking screen or"
[[ "$(alternate_screen)" == 0 ]] || fail "vt220 runs on an alternate screen"
keys F10 Up Enter
wait_for "Click OK to Exit"
keys Enter
[[ "$(exit_status)" == 0 ]] || fail "the program under vt220 did not end cleanly"
wait_for "$E2E_PROMPT_SHOWN"
left="$(screen | sed '/^$/d')"
[[ "$left" == "$E2E_PROMPT_SHOWN" ]] || fail "the screens stayed on the terminal after the exit: $left"
echo PASS
