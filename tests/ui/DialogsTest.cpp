// The modal message and input boxes read the terminal until answered.
#include <gtest/gtest.h>

#include "UiFixture.h"

using ui::Key;

namespace {

// The sentences are parted by blanks alone, with no line breaks. At 76 columns the first line
// takes 21 blanks, 38 characters and 17 of the next 38 blanks, which leaves 21 to indent the
// second. That line uses 21 of the following 39, so the third is indented by 18.
const std::string kReminder = std::string(21, ' ') + "A reminder to back-up your data files." + std::string(38, ' ') +
                              "The Cancel button allows a backup." + std::string(39, ' ') +
                              "Do NOT backup if errors are suspected.";

}  // namespace

TEST(Dialogs, BlankRunsPutEachSentenceOnALineOfItsOwn) {
    UiFixture t;
    // The check is queued ahead of the key, so it sees the box while message is still waiting for
    // its answer.
    t.term.check([](const ui::Canvas& c) {
        // 76 columns of text in a box as wide as the screen, centred.
        EXPECT_EQ(c.text(9, 0, 80),
                  "\xDA" + std::string(32, '\xC4') + " CONFIRM EXIT " + std::string(32, '\xC4') + "\xBF");
        EXPECT_EQ(c.text(10, 2, 76),
                  std::string(21, ' ') + "A reminder to back-up your data files." + std::string(17, ' '));
        EXPECT_EQ(c.text(11, 2, 76),
                  std::string(21, ' ') + "The Cancel button allows a backup." + std::string(21, ' '));
        EXPECT_EQ(c.text(12, 2, 76),
                  std::string(18, ' ') + "Do NOT backup if errors are suspected." + std::string(20, ' '));
        EXPECT_NE(c.text(14, 0, 80).find("[ OK ]   [ Cancel ]"), std::string::npos);
        // The desktop stays visible around the box.
        EXPECT_EQ(c.text(0, 0, 10), "  OPTIONS ");
    });
    t.term.key(Key::Enter);
    EXPECT_TRUE(t.dialogs.message(kReminder, "CONFIRM EXIT", true));
}

TEST(Dialogs, WordsWrapAtTheWidthAndLineBreaksHold) {
    // A single blank right at the width goes; otherwise the break comes
    // after the last blank that fits.
    // Only CR LF ends a line; a lone CR or LF is a character.
    const std::string words = "alpha " + std::string(70, 'b') + " gamma delta\r\n" + "alpha " + std::string(72, 'b') +
                              " end\r\nnext\rto\nthis\n\r";
    // wrapLines returns a start and a length into the original text, so blanks and line ends
    // dropped at a break are simply not covered by any piece. "alpha " and 70 letters fill 76
    // columns exactly, and the blank after them goes. With 72 letters the word no longer fits, so
    // the break comes after "alpha ", which keeps its blank.
    std::vector<std::string> lines;
    for (const auto& l : ui::wrapLines(words, 76)) lines.push_back(words.substr(l.start, l.length));
    EXPECT_EQ(lines, (std::vector<std::string>{"alpha " + std::string(70, 'b'), "gamma delta", "alpha ",
                                               std::string(72, 'b') + " end", "next\rto\nthis\n\r"}));
}

TEST(Dialogs, MessageAnswers) {
    struct Case {
        std::vector<ui::Event> keys;
        bool okCancel;
        bool answer;
    };
    auto k = [](Key key) { return ui::Event::of(key); };
    auto ch = [](char c) { return ui::Event::character(static_cast<std::uint8_t>(c)); };
    const int row = 13;  // button row of a one-line box
    // The OK button covers columns 30 to 35 and Cancel 39 to 48, so the click at 37 falls in the
    // gap and the box keeps waiting. Without a Cancel button, c and Tab change nothing and Escape
    // answers true.
    const Case cases[] = {
        {{k(Key::Enter)}, true, true},
        {{k(Key::Escape)}, true, false},
        {{k(Key::Tab), k(Key::Enter)}, true, false},
        {{k(Key::Tab), k(Key::Tab), ch(' ')}, true, true},
        {{ch('c')}, true, false},
        {{ch('C')}, true, false},
        {{k(Key::Tab), ch('o')}, true, true},
        {{ch('x'), k(Key::Down), k(Key::Quit)}, true, false},
        {{ui::Event::click(row, 35)}, true, true},
        {{ui::Event::click(row, 37), ui::Event::click(row, 45)}, true, false},
        {{ch('c'), k(Key::Tab), k(Key::Enter)}, false, true},
        {{k(Key::Escape)}, false, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        UiFixture t;
        for (const auto& e : cases[i].keys) t.term.push(e);
        EXPECT_EQ(t.dialogs.message("Click OK to Exit", "EXIT", cases[i].okCancel), cases[i].answer) << i;
        // An empty queue shows that the box read on to the last event and did not answer earlier.
        EXPECT_TRUE(t.term.empty()) << i;
    }
}

TEST(Dialogs, ButtonsOfAOneLineBoxSitWhereTheClicksAim) {
    UiFixture t;
    t.term.check([](const ui::Canvas& c) {
        EXPECT_EQ(c.text(13, 30, 19), "[ OK ]   [ Cancel ]");
        // The two colour pairs tell the focused OK button from Cancel, which starts three blanks
        // after it at column 39.
        EXPECT_EQ(c.at(13, 30).colors, (ui::Colors{0, 15}));
        EXPECT_EQ(c.at(13, 39).colors, (ui::Colors{7, 0}));
        EXPECT_EQ(c.text(11, 30, 16), "Click OK to Exit");
    });
    t.term.key(Key::Enter);
    t.dialogs.message("Click OK to Exit", "EXIT", true);
}

TEST(Dialogs, InputBoxEditsAndAnswers) {
    UiFixture t;
    t.term.check([](const ui::Canvas& c) {
        EXPECT_NE(c.rowText(10).find("Enter the name"), std::string::npos);
        EXPECT_EQ(c.cursorRow, 12);
    });
    t.term.type("Smitx").key(Key::Backspace).type("h");
    t.term.check([](const ui::Canvas& c) { EXPECT_NE(c.rowText(12).find("Smith"), std::string::npos); });
    t.term.key(Key::Enter);
    EXPECT_EQ(t.dialogs.input("Enter the name"), "Smith");

    // Cancelling returns an empty string and drops what was typed.
    t.term.type("abc").key(Key::Escape);
    EXPECT_EQ(t.dialogs.input("Enter the name"), "");
    // Tab goes from the field to OK and then to Cancel, so two Tabs and Enter cancel, while a
    // single Tab and Enter in the next case accept the text.
    t.term.type("abc").key(Key::Tab).key(Key::Tab).key(Key::Enter);
    EXPECT_EQ(t.dialogs.input("Enter the name"), "");
    t.term.type("ok").key(Key::Tab).key(Key::Enter);
    EXPECT_EQ(t.dialogs.input("Enter the name"), "ok");
    t.term.type("abc");  // then the terminal quits
    EXPECT_EQ(t.dialogs.input("Enter the name"), "");
}

TEST(Dialogs, AQuitDuringAHandlerAnswersCancelAndEndsTheLoopAfterIt) {
    UiFixture t;
    bool answered = true;
    bool finished = false;
    t.f.cmdOk.onClick = [&] {
        answered = t.dialogs.message("Save?", "Q", true);
        finished = true;  // the rest of the handler still runs
    };
    // Enter in the text box presses the default button, whose handler opens the message box. The
    // box itself reads the Quit, yet the event loop must still learn of it: the "zz" behind it
    // never reaches the name field.
    t.term.key(Key::Enter).key(Key::Quit).type("zz");
    t.loop.run();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(finished);
    EXPECT_EQ(t.f.txtName.text(), "");
}
