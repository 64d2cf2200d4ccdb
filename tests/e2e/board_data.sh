# The data files the board's browser test and the README's picture of the
# board are made from: three rooms, four people, bookings today and in the
# days after it. Source it, then `board_data DIR`.

# Dates counted from today, YYYYMMDD.
board_day() { date -d "+$1 day" +%Y%m%d; }

_pad() { printf '%-*.*s' "$2" "$2" "$1"; }
_le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))"; }
_room() { _pad "$1" 10; _pad "$2" 20; _pad "$3" 20; _pad "$4" 20; _pad "" 60; }
# LAST INITIALS NOTES PHONE FIRST-EVENT EVENT-COUNT
_booking() { _pad "$1" 15; _pad "$2" 4; _pad "$3" 24; _pad 20260601 8; _pad "$4" 8; _le16 "$5"; _le16 "$6"; }
# PREV NEXT SCHEDULE ROOM DATE START END SEQ
_event() {
    _le16 "$1"; _le16 "$2"; _le16 "$3"; _pad "$4" 10; _pad "$5" 8; printf '%s' "${6: -1}"; _pad "$6" 6; _pad "$7" 6
    _le16 "$8"; printf '\0\0\0\0'
}
# ROOM DATE FIRST END BOOKING: slots FIRST to END - 1 held by BOOKING.
_schedule() {
    local slot
    _pad "$1" 10; _pad "$2" 8
    for ((slot = 1; slot <= 48; slot++)); do
        if ((slot >= $3 && slot < $4)); then printf X; else printf ' '; fi
    done
    for ((slot = 1; slot <= 48; slot++)); do
        if ((slot >= $3 && slot < $4)); then _pad " $5" 6; else printf ' 99999'; fi
    done
}

# SMITH's note is hostile HTML; MÜLLER's Ü is the PC's byte 0x9A.
board_data() {
    local dir=$1 today tomorrow later far
    today=$(board_day 0) tomorrow=$(board_day 1) later=$(board_day 2) far=$(board_day 10)
    { _room 101 20 Projector Whiteboard; _room 102 8 "" ""; _room "R&D <2>" 4 Piano ""; } >"$dir/ROOMDSCR.DAT"
    {
        _booking SMITH JB "<script>x</script> & co" 5551234 1 2
        _booking "O'NEIL" AK "Budget review" 5559876 3 1
        _booking "$(printf 'M\x9aLLER')" HW "" 5550000 4 1
        _booking LEE SY "Far ahead" 5551111 5 1
    } >"$dir/BOOKING.DAT"
    {
        _event 1 2 1 101 "$today" 09:00a 10:30a 1
        _event 1 0 2 101 "$tomorrow" 02:00p 04:00p 2
        _event 2 0 3 102 "$today" 01:00p 03:00p 1
        _event 3 0 4 "R&D <2>" "$later" 05:00p 12:00p 1
        _event 4 0 5 101 "$far" 09:00a 10:00a 1
    } >"$dir/EVENT.DAT"
    {
        _schedule 101 "$today" 17 20 1
        _schedule 101 "$tomorrow" 27 31 1
        _schedule 102 "$today" 25 29 2
        _schedule "R&D <2>" "$later" 33 47 3
        _schedule 101 "$far" 17 19 4
    } >"$dir/ROOMSCHD.DAT"
    printf '"%-20s"\r\n' Projector Whiteboard Piano >"$dir/PROPARAY.DAT"
}
