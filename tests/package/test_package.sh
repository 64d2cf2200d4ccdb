# The Debian package built from a copy of the source as a packager would
# (dpkg-buildpackage, without the test suite): lintian finds no error and no
# warning, and the package holds the program, its manual page, the feed
# units (hardened) and the nginx lines for them, with the dependencies the
# program needs and lp only recommended.
set -euo pipefail
source "$(dirname "$0")/../support/fail.sh"
top="$(realpath "${1:?usage: test_package.sh path/to/source}")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The build writes into its source tree: build a copy without the builds.
mkdir "$work/src"
tar -C "$top" --exclude='./build*' --exclude=./.git --exclude='./obj-*' --exclude=./debian/.debhelper \
    --exclude=./debian/talvero --exclude=./debian/files --exclude='./debian/*.substvars' \
    --exclude=./debian/debhelper-build-stamp -cf - . | tar -C "$work/src" -xf -
(cd "$work/src" && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1 ||
    fail "dpkg-buildpackage: $(tail -40 "$work/build.log")"

version="$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
deb="$work/talvero_${version}_${arch}.deb"
dbgsym="$work/talvero-dbgsym_${version}_${arch}.deb"
[[ -f "$deb" && -f "$dbgsym" ]] || fail "the build made: $(ls "$work")"

# lintian speaks of running as root on stderr; only its tags count.
tags="$(lintian -I --pedantic "$work/talvero_${version}_${arch}.changes" 2>/dev/null)" ||
    fail "lintian failed: $tags"
[[ -n "$tags" ]] && echo "$tags"
if grep -q '^[EW]:' <<<"$tags"; then fail "lintian: $(grep '^[EW]:' <<<"$tags")"; fi

files="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)"
expected="./lib/systemd/system/talvero-feeds.service
./lib/systemd/system/talvero-feeds.timer
./usr/bin/talvero
./usr/share/doc/talvero/changelog.gz
./usr/share/doc/talvero/copyright
./usr/share/doc/talvero/examples/nginx-feeds.conf
./usr/share/man/man1/talvero.1.gz"
[[ "$files" == "$expected" ]] || fail "the package holds: $files"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
depends="$(field Depends)"
for wanted in libc6 libstdc++6 libncursesw6 libtinfo6 libical3; do
    [[ ", $depends," == *", $wanted"[\ ,]* ]] || fail "Depends lacks $wanted: $depends"
done
[[ "$depends" != *cups* ]] || fail "lp is a hard dependency: $depends"
[[ "$(field Recommends)" == cups-client ]] || fail "Recommends: $(field Recommends)"

# The feed timer is installed, not switched on: postinst enables it only
# where it was installed and enabled before (an upgrade), and starts nothing.
postinst="$(dpkg-deb --ctrl-tarfile "$deb" | tar -xOf - ./postinst)"
grep -q "if deb-systemd-helper debian-installed 'talvero-feeds.timer'" <<<"$postinst" ||
    fail "postinst switches the timer on: $postinst"
if grep -q 'deb-systemd-invoke' <<<"$postinst"; then fail "postinst starts a unit: $postinst"; fi

# The program runs, stripped; its debug symbols are in talvero-dbgsym.
dpkg-deb -x "$deb" "$work/unpacked"
program="$work/unpacked/usr/bin/talvero"
[[ "$("$program" --version)" == "talvero $version" ]] || fail "the packaged program does not run"
[[ "$(file -b "$program")" == *", stripped"* ]] || fail "not stripped: $(file -b "$program")"
build_id="$(file -b "$program" | sed -n 's/.*BuildID\[sha1\]=\([0-9a-f]*\).*/\1/p')"
[[ "$(dpkg-deb -c "$dbgsym")" == *"/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"* ]] ||
    fail "talvero-dbgsym lacks the debug file of $build_id"
# The service's command, run with the packaged program on a small data
# directory and a feed directory of this test, writes the feeds.
units="$work/unpacked/lib/systemd/system"
exec_start="$(sed -n 's/^ExecStart=//p' "$units/talvero-feeds.service")"
mkdir "$work/data" "$work/feeds"
printf '"%-20s"\r\n' Projector >"$work/data/PROPARAY.DAT"
command="${exec_start//\/usr\/bin\/talvero/$program}"
command="${command//\/run\/talvero-feeds/$work/feeds}"
command="${command//\$\{TALVERO_DATA\}/$work/data}"
read -ra words <<<"$command"
"${words[@]}" || fail "the service's command failed: $command"
[[ -f "$work/feeds/all.ics" ]] || fail "the service's command wrote no feeds: $command"
if command -v systemd-analyze >/dev/null; then
    sed "s|/usr/bin/talvero|$program|" "$units/talvero-feeds.service" >"$work/talvero-feeds.service"
    cp "$units/talvero-feeds.timer" "$work/"
    systemd-analyze verify --man=no "$work/talvero-feeds.service" "$work/talvero-feeds.timer" ||
        fail "systemd-analyze finds fault with the units"
    # Hardened to what its job allows: rated "OK" (2.0) or better.
    security="$(systemd-analyze security --offline=yes "$work/talvero-feeds.service" 2>&1)" ||
        fail "systemd-analyze security: $security"
    rating="$(sed -n 's/.*Overall exposure level for talvero-feeds\.service: \([0-9.]*\) .*/\1/p' <<<"$security")"
    [[ -n "$rating" ]] || fail "systemd-analyze security gave no rating: $security"
    awk -v rating="$rating" 'BEGIN { exit !(rating <= 2.0) }' ||
        fail "the feed service is rated $rating: $security"
fi
cmp "$top/contrib/nginx-feeds.conf" "$work/unpacked/usr/share/doc/talvero/examples/nginx-feeds.conf" ||
    fail "the package's nginx lines are not those of contrib/"

[[ "$(zcat "$work/unpacked/usr/share/man/man1/talvero.1.gz")" == *$'\n.TH "talvero" "1"'* ]] ||
    fail "the manual page has no title"
grep -q '^License: Expat' "$work/unpacked/usr/share/doc/talvero/copyright" || fail "the copyright file names no licence"
echo PASS
