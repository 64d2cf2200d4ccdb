// The character set the screens are drawn in, and every byte of the PC set
// drawn within it.
#include <string>

#include <gtest/gtest.h>

#include "platform/Cp437.h"
#include "ui/curses/Charset.h"

namespace {

using ui::Charset;
using ui::Glyph;
using ui::Line;

// The choice depends only on the four arguments, so no locale has to be installed for this test.
// An empty ctype goes with cases where the requested locale already serves, and a named one with
// cases where another has to take its place.
TEST(Charset, ChosenFromTheLocaleUnlessTheSettingSaysOtherwise) {
    struct Case {
        const char* setting;
        const char* requested;
        bool loaded;
        const char* codeset;
        Charset charset;
        const char* ctype;
    };
    // A setting with text in it outranks the locale, and an empty one counts as unset.
    // ANSI_X3.4-1968 is the C library's name for ASCII; a locale that loaded with it still leads
    // to UTF-8, since a plain C locale says nothing about the terminal. A locale that failed to
    // load is judged by its name instead.
    const Case cases[] = {
        {nullptr, "en_US.UTF-8", true, "UTF-8", Charset::Utf8, ""},
        {nullptr, "", true, "ANSI_X3.4-1968", Charset::Utf8, "C.UTF-8"},  // a fresh login
        {nullptr, "C", true, "ANSI_X3.4-1968", Charset::Utf8, "C.UTF-8"},
        {nullptr, "POSIX", true, "ANSI_X3.4-1968", Charset::Utf8, "C.UTF-8"},
        {nullptr, "en_US.ISO-8859-1", true, "ISO-8859-1", Charset::Locale, ""},
        {nullptr, "de_DE@euro", true, "ISO-8859-15", Charset::Locale, ""},
        // A locale the system lacks: UTF-8 if its name says so, else ASCII.
        {nullptr, "fr_FR.UTF-8", false, "ANSI_X3.4-1968", Charset::Utf8, "C.UTF-8"},
        {nullptr, "en_US.ISO-8859-1", false, "ANSI_X3.4-1968", Charset::Ascii, "C"},
        {"", "en_US.ISO-8859-1", true, "ISO-8859-1", Charset::Locale, ""},
        {"ascii", "en_US.UTF-8", true, "UTF-8", Charset::Ascii, "C"},
        {"UTF-8", "en_US.ISO-8859-1", true, "ISO-8859-1", Charset::Utf8, "C.UTF-8"},
        {"utf8", "C.UTF-8", true, "UTF-8", Charset::Utf8, ""},
    };
    for (const Case& c : cases) {
        const ui::CharsetChoice choice = ui::chooseCharset(c.setting, c.requested, c.loaded, c.codeset);
        // A std::string must not be built from a null pointer, so the unset case needs a word of
        // its own.
        const std::string what = std::string(c.setting ? c.setting : "(unset)") + " " + c.requested;
        EXPECT_EQ(choice.charset, c.charset) << what;
        EXPECT_EQ(choice.ctype, c.ctype) << what;
        EXPECT_EQ(choice.error, "") << what;
    }
    // A setting that is not understood is reported with its value, not silently replaced.
    EXPECT_EQ(ui::chooseCharset("latin1", "C", true, "ANSI_X3.4-1968").error,
              "TALVERO_CHARSET=latin1 is not a character set of the screens (ascii or utf-8)");
}

// The gap from 0x7F to 0x9F holds DEL and the C1 control codes, which have no picture.
bool inLatin1(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }
bool inAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

TEST(Charset, EveryByteIsDrawnWithinTheSet) {
    using Shows = bool (*)(char32_t);
    // The predicates take the place of asking the real locale, which makes the tables the same on
    // every machine.
    for (const auto& [charset, shows] :
         {std::pair<Charset, Shows>{Charset::Locale, inLatin1}, std::pair<Charset, Shows>{Charset::Ascii, inAscii}}) {
        const auto table = ui::glyphTable(charset, shows);
        for (int b = 0; b < 256; ++b) {
            const Glyph& g = table[static_cast<std::size_t>(b)];
            // A byte passes as a line or as a character of the set. The replacement must itself be
            // showable: a pilcrow standing for a line end would fail in ASCII.
            EXPECT_TRUE(g.line != Line::None || shows(g.ch)) << "byte " << b;
        }
    }
}

TEST(Charset, LinesSymbolsAndStoredBytesInAnotherSet) {
    const auto latin1 = ui::glyphTable(Charset::Locale, inLatin1);
    const auto ascii = ui::glyphTable(Charset::Ascii, inAscii);
    struct Case {
        std::uint8_t byte;
        Glyph inLatin1;
        Glyph inAscii;
    };
    // A glyph here is either a line, with a blank as its character, or a character with
    // Line::None.
    const auto line = [](Line l) { return Glyph{U' ', l}; };
    const auto ch = [](char32_t c) { return Glyph{c, Line::None}; };
    // Each row gives one byte with its glyph in both sets. Byte 0x82 is é, which Latin-1 has, so
    // it stays é there and becomes '?' in ASCII. Line ends fall back to '~' instead, which keeps
    // them apart from unknown characters, and byte 0 is drawn as a blank.
    const Case cases[] = {
        {0xC4, line(Line::Horizontal), line(Line::Horizontal)},
        {0xCD, line(Line::Horizontal), line(Line::Horizontal)},  // the double line as the single
        {0xB3, line(Line::Vertical), line(Line::Vertical)},
        {0xDA, line(Line::TopLeft), line(Line::TopLeft)},
        {0xBB, line(Line::TopRight), line(Line::TopRight)},
        {0xC0, line(Line::BottomLeft), line(Line::BottomLeft)},
        {0xD9, line(Line::BottomRight), line(Line::BottomRight)},
        {0xC3, line(Line::LeftTee), line(Line::LeftTee)},
        {0xB4, line(Line::RightTee), line(Line::RightTee)},
        {0xC2, line(Line::TopTee), line(Line::TopTee)},
        {0xC1, line(Line::BottomTee), line(Line::BottomTee)},
        {0xC5, line(Line::Cross), line(Line::Cross)},
        {0xB1, line(Line::Shade), line(Line::Shade)},
        {0xDB, line(Line::Block), line(Line::Block)},
        // the arrows of buttons, lists and drop-downs
        {0x10, ch('>'), ch('>')},
        {0x11, ch('<'), ch('<')},
        {0x18, ch('^'), ch('^')},
        {0x19, ch('v'), ch('v')},
        // line ends stored in a field
        {0x0D, ch(U'\u00B6'), ch('~')},
        {0x0A, ch(U'\u00B6'), ch('~')},
        // stored bytes: as themselves where the set has them
        {0x82, ch(U'\u00E9'), ch('?')},
        {0x9C, ch(U'\u00A3'), ch('?')},
        {0xE0, ch('?'), ch('?')},  // alpha
        {0x01, ch('?'), ch('?')},
        {0x00, ch(' '), ch(' ')},
        {'A', ch('A'), ch('A')},
    };
    for (const Case& c : cases) {
        // Without int{} the byte would be printed as a character, not as its number.
        EXPECT_EQ(latin1[c.byte], c.inLatin1) << "byte " << int{c.byte};
        EXPECT_EQ(ascii[c.byte], c.inAscii) << "byte " << int{c.byte};
    }
    // With Utf8 the predicate has no say: though it admits ASCII only, all 256 bytes map to their
    // own code points. Even 0xC4 is then a character and not a Line.
    const auto utf8 = ui::glyphTable(Charset::Utf8, inAscii);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(utf8[static_cast<std::size_t>(b)], ch(platform::cp437ToCodePoint(static_cast<std::uint8_t>(b))));
}

}  // namespace
