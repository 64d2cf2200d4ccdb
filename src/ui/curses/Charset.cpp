#include "ui/curses/Charset.h"

#include <algorithm>
#include <cctype>

#include "platform/Cp437.h"

namespace ui {

namespace {

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool namesUtf8(const std::string& name) {
    const std::string lower = lowerCase(name);
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

// The box lines and blocks of code page 437, 0xB0 to 0xDF: double and
// mixed lines become the single line of the same shape.
constexpr std::array<Line, 0x30> kLines = {
    Line::Shade,       Line::Shade,       Line::Shade,       Line::Vertical, Line::RightTee,   Line::RightTee,
    Line::RightTee,    Line::TopRight,    Line::TopRight,    Line::RightTee, Line::Vertical,   Line::TopRight,
    Line::BottomRight, Line::BottomRight, Line::BottomRight, Line::TopRight, Line::BottomLeft, Line::BottomTee,
    Line::TopTee,      Line::LeftTee,     Line::Horizontal,  Line::Cross,    Line::LeftTee,    Line::LeftTee,
    Line::BottomLeft,  Line::TopLeft,     Line::BottomTee,   Line::TopTee,   Line::LeftTee,    Line::Horizontal,
    Line::Cross,       Line::BottomTee,   Line::BottomTee,   Line::TopTee,   Line::TopTee,     Line::BottomLeft,
    Line::BottomLeft,  Line::TopLeft,     Line::TopLeft,     Line::Cross,    Line::Cross,      Line::BottomRight,
    Line::TopLeft,     Line::Block,       Line::Block,       Line::Block,    Line::Block,      Line::Block,
};

// The symbols the screens use, in plain ASCII: the arrows of buttons and
// lists, and the marks of a line end stored in a field.
char asciiForm(std::uint8_t byte) {
    switch (byte) {
    case 0x10:
    case 0x1A: return '>';
    case 0x11:
    case 0x1B: return '<';
    case 0x18:
    case 0x1E: return '^';
    case 0x19:
    case 0x1F: return 'v';
    case 0x0A:
    case 0x0D: return '~';
    default: return '?';
    }
}

}  // namespace

CharsetChoice chooseCharset(const char* setting, const std::string& requested, bool loaded,
                            const std::string& codeset) {
    const bool inUtf8 = namesUtf8(codeset);
    if (setting != nullptr && *setting != '\0') {
        const std::string asked = lowerCase(setting);
        if (asked == "utf-8" || asked == "utf8") return {Charset::Utf8, inUtf8 ? "" : "C.UTF-8", ""};
        if (asked == "ascii") return {Charset::Ascii, "C", ""};
        return {Charset::Utf8, "",
                std::string("TALVERO_CHARSET=") + setting + " is not a character set of the screens (ascii or utf-8)"};
    }
    if (inUtf8) return {Charset::Utf8, "", ""};
    // A login that sets no locale: its terminal almost always speaks UTF-8.
    if (requested.empty() || requested == "C" || requested == "POSIX") return {Charset::Utf8, "C.UTF-8", ""};
    if (loaded) return {Charset::Locale, "", ""};
    // A locale this system does not have: the set its name gives, if UTF-8;
    // any other is unknown here, and ASCII shows on every terminal.
    if (namesUtf8(requested)) return {Charset::Utf8, "C.UTF-8", ""};
    return {Charset::Ascii, "C", ""};
}

std::array<Glyph, 256> glyphTable(Charset charset, const std::function<bool(char32_t)>& shows) {
    std::array<Glyph, 256> table{};
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        const char32_t cp = platform::cp437ToCodePoint(byte);
        Glyph& glyph = table[byte];
        if (charset == Charset::Utf8 || (cp >= 0x20 && cp < 0x7F)) {
            glyph.ch = cp;
        } else if (byte >= 0xB0 && byte <= 0xDF) {
            glyph.line = kLines[byte - 0xB0];
        } else if (charset == Charset::Locale && shows(cp)) {
            glyph.ch = cp;
        } else if ((byte == 0x0A || byte == 0x0D) && charset == Charset::Locale && shows(U'\u00B6')) {
            glyph.ch = U'\u00B6';  // the pilcrow, where the set has one
        } else {
            glyph.ch = static_cast<char32_t>(asciiForm(byte));
        }
    }
    return table;
}

}  // namespace ui
