# Drives the built program in a detached tmux session of 80 x 25.
# Source it with the program as $1:  source "$(dirname "$0")/lib.sh" "$1"
# The program runs from a shell in a fresh data directory; its own tmux
# server keeps the test apart from any other tmux in use.
set -euo pipefail
# The screen is read back as UTF-8 (box lines, arrows) and searched with
# patterns of it, whatever locale the suite was started in, none included.
export LC_ALL=C.UTF-8

E2E_BIN="$(realpath "${1:?usage: test_x.sh path/to/talvero}")"
E2E_ROOT="$(mktemp -d)"
E2E_DATA="$E2E_ROOT/data"
E2E_SOCKET="$E2E_ROOT/tmux.sock"
E2E_STATUS="$E2E_ROOT/status"
E2E_SESSION=talvero
E2E_PROMPT='e2e$ '
E2E_PROMPT_SHOWN='e2e$'  # as captured: trailing blanks are cut
# A program built with the sanitizers writes each report to a file here
# (the process id appended) and stops at the first; any report fails the test.
E2E_SANITIZER_LOG="$E2E_ROOT/sanitizer"
E2E_SANITIZER_ENV=(
    ASAN_OPTIONS="log_path=$E2E_SANITIZER_LOG:halt_on_error=1"
    UBSAN_OPTIONS="log_path=$E2E_SANITIZER_LOG:halt_on_error=1:print_stacktrace=1"
)
mkdir "$E2E_DATA"

# Whether the process is gone (a zombie has finished too).
e2e_ended() {
    local state
    state="$(ps -o stat= -p "$1" 2>/dev/null)" || return 0
    [[ "$state" == Z* ]]
}

# Prints every sanitizer report; fails when there is one.
e2e_no_sanitizer_report() {
    local report clean=0
    for report in "$E2E_SANITIZER_LOG".*; do
        [[ -e "$report" ]] || continue
        echo "FAIL: sanitizer report ${report##*/}:" >&2
        cat "$report" >&2
        clean=1
    done
    return "$clean"
}

e2e_cleanup() {
    local status=$? pane_pid pids="" pid deadline
    pane_pid="$(tmux -S "$E2E_SOCKET" display-message -p -t "$E2E_SESSION" '#{pane_pid}' 2>/dev/null)" || true
    if [[ -n "$pane_pid" ]]; then
        pids="$pane_pid $(pgrep -P "$pane_pid" | tr '\n' ' ')" || true
    fi
    tmux -S "$E2E_SOCKET" kill-server 2>/dev/null || true
    # The pane's shell and the program end on the hang-up; let them finish
    # (the program may still write a report at its exit) before their
    # directory goes.
    deadline=$((SECONDS + 5))
    for pid in $pids; do
        while ! e2e_ended "$pid" && ((SECONDS < deadline)); do sleep 0.05; done
    done
    e2e_no_sanitizer_report || status=1
    rm -rf "$E2E_ROOT" || true
    exit "$status"
}
trap e2e_cleanup EXIT

tm() { tmux -S "$E2E_SOCKET" "$@"; }

fail() {
    echo "FAIL: $*" >&2
    echo "---- screen ----" >&2
    screen >&2 || true
    echo "----------------" >&2
    exit 1
}

# The pane as text, one line per screen row.
screen() { tm capture-pane -p -t "$E2E_SESSION"; }

# Waits until TEXT is on the screen (default deadline 10 seconds).
wait_for() {
    local text="$1" limit="${2:-10}"
    local deadline=$((SECONDS + limit))
    while ! screen | grep -qF -- "$text"; do
        ((SECONDS < deadline)) || fail "\"$text\" did not appear within ${limit}s"
        sleep 0.05
    done
}

# Waits until TEXT has left the screen.
wait_gone() {
    local text="$1" limit="${2:-10}"
    local deadline=$((SECONDS + limit))
    while screen | grep -qF -- "$text"; do
        ((SECONDS < deadline)) || fail "\"$text\" did not go within ${limit}s"
        sleep 0.05
    done
}

# Sends tmux key names (Enter, Escape, F10, Down, Tab, ...).
keys() { tm send-keys -t "$E2E_SESSION" "$@"; }
# Types text literally.
type_text() { tm send-keys -t "$E2E_SESSION" -l -- "$1"; }

# Starts a shell in the pane, then the program from it; the shell writes the
# program's exit status to a file when it ends. Arguments NAME=VALUE go into
# the shell's environment (TALVERO_PRINTER=..., say).
start() {
    start_shell "$@"
    launch
}

# Starts the pane's shell alone, with the environment as start() gives it.
start_shell() {
    printf 'set -g status off\n' >"$E2E_ROOT/tmux.conf"
    tm -f "$E2E_ROOT/tmux.conf" new-session -d -s "$E2E_SESSION" -x 80 -y 25 -c "$E2E_DATA" \
        env -i HOME="$E2E_ROOT" PATH="/usr/bin:/bin" TERM=xterm-256color LANG=C.UTF-8 "$@" \
        "${E2E_SANITIZER_ENV[@]}" HISTFILE= PS1="$E2E_PROMPT" bash --norc --noprofile -i
    wait_for "$E2E_PROMPT_SHOWN"
}

# Runs the program (again) from the pane's shell.
launch() {
    rm -f "$E2E_STATUS"
    type_text "'$E2E_BIN'; echo \"status=\$?\" >'$E2E_STATUS'; clear"
    keys Enter
}

# Runs the program under the environment change "$@" (env's arguments), its
# standard error kept in $E2E_ROOT/err and the screen left as the program
# leaves it; returns at once.
launch_with() {
    rm -f "$E2E_STATUS"
    type_text "env $* '$E2E_BIN' 2>'$E2E_ROOT/err'; echo \"status=\$?\" >'$E2E_STATUS'"
    keys Enter
}

# Waits for the program to end; prints its exit status.
exit_status() {
    local deadline=$((SECONDS + ${1:-10}))
    while [[ ! -s "$E2E_STATUS" ]]; do
        ((SECONDS < deadline)) || fail "the program did not end"
        sleep 0.05
    done
    sed -n 's/^status=//p' "$E2E_STATUS"
}

# Whether the program is still running (it has not written its status).
running() { [[ ! -e "$E2E_STATUS" ]]; }

# 1 while the pane shows the alternate screen, else 0.
alternate_screen() { tm display-message -p -t "$E2E_SESSION" '#{alternate_on}'; }

# The pane's mouse reporting modes (any, standard, button): 000 when off.
mouse_reporting() {
    tm display-message -p -t "$E2E_SESSION" '#{mouse_any_flag}#{mouse_standard_flag}#{mouse_button_flag}'
}

# The files in the data directory, one a line.
data_files() { ls -A "$E2E_DATA"; }

# Screen row N (0 is the menu bar) as text.
row() { screen | sed -n "$(($1 + 1))p"; }

# Waits until screen row N holds TEXT.
wait_row() {
    local n="$1" text="$2" limit="${3:-10}"
    local deadline=$((SECONDS + limit))
    while [[ "$(row "$n")" != *"$text"* ]]; do
        ((SECONDS < deadline)) || fail "row $n did not show \"$text\" within ${limit}s"
        sleep 0.05
    done
}

# Mouse input in the xterm SGR form that the program asks the terminal
# for; ROW and COL count from 0 like the program's own.
mouse() { type_text "$(printf '\033[<%d;%d;%dM' "$1" $(($3 + 1)) $(($2 + 1)))"; }
click() {
    mouse 0 "$1" "$2"
    type_text "$(printf '\033[<0;%d;%dm' $(($2 + 1)) $(($1 + 1)))"
}
wheel_down() { mouse 65 "$1" "$2"; }
wheel_up() { mouse 64 "$1" "$2"; }

# The bytes of FILE from OFFSET (from 0) for LEN bytes, as hex pairs.
hex_at() { od -An -v -tx1 -j "$2" -N "$3" "$E2E_DATA/$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# TEXT as hex pairs, to compare with hex_at.
hex_of() { printf '%s' "$1" | od -An -v -tx1 | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
# Fails unless FILE holds the bytes of TEXT at OFFSET.
expect_bytes() {
    local file="$1" offset="$2" text="$3"
    local got want
    got="$(hex_at "$file" "$offset" "${#text}")"
    want="$(hex_of "$text")"
    [[ "$got" == "$want" ]] || fail "$file at $offset: got [$got], want [$want]"
}
# Fails unless FILE holds the hex pairs HEX at OFFSET.
expect_hex() {
    local file="$1" offset="$2" want="$3"
    local got
    got="$(hex_at "$file" "$offset" $(( (${#want} + 1) / 3 )))"
    [[ "$got" == "$want" ]] || fail "$file at $offset: got [$got], want [$want]"
}
# Fails unless FILE is SIZE bytes long.
expect_size() {
    local size
    size="$(stat -c %s "$E2E_DATA/$1" 2>/dev/null)" || fail "$1 is missing"
    [[ "$size" == "$2" ]] || fail "$1 is $size bytes, not $2"
}

# From the opening screen to the room catalogue (OPTIONS, setUpRooms, no
# room number, Print Rooms), once the line of room $1 shows.
open_catalogue() {
    keys F10
    wait_for "restFloppy"
    keys Down Enter
    wait_for "Enter room Number"
    keys Escape
    wait_gone "Enter room Number"
    click 19 6
    wait_for "| # $1"
}
