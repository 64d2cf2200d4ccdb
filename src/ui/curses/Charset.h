#pragma once
// The character set the screens are drawn in, and how each byte of the PC
// character set (code page 437) is drawn in it. A terminal in UTF-8 shows
// every one; a terminal in another set (ISO-8859-1, ...) gets the box lines
// from its own line-drawing set, the symbols the screens use in their
// nearest form, and any other byte as itself where the set has it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ui {

enum class Charset {
    Utf8,
    Locale,  // the set of the locale, which is not UTF-8
    Ascii,
};

struct CharsetChoice {
    Charset charset = Charset::Utf8;
    // The LC_CTYPE to switch to for it; empty to keep the one in force.
    std::string ctype;
    // Set when TALVERO_CHARSET names no set the screens can be drawn in.
    std::string error;
};

// `setting` is TALVERO_CHARSET (null when not set); `requested` the locale
// the environment names for characters (LC_ALL, else LC_CTYPE, else LANG;
// empty when none does); `loaded` whether that locale could be set;
// `codeset` the character set of the locale in force.
CharsetChoice chooseCharset(const char* setting, const std::string& requested, bool loaded, const std::string& codeset);

// A piece of the terminal's line-drawing set.
enum class Line : std::uint8_t {
    None,
    Horizontal,
    Vertical,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    LeftTee,    // the tee on a box's left edge
    RightTee,   // on the right edge
    TopTee,     // on the top edge
    BottomTee,  // on the bottom edge
    Cross,
    Shade,
    Block,
};

// How one byte shows: a line piece, or else a character of the set.
struct Glyph {
    char32_t ch = U' ';
    Line line = Line::None;
    bool operator==(const Glyph&) const = default;
};

// The glyph of every byte, for a terminal in `charset` that can show the
// characters `shows` says yes to (in UTF-8 it shows all).
std::array<Glyph, 256> glyphTable(Charset charset, const std::function<bool(char32_t)>& shows);

}  // namespace ui
