# Printing for real: a private print server with its own configuration and
# socket, and a default queue whose device is a file. The room catalogue
# goes out through the program's default printer (lp, no TALVERO_PRINTER)
# and arrives byte for byte; a queue that is gone gives the printer
# question, and a retry once it is back prints.
source "$(dirname "$0")/../e2e/lib.sh" "$1"
here="$(cd "$(dirname "$0")" && pwd)"

cups="$E2E_ROOT/cups"
sock="$cups/cups.sock"
printed="$E2E_ROOT/printed"
mkdir -p "$cups/conf" "$cups/spool/tmp" "$cups/cache" "$cups/state" "$cups/log"
# The server hands jobs to its filters as user lp, who must reach them.
chmod 755 "$E2E_ROOT"

cat >"$cups/conf/cupsd.conf" <<EOF
Listen $sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
# Anyone who runs the test may set up its queues.
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$cups/conf/cups-files.conf" <<EOF
ServerRoot $cups/conf
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
FileDevice Yes
EOF

cupsd_pid=""
stop_cups() {
    [[ -n "$cupsd_pid" ]] || return 0
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
}
trap 'stop_cups; e2e_cleanup' EXIT

cups_log() { cat "$cups/log/error_log" "$cups/log/cupsd.out" 2>/dev/null | tail -20; }

/usr/sbin/cupsd -f -c "$cups/conf/cupsd.conf" -s "$cups/conf/cups-files.conf" >"$cups/log/cupsd.out" 2>&1 &
cupsd_pid=$!
deadline=$((SECONDS + 20))
until [[ -S "$sock" ]]; do
    kill -0 "$cupsd_pid" 2>/dev/null || fail "the print server did not start: $(cups_log)"
    ((SECONDS < deadline)) || fail "the print server has no socket: $(cups_log)"
    sleep 0.05
done

# The clients ask this server only: no client.conf or lpoptions of the machine.
client=(env CUPS_SERVER="$sock" CUPS_SERVERROOT="$cups/conf" HOME="$E2E_ROOT")
add_queue() {
    : >"$printed"
    chmod 666 "$printed"
    "${client[@]}" lpadmin -p talvero -E -v "file://$printed" -P "$here/passthrough.ppd" 2>"$cups/log/lpadmin" ||
        fail "lpadmin: $(cat "$cups/log/lpadmin")"
    "${client[@]}" lpadmin -d talvero 2>>"$cups/log/lpadmin" || fail "lpadmin -d: $(cat "$cups/log/lpadmin")"
}
add_queue

# Room S<e-acute>ANCE (code page 437 byte 82h) with two properties, one
# with an e-acute too.
printf '"%-20s"\r\n' Projector $'Caf\x82' >"$E2E_DATA/PROPARAY.DAT"
printf '%-10s%-20s%-20s%-20s%-60s' $'S\x82ANCE' 12 Projector $'Caf\x82' "" >"$E2E_DATA/ROOMDSCR.DAT"

start CUPS_SERVER="$sock" CUPS_SERVERROOT="$cups/conf"
wait_for "Hit ENTER for the Booking screen or"
# The room catalogue, then Print.
open_catalogue SéANCE
keys Enter

# What the room catalogue prints, in UTF-8; today's date comes from the
# clock, so its line is matched by its form.
crlf=$'\r\n'
rule="$(printf '%17s' '')R O O M   D E S C R I P T I O N   R E P O R T"
columns="   ROOM         SIZE                 PROPERTIES                             "
room_line="| # SéANCE    | 12   |$(printf '%-20s' Projector)|Café$(printf '%16s' '')"
expected_head="$rule$crlf$crlf"
expected_tail="$crlf$crlf$crlf$crlf$columns$crlf$crlf$room_line$crlf$crlf$crlf$crlf"

printed_hex() { od -An -v -tx1 "$printed" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# Waits until the job is in (its last lines have arrived), then compares
# every byte.
check_printed() {
    local deadline=$((SECONDS + 20)) tail_hex date_line want
    tail_hex="$(hex_of "$expected_tail")"
    until [[ "$(printed_hex)" == *"$tail_hex" ]]; do
        ((SECONDS < deadline)) || fail "the job did not arrive: $(od -c "$printed" | head) $(cups_log)"
        sleep 0.05
    done
    date_line="$(sed -n 3p "$printed")"
    [[ "$date_line" =~ ^\ {30}[A-Za-z]{3,9}\ [0-9]{2},\ \ [0-9]{4}$'\r'$ ]] || fail "date line [$date_line]"
    want="$expected_head${date_line%$'\r'}$expected_tail"
    [[ "$(printed_hex)" == "$(hex_of "$want")" ]] ||
        fail "the job's bytes differ: $(diff <(od -c "$printed") <(printf '%s' "$want" | od -c))"
}
check_printed

# The queue goes away: lp fails, and the program asks whether to retry.
"${client[@]}" lpadmin -x talvero 2>>"$cups/log/lpadmin" || fail "lpadmin -x: $(cat "$cups/log/lpadmin")"
keys Enter
wait_for "Device fault."
add_queue
keys Enter
wait_gone "Device fault."
check_printed
running || fail "the program ended"
echo PASS
