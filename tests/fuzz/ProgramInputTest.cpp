// How a whole-program fuzz input splits into data files and user input.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ProgramInput.h"

namespace {

using fuzz::ProgramInput;
using ui::Event;
using ui::Key;

// Puts the mark between the parts, with none after the last, so the last part is the one the input
// ends in.
std::string sections(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i > 0 ? std::string(fuzz::kSectionMark) : "") + parts[i];
    return out;
}

// A section of just "-" stands for a missing file, while an empty one is a file of no bytes.
TEST(ProgramInput, FiveFileSectionsThenTheKeys) {
    const ProgramInput input = ProgramInput::parse(sections({"booking", "-", "", "rooms\n", "\"Projector\"", "ab"}));
    EXPECT_EQ(input.files[0], "booking");
    EXPECT_EQ(input.files[1], std::nullopt);
    EXPECT_EQ(input.files[2], "");
    EXPECT_EQ(input.files[3], "rooms\n");
    EXPECT_EQ(input.files[4], "\"Projector\"");
    ASSERT_EQ(input.events.size(), 2u);
    EXPECT_EQ(input.events[1].ch, 'b');
}

// No mark closes "event", so its bytes do not become a file: a section counts once the mark after
// it is there.
TEST(ProgramInput, ASectionTheInputEndsInIsAMissingFile) {
    const ProgramInput input = ProgramInput::parse(sections({"booking", "event"}));
    EXPECT_EQ(input.files[0], "booking");
    EXPECT_EQ(input.files[1], std::nullopt);
    EXPECT_EQ(input.files[4], std::nullopt);
    EXPECT_TRUE(input.events.empty());
}

bool same(const Event& a, const Event& b) { return a.key == b.key && a.ch == b.ch && a.row == b.row && a.col == b.col; }

TEST(ProgramInput, KeysAndClicks) {
    struct Case {
        std::string bytes;
        std::vector<Event> events;
    };
    // Bytes 1 to 3 take two position bytes after them: 01 14 3c is a click at 20, 60. Byte 4 makes
    // the next byte a plain character, so 0d is no Enter there, and a zero after it gives no
    // event. The last case ends in a click that lacks its second position byte, which gives none
    // either. The explicit lengths keep zero bytes, which would otherwise end the literal early.
    const Case cases[] = {
        {"a~ ", {Event::character('a'), Event::character('~'), Event::character(' ')}},
        {"\t\r\n\x1b\x08\x7f",
         {Event::of(Key::Tab), Event::of(Key::Enter), Event::of(Key::Enter), Event::of(Key::Escape),
          Event::of(Key::Backspace), Event::of(Key::Backspace)}},
        {"\x80\x81\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b",
         {Event::of(Key::BackTab), Event::of(Key::Up), Event::of(Key::Down), Event::of(Key::Left),
          Event::of(Key::Right), Event::of(Key::Home), Event::of(Key::End), Event::of(Key::PageUp),
          Event::of(Key::PageDown), Event::of(Key::Delete), Event::of(Key::F10), Event::of(Key::Resize)}},
        {std::string("\x01\x14\x3c\x02\x09\x42\x03\x00\xc8", 9),
         {Event::click(20, 60), Event::wheel(9, 66, true), Event::wheel(0, 200, false)}},
        {std::string("\x04\x0d\x04\xdb\x04\x00", 6), {Event::character(0x0d), Event::character(0xdb)}},
        {std::string("\x8c\xff\x05\x01\x02", 5), {}},
    };
    for (const Case& c : cases) {
        const ProgramInput input = ProgramInput::parse(sections({"", "", "", "", "", c.bytes}));
        // Has to stop the test on a mismatch, as the loop below indexes both lists up to the
        // expected size.
        ASSERT_EQ(input.events.size(), c.events.size()) << testing::PrintToString(c.bytes);
        for (std::size_t i = 0; i < c.events.size(); ++i)
            EXPECT_TRUE(same(input.events[i], c.events[i])) << testing::PrintToString(c.bytes) << " event " << i;
    }
}

}  // namespace
