# The command line answers without the screens: --help, --version and a
# refused line send nothing to the terminal but their text and touch no
# file; without a terminal the screens are not started.
set -euo pipefail
source "$(dirname "$0")/../support/fail.sh"
bin="$(realpath "${1:?usage: test_command_line.sh path/to/talvero}")"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
mkdir "$root/data"
cd "$root/data"

# Runs a command line in a pseudo-terminal; prints every byte that reached
# the terminal, then "status=N".
in_terminal() { script -qec "$1; echo status=\$?" /dev/null </dev/null; }

# No escape sequence: the terminal stayed in the mode it was in.
plain() { [[ "$1" != *$'\e'* ]]; }

out="$(in_terminal "'$bin' --version")"
plain "$out" || fail "--version sent escape sequences"
[[ "$out" =~ ^talvero\ [0-9]+\.[0-9]+\.[0-9]+$'\r\nstatus=0\r'$ ]] || fail "--version gave [$out]"

out="$(in_terminal "'$bin' --help")"
plain "$out" || fail "--help sent escape sequences"
[[ "$out" == "Usage: talvero [-d DIR]"* && "$out" == *"talvero export --format csv|ics"* ]] || fail "--help gave [$out]"
[[ "$out" == *$'\r\nstatus=0\r' ]] || fail "--help did not end with status 0"

# A command's --help is its own usage.
out="$("$bin" check --help)"
[[ "$out" == "Usage: talvero check [--all] [-d DIR]"$'\n'* && "$out" != *--format* ]] || fail "check --help gave [$out]"

out="$(in_terminal "'$bin' --frobnicate")"
plain "$out" || fail "a refused option sent escape sequences"
[[ "$out" == $'talvero: unknown option \'--frobnicate\'\r\nTry \'talvero --help\' for more information.\r\nstatus=2\r' ]] ||
    fail "a refused option gave [$out]"

# Refusals go to standard error alone.
status=0
"$bin" check surplus >"$root/out" 2>"$root/err" || status=$?
[[ "$status" == 2 && ! -s "$root/out" && "$(wc -l <"$root/err")" == 2 ]] || fail "check surplus: status $status"
grep -qx "talvero: unexpected argument 'surplus'" "$root/err" || fail "check surplus: $(cat "$root/err")"

status=0
"$bin" -d "$root/missing" >"$root/out" 2>"$root/err" || status=$?
[[ "$status" == 2 && ! -s "$root/out" ]] || fail "a missing data directory: status $status"
[[ "$(cat "$root/err")" == "talvero: data directory '$root/missing' does not exist" ]] || fail "$(cat "$root/err")"
[[ ! -e "$root/missing" ]] || fail "the missing data directory was created"

# Under cron or in a pipe: no screens, one line, status 2, and at once.
for redirect in "</dev/null" ">$root/piped"; do
    out="$(in_terminal "timeout 10 '$bin' $redirect")"
    [[ "$out" == $'talvero: the screens need a terminal'*$'\r\nstatus=2\r' ]] || fail "with $redirect: [$out]"
    plain "$out" || fail "with $redirect the screens were started"
done
[[ ! -s "$root/piped" ]] || fail "the screens wrote into the pipe"

[[ -z "$(ls -A "$root/data")" ]] || fail "files appeared in the data directory: $(ls -A "$root/data")"
echo PASS
