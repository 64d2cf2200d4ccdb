# The room board as a person sees it: the pages that export --feeds writes,
# rendered by a headless Chromium, show a known booking in its cell, the
# hostile note as text and the PC's letters as typed, and every link leads
# to a page or a feed of the folder; every page passes tidy. Skipped (77)
# where no browser or tidy is installed.
set -euo pipefail
here="$(dirname "$0")"
source "$here/../support/fail.sh"
source "$here/board_data.sh"
source "$here/browser.sh"
bin="$(realpath "${1:?usage: test_board_browser.sh path/to/talvero}")"
if ! board_browser >/dev/null || ! command -v tidy >/dev/null; then
    echo "SKIP: the board's browser test needs chromium and tidy (Debian packages chromium, tidy)"
    exit 77
fi
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir "$root/data" "$root/feeds"
board_data "$root/data"
feeds="$root/feeds"

export_board() {
    "$bin" export --format ics --feeds "$feeds" -d "$root/data" 2>"$root/err" ||
        fail "export --feeds: status $?, $(cat "$root/err")"
}
# The page's document as the browser built it.
dom() {
    run_browser --dump-dom "file://$feeds/$1" >"$root/$1.dom" 2>"$root/browser.log" ||
        fail "the browser could not show $1: $(tail -5 "$root/browser.log")"
    [[ -s "$root/$1.dom" ]] || fail "the browser showed nothing of $1"
    cat "$root/$1.dom"
}

export_board
for page in "$feeds"/*.html; do
    status=0
    out="$(tidy -errors -q "$page" 2>&1)" || status=$?
    ((status < 2)) && [[ -z "$out" ]] || fail "tidy finds errors in $(basename "$page"): $out"
done

today="$(board_day 0)"
index="$(dom index.html)"
# SMITH's booking today, 09:00 to 10:30 in room 101: four free half hours
# from 07:00, then one cell over three.
row="$(sed -n "/<section id=\"d$today\">/,/<\/section>/p" <<<"$index" | grep '<a href="room-101.html">')" ||
    fail "no row of room 101 today in: $index"
cell='<td class="b" colspan="3" title="[^"]*"><span class="sr">09:00–10:30 </span>SMITH JB</td>'
[[ "$row" =~ ^'<tr><th scope="row"><a href="room-101.html">101</a></th>'(\<td\>\</td\>){4}$cell(\<td\>\</td\>){27}'</tr>'$ ]] ||
    fail "room 101's row today is: $row"
grep -q '>MÜLLER HW</td>' <<<"$index" || fail "MÜLLER is not shown as typed"
grep -q '<a href="room-R_26D_20_3C2_3E.html">R&amp;D &lt;2&gt;</a>' <<<"$index" || fail "room R&D <2> is not shown as typed"

room="$(dom room-101.html)"
grep -q '<span class="n">&lt;script&gt;x&lt;/script&gt; &amp; co</span>' <<<"$room" ||
    fail "the hostile note is not shown as text: $room"
for page in "$index" "$room"; do
    ! grep -q '<script' <<<"$page" || fail "a page holds a script"
done

# Every link leads somewhere: an anchor of its page, or a file of the folder.
for name in "$feeds"/*.html; do
    name="$(basename "$name")"
    doc="$(dom "$name")"
    grep -o 'href="[^"]*"' <<<"$doc" | sed 's/^href="//; s/"$//' | sort -u >"$root/links"
    [[ -s "$root/links" ]] || fail "$name has no links"
    while read -r link; do
        if [[ "$link" == \#* ]]; then
            grep -q "id=\"${link#\#}\"" <<<"$doc" || fail "$name links to $link, which it does not hold"
        else
            [[ "$link" != */* && -f "$feeds/$link" ]] || fail "$name links to $link, which is not in the folder"
        fi
    done <"$root/links"
done
grep -q 'href="room-101.ics"' <<<"$room" || fail "room 101's page does not link its feed"

# Room 102 leaves the catalogue: its page says so, and the board has no row
# of it.
head -c 130 "$root/data/ROOMDSCR.DAT" >"$root/rooms" && tail -c 130 "$root/data/ROOMDSCR.DAT" >>"$root/rooms"
mv "$root/rooms" "$root/data/ROOMDSCR.DAT"
export_board
grep -q '<h1>This room is no longer in the catalogue.</h1>' <<<"$(dom room-102.html)" ||
    fail "the page of a room that is gone does not say so"
! grep -q 'room-102.html' <<<"$(dom index.html)" || fail "the board still shows room 102"
