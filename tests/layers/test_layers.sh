#!/usr/bin/env bash
# The layering check passes on the sources and catches each kind of
# include that points the wrong way.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check-layers.sh

bash "$check" "$here/../../src" >/dev/null

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
expectRefused() {  # file, include
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/$(dirname "$1")"
    printf '#include "%s"\n' "$2" >"$tree/$1"
    if bash "$check" "$tree" 2>/dev/null; then
        echo "not refused: $1 including $2" >&2
        exit 1
    fi
}
expectAccepted() {
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/$(dirname "$1")"
    printf '#include "%s"\n#include <vector>\n' "$2" >"$tree/$1"
    bash "$check" "$tree" >/dev/null || { echo "refused: $1 including $2" >&2; exit 1; }
}

expectRefused store/Errors.cpp screens/BookingScreen.h   # up two layers
expectRefused time/Dates.cpp booking/Booking.h           # up one
expectRefused booking/Reservation.cpp views/Views.h
expectRefused views/RoomEvents.cpp check/Check.h         # sideways, same rank
expectRefused rooms/RoomFiles.cpp ui/Controls.h          # the toolkit below the screens
expectRefused ui/Form.cpp store/Records.h                # the toolkit on the data
expectRefused screens/BookingScreen.cpp ui/curses/CursesTerminal.h
expectRefused odd/Thing.cpp store/Records.h              # a folder with no layer
expectRefused store/Records.cpp odd/Thing.h

expectAccepted screens/BookingScreen.cpp booking/Booking.h
expectAccepted shell/Shell.cpp ui/Desktop.h
expectAccepted booking/Reservation.cpp rooms/RoomsState.h
expectAccepted main.cpp ui/curses/CursesTerminal.h
expectAccepted ui/Desktop.h platform/Dialogs.h
echo "layers: ok"
