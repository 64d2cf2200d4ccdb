#!/usr/bin/env bash
# The layering check passes on the sources and catches each kind of
# include, and of library linked, that points the wrong way.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=$here/../../scripts/check-layers.sh

bash "$check" "$here/../../src" >/dev/null

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# A tree of one source file including one header, and a CMakeLists.txt of
# one layer library line.
makeTree() {  # file, include, library line
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/src/$(dirname "$1")"
    printf '#include "%s"\n#include <vector>\n' "$2" >"$tree/src/$1"
    printf '%s\n' "$3" >"$tree/CMakeLists.txt"
}
expectRefused() {
    makeTree "$@"
    if bash "$check" "$tree/src" 2>/dev/null; then
        echo "not refused: $1 including $2, $3" >&2
        exit 1
    fi
}
expectAccepted() {
    makeTree "$@"
    bash "$check" "$tree/src" >/dev/null || { echo "refused: $1 including $2, $3" >&2; exit 1; }
}
sound='talvero_layer(store USES talvero_platform)'

expectRefused store/Errors.cpp screens/BookingScreen.h "$sound"  # up two layers
expectRefused time/Dates.cpp booking/Booking.h "$sound"          # up one
expectRefused booking/Reservation.cpp views/Views.h "$sound"
expectRefused views/RoomEvents.cpp check/Check.h "$sound"        # sideways, same rank
expectRefused rooms/RoomFiles.cpp ui/Controls.h "$sound"         # the toolkit below the screens
expectRefused ui/Form.cpp store/Records.h "$sound"               # the toolkit on the data
expectRefused screens/BookingScreen.cpp ui/curses/CursesTerminal.h "$sound"
expectRefused odd/Thing.cpp store/Records.h "$sound"             # a folder with no layer
expectRefused store/Records.cpp odd/Thing.h "$sound"

# The same rules for the libraries a layer links.
expectRefused store/Records.cpp store/Text.h 'talvero_layer(store USES talvero_platform talvero_views)'
expectRefused check/Check.cpp store/Text.h 'talvero_layer(check USES talvero_store talvero_export)'
expectRefused booking/Booking.cpp store/Text.h 'talvero_layer(booking USES talvero_ui)'
expectRefused screens/Menu.cpp store/Text.h 'talvero_layer(screens USES talvero_ui_curses)'
expectRefused store/Records.cpp store/Text.h 'talvero_layer(odd USES talvero_platform)'

expectAccepted screens/BookingScreen.cpp booking/Booking.h "$sound"
expectAccepted shell/Shell.cpp ui/Desktop.h "$sound"
expectAccepted booking/Reservation.cpp rooms/RoomsState.h "$sound"
expectAccepted main.cpp ui/curses/CursesTerminal.h "$sound"
expectAccepted ui/Desktop.h platform/Dialogs.h "$sound"
expectAccepted ui/curses/Term.cpp ui/Desktop.h 'talvero_layer(ui/curses USES talvero_platform talvero_ui ${CURSES_LIBRARIES})'
expectAccepted screens/Menu.cpp ui/Desktop.h 'talvero_layer(screens USES talvero_views talvero_ui)'
echo "layers: ok"
