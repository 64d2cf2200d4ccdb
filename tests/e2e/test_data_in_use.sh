# Another clerk holds the data files: the "in use" box takes clicks as it
# takes keys, at once, whether the lock is still held or not, and the first
# click after a wait that was given up acts too.
source "$(dirname "$0")/lib.sh" "$1"

: >"$E2E_DATA/PROPARAY.DAT"
held="$E2E_ROOT/held"
# The other clerk: a classic POSIX lock on the byte of TALVERO.LCK that the
# program locks, held while the file $held stands (and a minute at most).
hold_lock() {
    perl -MFcntl -e '
        my ($lockFile, $held) = @ARGV;
        open(my $f, "+>>", $lockFile) or die "open $lockFile: $!";
        my $lock = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 1, 0);  # struct flock of 64-bit Linux
        fcntl($f, F_SETLKW, $lock) or die "lock: $!";
        open(my $h, ">", $held) or die "$held: $!";
        close($h);
        for (1 .. 1200) { last unless -e $held; select(undef, undef, undef, 0.05); }
    ' "$E2E_DATA/TALVERO.LCK" "$held" &
    holder=$!
    local deadline=$((SECONDS + 10))
    while [[ ! -e "$held" ]]; do
        ((SECONDS < deadline)) || fail "the other clerk did not get the lock"
        sleep 0.05
    done
}
release_lock() {
    rm -f "$held"
    wait "$holder"
}

box="DATA IN USE"
waiting="The data files are in use by another clerk.  Please wait..."
# The opening screen's ENTER button, and the box's buttons.
enter() { click 20 60; }
retry() { click 13 32; }
cancel() { click 13 44; }

start
wait_for "Hit ENTER for the Booking screen or"

# Cancel, clicked while the other clerk still holds the lock.
hold_lock
enter
wait_for "$box"
[[ "$(row 13)" == *"[ Retry ]   [ Cancel ]"* ]] || fail "the buttons are not where the clicks aim"
cancel
wait_gone "$box" 2
wait_gone "$waiting" 2
wait_for "Hit ENTER for the Booking screen or"

# Cancel with the keyboard; once the lock is free the next click goes through.
enter
wait_for "$box"
keys Escape
wait_gone "$box" 2
release_lock
enter
wait_for "Date YYYYMMDD"

# Retry, clicked: the program waits again and goes on once the lock is free.
click 0 18
wait_for "Hit ENTER for the Booking screen or"
hold_lock
enter
wait_for "$box"
retry
wait_gone "$box" 2
wait_for "$waiting"
release_lock
wait_for "Date YYYYMMDD"
wait_gone "$waiting"
running || fail "the program ended"
echo PASS
