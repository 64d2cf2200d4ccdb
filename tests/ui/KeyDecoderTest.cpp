// The key reader against what real terminals send: every form of every key
// the screens use, and sequences it does not know, which must vanish whole.
#include <clocale>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ui/curses/KeyDecoder.h"
#include "ui/curses/TerminalInput.h"

namespace {

using ui::Event;
using ui::Key;

// A terminal in ISO-8859-1: each byte is the character of that number.
struct Latin1Chars : ui::CharReader {
    // One byte completes a character, so the decoder never waits for more bytes of text and the
    // tests stay independent of the locale.
    Step take(std::uint8_t byte, char32_t& ch) override {
        ch = byte;
        return Step::Done;
    }
    // There is no half-read character to forget.
    void reset() override {}
};

// Turning events into text makes a failed comparison readable. Mouse events give row before
// column, the reverse of the order in the reports themselves.
std::string show(const Event& e) {
    switch (e.key) {
    case Key::Char: return std::string("'") + static_cast<char>(e.ch) + "'";
    case Key::Click: return "click " + std::to_string(e.row) + "," + std::to_string(e.col);
    case Key::WheelUp: return "wheel up " + std::to_string(e.row) + "," + std::to_string(e.col);
    case Key::WheelDown: return "wheel down " + std::to_string(e.row) + "," + std::to_string(e.col);
    case Key::Up: return "Up";
    case Key::Down: return "Down";
    case Key::Left: return "Left";
    case Key::Right: return "Right";
    case Key::Home: return "Home";
    case Key::End: return "End";
    case Key::PageUp: return "PageUp";
    case Key::PageDown: return "PageDown";
    case Key::Delete: return "Delete";
    case Key::Backspace: return "Backspace";
    case Key::Enter: return "Enter";
    case Key::Escape: return "Escape";
    case Key::Tab: return "Tab";
    case Key::BackTab: return "BackTab";
    case Key::F1: return "F1";
    case Key::F10: return "F10";
    // A key without a name here still shows up as a number, so an unexpected one cannot pass
    // unnoticed.
    default: return "key " + std::to_string(static_cast<int>(e.key));
    }
}

// The events of `bytes` fed one by one, the wait for more run out at the end.
std::vector<std::string> decode(ui::KeyDecoder& keys, const std::string& bytes) {
    std::vector<Event> out;
    for (char c : bytes) keys.feed(static_cast<std::uint8_t>(c), out);
    // A lone ESC or an unfinished sequence is settled only here. Without this call it would give
    // no event and would run into the next bytes fed to the same decoder.
    keys.expire(out);
    std::vector<std::string> shown;
    for (const Event& e : out) shown.push_back(show(e));
    return shown;
}

// A fresh decoder for each string keeps one case from leaving state to the next.
std::vector<std::string> decode(const std::string& bytes) {
    Latin1Chars chars;
    ui::KeyDecoder keys(chars);
    return decode(keys, bytes);
}

struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> events;
};

// Modifiers are dropped: the 5 in ESC [ 1 ; 5 C marks Ctrl, yet the event is plain Right. An empty
// list means the sequence is consumed without an event, as for Insert or F6. The keypad letters p
// to y stand for the digits 0 to 9.
TEST(KeyDecoder, EachTerminalsFormsOfTheKeys) {
    // Some literals are split because a hex escape takes in every hex digit that follows: "\x9b"
    // joined to "B" would be read as one number.
    const Case cases[] = {
        // xterm, normal and application cursor mode, with modifiers
        {"xterm Up", "\x1b[A", {"Up"}},
        {"xterm Up, application mode", "\x1bOA", {"Up"}},
        {"xterm Ctrl-Right", "\x1b[1;5C", {"Right"}},
        {"xterm Home", "\x1b[H", {"Home"}},
        {"xterm Shift-End", "\x1b[1;2F", {"End"}},
        {"xterm End, application mode", "\x1bOF", {"End"}},
        {"xterm PageUp", "\x1b[5~", {"PageUp"}},
        {"xterm Alt-PageDown", "\x1b[6;3~", {"PageDown"}},
        {"xterm Delete", "\x1b[3~", {"Delete"}},
        {"xterm F1", "\x1bOP", {"F1"}},
        {"xterm Shift-F1", "\x1b[1;2P", {"F1"}},
        {"xterm F10", "\x1b[21~", {"F10"}},
        {"xterm Ctrl-F10", "\x1b[21;5~", {"F10"}},
        {"xterm Shift-Tab", "\x1b[Z", {"BackTab"}},
        {"keypad Enter", "\x1bOM", {"Enter"}},
        // vt100 and vt220
        {"vt220 Find", "\x1b[1~", {"Home"}},
        {"vt220 Select", "\x1b[4~", {"End"}},
        {"vt220 Insert", "\x1b[2~", {}},
        {"vt220 F6", "\x1b[17~", {}},
        {"vt100 keypad 0", "\x1bOp", {"'0'"}},
        {"vt100 keypad 9", "\x1bOy", {"'9'"}},
        {"vt100 keypad point", "\x1bOn", {"'.'"}},
        {"vt100 keypad minus", "\x1bOm", {"'-'"}},
        // rxvt
        {"rxvt Home", "\x1b[7~", {"Home"}},
        {"rxvt End", "\x1b[8~", {"End"}},
        {"rxvt F1", "\x1b[11~", {"F1"}},
        {"rxvt Shift-Up", "\x1b[a", {"Up"}},
        {"rxvt Ctrl-Left", "\x1bOd", {"Left"}},
        {"rxvt Ctrl-PageUp", "\x1b[5^", {"PageUp"}},
        {"rxvt Shift-Delete", "\x1b[3$", {"Delete"}},
        {"rxvt Ctrl-Shift-End", "\x1b[8@", {"End"}},
        {"rxvt Alt-Up", "\x1b\x1b[A", {"Up"}},
        // the Linux console
        {"linux F1", "\x1b[[A", {"F1"}},
        {"linux F5", "\x1b[[E", {}},
        {"linux keypad 5", "\x1b[G", {}},
        // plain bytes
        {"text and controls", "a\tb\r", {"'a'", "Tab", "'b'", "Enter"}},
        {"line feed", "\n", {"Enter"}},
        {"delete and Ctrl-H", "\x7f\x08", {"Backspace", "Backspace"}},
        {"Ctrl-A and Ctrl-Q", "\x01\x11", {}},
        {"8-bit CSI",
         "\x9b"
         "B",
         {"Down"}},
        {"8-bit SS3",
         "\x8f"
         "P",
         {"F1"}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.events) << c.what;
}

// The x behind a sequence tests both ends: one cut short would leave stray characters before it,
// and one read too far would swallow it.
TEST(KeyDecoder, UnknownSequencesVanishWholeAndWhatFollowsStays) {
    // The overlong sequences must be followed to their final byte even when too long to be a key,
    // and must not be taken for Up or F1 because of that byte. In an OSC, ESC followed by a
    // backslash is the terminator, while ESC followed by [ starts a new key. Enter inside a CSI
    // drops the CSI and still counts as Enter.
    const Case cases[] = {
        {"F13", "\x1b[25~x", {"'x'"}},
        {"Ctrl-F12", "\x1b[24;5~x", {"'x'"}},
        {"paste marks", "\x1b[200~ab\x1b[201~x", {"'a'", "'b'", "'x'"}},
        {"a device's answer", "\x1b[?1;2cx", {"'x'"}},
        {"a secondary answer", "\x1b[>41;330;0cx", {"'x'"}},
        {"focus in and out", "\x1b[I\x1b[Ox", {"'x'"}},
        {"CSI with an intermediate", "\x1b[2 qx", {"'x'"}},
        {"kitty's key form", "\x1b[97;5ux", {"'x'"}},
        {"many parameters",
         "\x1b[1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28~x",
         {"'x'"}},
        {"a CSI longer than any key, ending as Up does", "\x1b[" + std::string(70, '1') + "Ax", {"'x'"}},
        {"an SS3 longer than any key", "\x1bO" + std::string(70, '1') + "Px", {"'x'"}},
        {"unknown SS3", "\x1bOzx", {"'x'"}},
        {"OSC ended by BEL", "\x1b]0;a title\x07x", {"'x'"}},
        {"OSC ended by ST", "\x1b]11;rgb:0000/0000/0000\x1b\\x", {"'x'"}},
        {"DCS", "\x1bP+r6b75=1B4F41\x1b\\x", {"'x'"}},
        {"APC", "\x1b_hidden\x1b\\x", {"'x'"}},
        {"8-bit CSI unknown",
         "\x9b"
         "25~x",
         {"'x'"}},
        {"8-bit OSC",
         "\x9d"
         "0;t\x07x",
         {"'x'"}},
        {"Alt with a letter", "\x1bqx", {"'x'"}},
        {"Alt-O", "\x1bO", {}},
        {"an unfinished CSI", "\x1b[2", {}},
        {"a CSI broken off by Enter", "\x1b[1\r", {"Enter"}},
        {"a CSI broken off by ESC", "\x1b[1\x1b[B", {"Down"}},
        {"an OSC broken off by ESC", "\x1b]0;t\x1b[B", {"Down"}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.events) << c.what;
}

// The byte 0x1b is both the Escape key and the start of most other keys, and only the lack of
// further bytes tells them apart.
TEST(KeyDecoder, ALoneEscIsEscapeOnceTheWaitRunsOut) {
    Latin1Chars chars;
    ui::KeyDecoder keys(chars);
    std::vector<Event> out;
    keys.feed(0x1b, out);
    EXPECT_TRUE(out.empty());
    // This is how a caller learns that it has to wait and then call expire.
    EXPECT_TRUE(keys.pending());
    keys.expire(out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].key, Key::Escape);
    EXPECT_FALSE(keys.pending());

    // Two ESC bytes can still be the start of a key, as in Alt-Up of rxvt, so they wait too. When
    // nothing follows, each gives its own Escape.
    EXPECT_EQ(decode(keys, "\x1b\x1b"), (std::vector<std::string>{"Escape", "Escape"}));
    EXPECT_EQ(decode(keys, "\x1b\x1b\x1b"), (std::vector<std::string>{"Escape", "Escape", "Escape"}));
    // A whole key leaves nothing waiting.
    out.clear();
    // The final ~ completes the key, so F10 is delivered without any wait.
    for (char c : std::string("\x1b[21~")) keys.feed(static_cast<std::uint8_t>(c), out);
    EXPECT_FALSE(keys.pending());
    EXPECT_EQ(out.size(), 1u);
}

TEST(KeyDecoder, MouseReportsInEachForm) {
    // Takes positions counted from 0. The form adds 32 to the code and, as it counts from 1, 33 to
    // the positions: x10(0, 9, 4) ends in the bytes 32, 42 and 37. Column 120 becomes 153, a byte
    // above 127 that must be read as a position and not as a control code.
    const auto x10 = [](int code, int col, int row) {
        return std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(33 + col) +
               static_cast<char>(33 + row);
    };
    // SGR reports give code, column and row counted from 1, so 0;10;5 is a click at row 4, column
    // 9. M is a press and m a release. In the code, 4 is Shift, 32 is movement and 64 starts the
    // wheel. The rxvt form has no < and adds 32 to the code, so 32 is the left button and 35 a
    // release.
    const Case cases[] = {
        {"SGR press", "\x1b[<0;10;5M", {"click 4,9"}},
        {"SGR release", "\x1b[<0;10;5m", {}},
        {"SGR press with Shift", "\x1b[<4;10;5M", {"click 4,9"}},
        {"SGR right button", "\x1b[<2;10;5M", {}},
        {"SGR drag", "\x1b[<32;11;5M", {}},
        {"SGR wheel up", "\x1b[<64;3;4M", {"wheel up 3,2"}},
        {"SGR wheel down", "\x1b[<65;3;4M", {"wheel down 3,2"}},
        {"SGR far right", "\x1b[<0;200;60M", {"click 59,199"}},
        {"X10 press", x10(0, 9, 4), {"click 4,9"}},
        {"X10 release", x10(3, 9, 4), {}},
        {"X10 wheel down", x10(65, 0, 0), {"wheel down 0,0"}},
        {"X10 past column 95", x10(0, 120, 4), {"click 4,120"}},
        {"rxvt press", "\x1b[32;10;5M", {"click 4,9"}},
        {"rxvt release", "\x1b[35;10;5M", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(decode(c.bytes), c.events) << c.what;
}

// What the terminal's description lists wins: vt100 calls its PF keys'
// neighbour F10.
TEST(KeyDecoder, TheDescriptionsSequencesWin) {
    Latin1Chars chars;
    ui::KeyDecoder keys(chars);
    // Before any definition, this sequence is the 8 of the keypad.
    EXPECT_EQ(decode(keys, "\x1bOx"), (std::vector<std::string>{"'8'"}));
    keys.define("\x1bOx", Key::F10);
    // Defining a sequence as Key::None silences the built-in F1 but still consumes the bytes, so
    // only the a behind it arrives.
    keys.define("\x1b[11~", Key::None);
    keys.define("\x1b[M", Key::F1);  // never taken: the mouse begins so
    EXPECT_EQ(decode(keys, "\x1bOx"), (std::vector<std::string>{"F10"}));
    EXPECT_EQ(decode(keys, "\x1b[11~a"), (std::vector<std::string>{"'a'"}));
    // The blank is code 0 and each ! is 33, position 0, so the report still reads as a click in
    // the top left corner.
    EXPECT_EQ(decode(keys, "\x1b[M !!"), (std::vector<std::string>{"click 0,0"}));
}

// The input holds é, the euro sign, a stray 0xff, a, Alt-é and b. Its literals are split before a
// and b, which would otherwise be taken as further hex digits.
TEST(KeyDecoder, TextInTheLocalesCharacterSet) {
    // The copy is needed because a later setlocale call may overwrite the string returned here.
    const std::string before = std::setlocale(LC_CTYPE, nullptr);
    // If the locale is missing, the call changes nothing, so leaving the test at this point needs
    // no restoring.
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    ui::LocaleChars chars;
    ui::KeyDecoder keys(chars);
    std::vector<Event> out;
    // é is 0x82 of the PC set; the euro sign is none of its characters.
    for (char c : std::string("\xc3\xa9\xe2\x82\xac\xff"
                              "a\x1b\xc3\xa9"
                              "b"))
        keys.feed(static_cast<std::uint8_t>(c), out);
    // Whatever is still waiting has to be settled while the UTF-8 locale is in force.
    keys.expire(out);
    // The locale belongs to the whole process. It is put back before the assertion, which on
    // failure would leave the function with later tests still in UTF-8.
    std::setlocale(LC_CTYPE, before.c_str());
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].ch, 0x82);
    EXPECT_EQ(out[1].ch, 'a');  // the byte that is no UTF-8 went, and Alt-é
    EXPECT_EQ(out[2].ch, 'b');
    // The count is one although the euro sign, the stray byte and Alt-é all give no event, so not
    // everything dropped is counted.
    EXPECT_EQ(keys.refused(), 1);
}

}  // namespace
