/*
 * Checks the mapping between code page 437 bytes and Unicode in both directions, for single
 * characters and for whole strings. A code point without a byte gives an empty optional, while
 * utf8ToCp437 puts a question mark in its place and carries on. Byte 0x00 shares the blank with
 * 0x20, which is why the round trip starts at 1.
 */
#include <gtest/gtest.h>

#include "platform/Cp437.h"

using platform::cp437FromCodePoint;
using platform::cp437ToCodePoint;
using platform::cp437ToUtf8;

TEST(Cp437, KnownCharacters) {
    struct Case {
        std::uint8_t byte;
        char32_t codePoint;
    };
    const Case cases[] = {
        {0x00, U' '},      {0x01, U'\u263A'}, {0x0D, U'\u266A'}, {0x1F, U'\u25BC'},
        {0x20, U' '},      {0x41, U'A'},      {0x7E, U'~'},      {0x7F, U'\u2302'},
        {0x81, U'\u00FC'}, {0x82, U'\u00E9'}, {0x9C, U'\u00A3'}, {0xB3, U'\u2502'},
        {0xC4, U'\u2500'}, {0xDA, U'\u250C'}, {0xE1, U'\u00DF'}, {0xFF, U'\u00A0'},
    };
    for (const Case& c : cases) EXPECT_EQ(cp437ToCodePoint(c.byte), c.codePoint) << int(c.byte);
}

TEST(Cp437, Utf8BytesAreExact) {
    EXPECT_EQ(cp437ToUtf8("A\x82\x01\xB3\x7F"), "A\xC3\xA9\xE2\x98\xBA\xE2\x94\x82\xE2\x8C\x82");
    // The explicit length is needed because a plain C string would end at the zero byte.
    EXPECT_EQ(cp437ToUtf8(std::string("\0x", 2)), " x");
}

TEST(Cp437, EveryByteRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        const auto back = cp437FromCodePoint(cp437ToCodePoint(static_cast<std::uint8_t>(b)));
        ASSERT_TRUE(back.has_value()) << b;
        EXPECT_EQ(*back, b);
    }
    // 0x00 is drawn as a blank; a typed blank is 0x20.
    EXPECT_EQ(cp437FromCodePoint(U' '), 0x20);
}

// What lp says, in any language, as the message box shows it.
TEST(Cp437, Utf8TextBecomesBytesOfTheSet) {
    EXPECT_EQ(platform::utf8ToCp437("lp: Fehler \xE2\x80\x93 kein Standardziel f\xC3\xBCr \xE2\x82\xAC"),
              "lp: Fehler ? kein Standardziel f\x81r ?");
    // The four bytes of the last character give one question mark, not four.
    EXPECT_EQ(platform::utf8ToCp437("\xE2\x94\x82 \xF0\x9F\x98\x80"), "\xB3 ?");
    // Broken UTF-8 and control characters.
    EXPECT_EQ(platform::utf8ToCp437("a\xC3"), "a?");
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xFF escape. The cut-off sequence at the end gives one mark for each of its two bytes.
    EXPECT_EQ(platform::utf8ToCp437("\xFF"
                                    "b\xE2\x94"),
              "?b??");
    EXPECT_EQ(platform::utf8ToCp437("t\tx\x07"), "t?x?");
}

TEST(Cp437, CharactersOutsideTheSetHaveNoByte) {
    EXPECT_FALSE(cp437FromCodePoint(U'\u20AC').has_value());  // euro sign
    EXPECT_FALSE(cp437FromCodePoint(U'\u00C0').has_value());  // A grave
    // Byte 0x01 stands for U+263A, so code point 1 itself has no place in the set.
    EXPECT_FALSE(cp437FromCodePoint(U'\x01').has_value());    // a raw control code
}
