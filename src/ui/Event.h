#pragma once
// One input event, independent of the terminal library.
#include <cstdint>

namespace ui {

enum class Key {
    None,
    Char,  // a printable character, in `ch` (code page 437 byte)
    Enter,
    Escape,
    Tab,
    BackTab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Backspace,
    Delete,
    F1,
    F10,
    Click,    // mouse button pressed at (row, col) of the screen
    WheelUp,  // mouse wheel turned with the pointer at (row, col)
    WheelDown,
    Resize,
    Quit,  // the terminal asked us to end (signal, hang-up)
};

struct Event {
    Key key = Key::None;
    std::uint8_t ch = 0;
    int row = 0;
    int col = 0;

    static Event of(Key k) { return Event{k, 0, 0, 0}; }
    static Event character(std::uint8_t c) { return Event{Key::Char, c, 0, 0}; }
    static Event click(int r, int c) { return Event{Key::Click, 0, r, c}; }
    static Event wheel(int r, int c, bool up) { return Event{up ? Key::WheelUp : Key::WheelDown, 0, r, c}; }
};

}  // namespace ui
