# The Debian package that CPack makes from the build: its name, the program
# and the manual page in it, its metadata and its run-time dependencies.
set -euo pipefail
build="$(realpath "${1:?usage: test_package.sh path/to/build}")"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || fail "cpack: $(cat "$out/cpack.log")"
version="$("$build/talvero" --version)"
version="${version#talvero }"
arch="$(dpkg --print-architecture)"
deb="$out/talvero_${version}_${arch}.deb"
[[ -f "$deb" ]] || fail "no $deb among: $(ls "$out")"

files="$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sort)"
[[ "$files" == $'./usr/bin/talvero\n./usr/share/man/man1/talvero.1.gz' ]] || fail "the package holds: $files"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == talvero ]] || fail "Package: $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "Version: $(field Version)"
[[ "$(field Architecture)" == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ -n "$(field Maintainer)" && -n "$(field Description)" ]] || fail "no Maintainer or Description"
# Each library the program links, and lp, which it starts.
depends="$(field Depends)"
for wanted in libc6 libstdc++6 libncursesw6 libtinfo6 libical3 cups-client; do
    [[ ", $depends," == *", $wanted"[\ ,]* ]] || fail "Depends lacks $wanted: $depends"
done

# What it installs runs, and the manual page opens.
dpkg-deb -x "$deb" "$out/unpacked"
[[ "$("$out/unpacked/usr/bin/talvero" --version)" == "talvero $version" ]] || fail "the packaged program does not run"
zcat "$out/unpacked/usr/share/man/man1/talvero.1.gz" | grep -q '^\.TH "talvero" "1"' || fail "the manual page has no title"
echo PASS
