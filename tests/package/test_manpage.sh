# The manual page built from its source renders without a warning and
# covers the sub-commands, the exit statuses, the files and the settings.
set -euo pipefail
source "$(dirname "$0")/../support/fail.sh"
page="${1:?usage: test_manpage.sh path/to/talvero.1}"

warnings="$(groff -man -ww -z -Tutf8 "$page" 2>&1)"
[[ -z "$warnings" ]] || fail "groff warns: $warnings"
text="$(groff -man -Tascii -P-cbou "$page")"
for heading in NAME SYNOPSIS OPTIONS COMMANDS "EXIT STATUS" "THE SCREENS" FILES ENVIRONMENT; do
    grep -qx "$heading" <<<"$text" || fail "no section $heading"
done
for word in "talvero check" "talvero export" --data-dir --format F10 BOOKING.DAT PROPARAY.DAT TALVERO.JNL \
    TALVERO_PRINTER TALVERO_DRIVE_A; do
    grep -qF -- "$word" <<<"$text" || fail "the page does not mention $word"
done
echo PASS
