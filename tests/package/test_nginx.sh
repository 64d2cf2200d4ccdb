# The nginx lines of contrib/ serve the feed folder as it is copied: the
# calendars the program writes as text/calendar, the board's pages beside
# them as HTML, in UTF-8. Skipped (status 77) where nginx is not installed.
set -euo pipefail
source "$(dirname "$0")/../support/fail.sh"
top="$(realpath "${1:?usage: test_nginx.sh path/to/source path/to/talvero}")"
program="$(realpath "${2:?usage: test_nginx.sh path/to/source path/to/talvero}")"
nginx="$(PATH="$PATH:/usr/sbin" command -v nginx)" || { echo "SKIP: nginx is not installed"; exit 77; }
work="$(mktemp -d)"
server=""
trap '[[ -z "$server" ]] || kill "$server" 2>/dev/null; rm -rf "$work"' EXIT

# The folder the snippet serves is the one the service writes.
snippet="$top/contrib/nginx-feeds.conf"
folder=/run/talvero-feeds/
grep -q "alias $folder;" "$snippet" || fail "the snippet does not serve $folder"
grep -q -- "--feeds ${folder%/} " "$top/debian/talvero.talvero-feeds.service" ||
    fail "the service does not write $folder"

mkdir "$work/data" "$work/feeds" "$work/tmp"
printf '"%-20s"\r\n' Projector >"$work/data/PROPARAY.DAT"
"$program" export --format ics --feeds "$work/feeds" -d "$work/data" || fail "the feeds were not written"
sed "s|$folder|$work/feeds/|" "$snippet" >"$work/snippet.conf"

# One process, in the foreground, as whoever runs the test, with every path
# it writes in the work folder.
start_server() {
    cat >"$work/nginx.conf" <<CONF
daemon off;
master_process off;
pid $work/nginx.pid;
error_log stderr;
events {}
http {
    access_log off;
    client_body_temp_path $work/tmp/body;
    proxy_temp_path $work/tmp/proxy;
    fastcgi_temp_path $work/tmp/fastcgi;
    uwsgi_temp_path $work/tmp/uwsgi;
    scgi_temp_path $work/tmp/scgi;
    server {
        listen 127.0.0.1:$1;
        include $work/snippet.conf;
    }
}
CONF
    "$nginx" -e stderr -p "$work/" -c "$work/nginx.conf" 2>>"$work/nginx.log" &
    server=$!
}

# The response to GET PATH, its head's line ends as LF.
get() {
    exec 3<>"/dev/tcp/127.0.0.1/$port" || return 1
    printf 'GET %s HTTP/1.0\r\nHost: localhost\r\n\r\n' "$1" >&3
    tr -d '\r' <&3
    exec 3<&-
}

# A free port among a few tried; nginx says so when one is taken.
for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    start_server "$port"
    for _ in $(seq 100); do
        if get / >/dev/null 2>&1; then break 2; fi
        kill -0 "$server" 2>/dev/null || break
        sleep 0.05
    done
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
done
[[ -n "$server" ]] || fail "nginx did not start: $(cat "$work/nginx.log")"

head_of() { sed '/^$/q' <<<"$1"; }
response="$(get /calendars/all.ics)"
[[ "$response" == "HTTP/1.1 200 OK"* ]] || fail "all.ics: $(head_of "$response")"
grep -qx 'Content-Type: text/calendar; charset=utf-8' <<<"$response" || fail "all.ics: $(head_of "$response")"
grep -qx 'BEGIN:VCALENDAR' <<<"$response" || fail "all.ics is not the feed: $response"
response="$(get /calendars/index.html)"
grep -qx 'Content-Type: text/html; charset=utf-8' <<<"$response" || fail "index.html: $(head_of "$response")"
grep -q '<h1>Room board</h1>' <<<"$response" || fail "index.html is not the board: $response"
response="$(get /calendars/room-999.ics)"
[[ "$response" == "HTTP/1.1 404 "* ]] || fail "a missing feed: $(head_of "$response")"
echo PASS
