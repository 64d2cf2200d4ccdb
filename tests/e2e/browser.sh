# Headless Chromium as the board's test and its picture run it: a fresh
# empty profile each time, nothing fetched on its own, no sandbox only
# where it cannot have one (as root). Source it; `board_browser` names the
# browser (status 1 when there is none), `run_browser ARGS...` runs it.

board_browser() { command -v chromium || command -v chromium-headless-shell; }

run_browser() {
    local browser profile status=0
    browser=$(board_browser) || return 1
    profile=$(mktemp -d)
    local flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
        --disable-component-update --disable-sync "--user-data-dir=$profile")
    if [[ $(id -u) == 0 ]]; then flags+=(--no-sandbox); fi
    timeout 60 "$browser" "${flags[@]}" "$@" || status=$?
    rm -rf "$profile"
    return "$status"
}
