// Keys as the event loop reads them: focus, editing, buttons, lists,
// combo boxes, label arrays and the menu bar.
#include <gtest/gtest.h>

#include "UiFixture.h"

using ui::Key;

TEST(Keyboard, TabAndShiftTabFollowTabOrderSkippingHiddenControls) {
    UiFixture t;
    EXPECT_EQ(t.focusName(), "txtName");
    std::vector<std::string> seen;
    // There are eight stops, so the ninth Tab shows the wrap past txtName. The label array counts
    // as one stop, whatever the number of its cells.
    for (int i = 0; i < 9; ++i) {
        t.loop.handle(ui::Event::of(Key::Tab));
        seen.push_back(t.focusName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"lstItems", "cmdFramed", "comPick", "cmdOk", "cmdTall", "txtReport",
                                              "labDay", "txtName", "lstItems"}));
    t.loop.handle(ui::Event::of(Key::BackTab));
    t.loop.handle(ui::Event::of(Key::BackTab));
    EXPECT_EQ(t.focusName(), "labDay");

    // A hidden frame takes its children out of the order.
    t.f.fraBox.visible = false;
    // From lstItems the next stop was cmdFramed, which sits inside the frame, so Tab now has to
    // land on comPick.
    t.f.setFocus(t.f.lstItems);
    t.loop.handle(ui::Event::of(Key::Tab));
    EXPECT_EQ(t.focusName(), "comPick");
}

TEST(Keyboard, TypingEditsTheFocusedTextBox) {
    struct Case {
        std::vector<ui::Event> keys;
        std::string text;
    };
    // The cast to an unsigned byte keeps characters above 0x7F, such as 0x82, from turning
    // negative where char is signed.
    auto ch = [](char c) { return ui::Event::character(static_cast<std::uint8_t>(c)); };
    auto k = [](Key key) { return ui::Event::of(key); };
    // Keys that would leave the text are ignored. In the sixth case the second Left and the
    // Backspace find the cursor already at the start, and the second Right finds it at the end, so
    // the result is "a!".
    const Case cases[] = {
        {{ch('a'), ch('b'), ch('c')}, "abc"},
        {{ch('a'), ch('b'), ch('c'), k(Key::Backspace)}, "ab"},
        {{ch('a'), ch('b'), k(Key::Left), ch('X')}, "aXb"},
        {{ch('a'), ch('b'), k(Key::Home), k(Key::Delete), ch('Z')}, "Zb"},
        {{ch('a'), k(Key::Home), ch('1'), k(Key::End), ch('2')}, "1a2"},
        {{ch('a'), k(Key::Left), k(Key::Left), k(Key::Backspace), k(Key::Right), k(Key::Right), ch('!')}, "a!"},
        {{ch('a'), ch(' '), ch('\x82')}, "a \x82"},
    };
    for (const Case& c : cases) {
        UiFixture t;
        for (const auto& e : c.keys) t.loop.handle(e);
        EXPECT_EQ(t.f.txtName.text(), c.text);
    }
}

TEST(Keyboard, LongTextScrollsSidewaysToKeepTheCursorInView) {
    UiFixture t;
    t.term.type("abcdefghijkl");  // 12 bytes in a box 10 wide
    t.play();
    // The cursor behind the last byte needs a cell of its own, which leaves nine for text. The
    // view therefore starts at byte 3, and the cursor stands at 12 + 12 - 3 = 21.
    EXPECT_EQ(t.screen().text(1, 12, 10), "defghijkl ");
    EXPECT_EQ(t.screen().cursorRow, 1);
    EXPECT_EQ(t.screen().cursorCol, 21);  // after the last byte
    t.term.key(Key::Home);
    t.play();
    EXPECT_EQ(t.screen().text(1, 12, 10), "abcdefghij");
    EXPECT_EQ(t.screen().cursorCol, 12);
}

TEST(Keyboard, EnterPressesTheFocusedButtonOrElseTheDefaultButton) {
    UiFixture t;
    // The log below is built in this order: Enter in the text box and in the list falls through to
    // the default button, "ok", while a focused button takes both Enter and Space itself.
    t.loop.handle(ui::Event::of(Key::Enter));  // in the text box
    t.f.setFocus(t.f.cmdTall);
    t.loop.handle(ui::Event::of(Key::Enter));
    t.loop.handle(ui::Event::character(' '));
    t.f.setFocus(t.f.lstItems);
    t.loop.handle(ui::Event::of(Key::Enter));
    t.f.setFocus(t.f.cmdFramed);
    t.loop.handle(ui::Event::character(' '));
    EXPECT_EQ(t.log, (std::vector<std::string>{"ok", "tall", "tall", "ok", "framed"}));
    // Space in a text box is a blank, not a press.
    t.f.setFocus(t.f.txtName);
    t.loop.handle(ui::Event::character(' '));
    EXPECT_EQ(t.f.txtName.text(), " ");
    EXPECT_EQ(t.log.size(), 5u);
}

TEST(Keyboard, UpDownMoveTheListSelection) {
    UiFixture t;
    t.f.setFocus(t.f.lstItems);  // sorted: four one three two
    // The first Down selects entry 0 and the fourth reaches entry 3. The fifth stays there, as the
    // selection does not wrap, and Up goes back to 2.
    t.term.key(Key::Down).key(Key::Down).key(Key::Down).key(Key::Down).key(Key::Down).key(Key::Up);
    t.play();
    EXPECT_EQ(t.f.lstItems.selectedIndex(), 2);
    EXPECT_EQ(t.f.lstItems.item(2), "three");
    EXPECT_TRUE(t.log.empty());
    // The list shows three rows; the selection stays in view.
    t.term.key(Key::End);
    t.play();
    // Four entries in three rows: showing the last one puts entry 1 on top.
    EXPECT_EQ(t.f.lstItems.topIndex(), 1);
    EXPECT_EQ(t.screen().text(4, 2, 12), "one        \x18");  // more above
    EXPECT_EQ(t.screen().text(6, 2, 5), "two  ");
    EXPECT_EQ(t.screen().at(6, 2).colors, ui::highlight(ui::kFieldColors));
    EXPECT_EQ(t.screen().at(5, 2).colors, ui::kFieldColors);
}

// With nothing selected, a focused list shows which entry its keys act on
// in a mark that no selection wears; Down, Up or Space selects that entry.
TEST(Keyboard, AListWithNothingSelectedMarksTheFocusApartFromASelection) {
    // The entry's cells but the last, which can hold a more-mark.
    const auto looks = [](const ui::Canvas& c, int row) {
        std::vector<ui::Look> out;
        for (int col = 2; col < 13; ++col) out.push_back(c.at(row, col).look);
        return out;
    };
    const auto row = [](ui::Look look) { return std::vector<ui::Look>(11, look); };
    for (const ui::Event key : {ui::Event::of(Key::Down), ui::Event::of(Key::Up), ui::Event::character(' ')}) {
        UiFixture t;
        t.f.lstItems.scrollBy(1);  // four [one three two]: the first shown carries the mark
        EXPECT_EQ(looks(t.screen(), 4), row(ui::Look::Plain));
        t.f.setFocus(t.f.lstItems);
        EXPECT_EQ(looks(t.screen(), 4), row(ui::Look::Cursor));
        EXPECT_EQ(t.screen().at(4, 2).colors, ui::kFieldColors);  // not the selection's colours
        EXPECT_EQ(t.screen().text(4, 2, 3), "one");
        t.loop.handle(key);
        EXPECT_EQ(t.f.lstItems.selectedIndex(), 1);
        EXPECT_EQ(looks(t.screen(), 4), row(ui::Look::Focus));
        EXPECT_EQ(t.screen().at(4, 2).colors, ui::highlight(ui::kFieldColors));
        const ui::Canvas& after = t.screen();
        int marked = 0;
        for (int r = 0; r < ui::kScreenRows; ++r)
            for (int c = 0; c < ui::kScreenCols; ++c) marked += after.at(r, c).look == ui::Look::Cursor;
        EXPECT_EQ(marked, 0);
    }

    // An open drop-down with nothing selected marks its first entry the same way.
    UiFixture t;
    t.f.setFocus(t.f.comPick);
    t.loop.handle(ui::Event::character(' '));
    EXPECT_EQ(looks(t.screen(), 10), row(ui::Look::Cursor));
    EXPECT_EQ(t.screen().text(10, 2, 5), "apple");
    t.loop.handle(ui::Event::of(Key::Down));
    EXPECT_EQ(t.f.comPick.text, "apple");
    EXPECT_EQ(looks(t.screen(), 10), row(ui::Look::Focus));
}

TEST(Keyboard, ComboUpDownSetTheTextAndEnterPicks) {
    UiFixture t;
    t.f.setFocus(t.f.comPick);                 // apple fig pear
    // Enter picks from the combo box once something is selected. The arrows change the text but
    // run no handler, so the log ends up with one pick although the text changed four times.
    t.loop.handle(ui::Event::of(Key::Enter));  // nothing selected: the default button
    t.loop.handle(ui::Event::of(Key::Down));
    t.loop.handle(ui::Event::of(Key::Down));
    EXPECT_EQ(t.f.comPick.text, "fig");
    t.loop.handle(ui::Event::of(Key::Up));
    EXPECT_EQ(t.f.comPick.text, "apple");
    t.loop.handle(ui::Event::of(Key::Down));
    t.loop.handle(ui::Event::of(Key::Enter));
    EXPECT_EQ(t.log, (std::vector<std::string>{"ok", "pick fig"}));
}

TEST(Keyboard, SpaceOpensTheComboDropDownWhichTakesArrowsAndEnter) {
    UiFixture t;
    t.f.setFocus(t.f.comPick);
    t.term.push(ui::Event::character(' '));
    t.term.check([](const ui::Canvas& c) {
        // Below the box at client row 8: screen rows 10..12.
        EXPECT_EQ(c.text(10, 2, 12), "apple       ");
        EXPECT_EQ(c.text(11, 2, 12), "fig         ");
        EXPECT_EQ(c.text(12, 2, 12), "pear        ");
    });
    // Nothing is selected when the list opens, so the first Down takes apple and the third pear.
    t.term.key(Key::Down).key(Key::Down).key(Key::Down).key(Key::Enter);
    t.play();
    EXPECT_FALSE(t.f.comPick.open);
    EXPECT_EQ(t.log, (std::vector<std::string>{"pick pear"}));
    // Escape closes the list without a pick, which is why the log keeps its single entry.
    t.term.push(ui::Event::character(' ')).key(Key::Escape);
    t.play();
    EXPECT_FALSE(t.f.comPick.open);
    EXPECT_EQ(t.log.size(), 1u);
}

TEST(Keyboard, PageKeysHomeEndAndAFirstLetterMoveThroughLongLists) {
    // This box stands on no form and gets its keys directly, so the result depends on handleKey
    // alone.
    ui::ComboBox combo{"comTime", 0, 0, 10};
    const char* const times[] = {"07:00a", "07:30a", "08:00a", "08:30a", "09:00a", "09:30a", "10:00a", "10:30a",
                                 "11:00a", "11:30a", "12:00p", "12:30p", "01:00p", "01:30p", "02:00p"};
    for (const char* s : times) combo.add(s);
    struct Step {
        ui::Event key;
        const char* text;
    };
    // A page is eight rows. From no selection, index -1, it leads to index 7, "10:30a", the next
    // one stops at the last entry, 14, and PageUp goes back to 6, "10:00a". A character looks for
    // the next entry that starts with it, beginning after the selection and wrapping at the end;
    // without a match the selection stays.
    const Step steps[] = {
        {ui::Event::of(Key::PageDown), "10:30a"},  // a drop-down's worth of rows on
        {ui::Event::of(Key::PageDown), "02:00p"}, {ui::Event::of(Key::PageDown), "02:00p"},
        {ui::Event::of(Key::PageUp), "10:00a"},   {ui::Event::of(Key::Home), "07:00a"},
        {ui::Event::of(Key::End), "02:00p"},      {ui::Event::character('1'), "10:00a"},
        {ui::Event::character('1'), "10:30a"},    {ui::Event::character('x'), "10:30a"},
        {ui::Event::character('0'), "01:00p"},
    };
    for (const Step& s : steps) {
        combo.handleKey(s.key);
        EXPECT_EQ(combo.text, s.text);
    }
    EXPECT_FALSE(combo.open);

    // Lists take the same keys; letters are matched whatever their case.
    ui::ListBox list{"lstProps", 0, 0, 3, 12, true};
    for (const char* s : {"apple", "Banana", "  blue", "cherry"}) list.add(s);
    std::vector<int> picked;
    // The sort puts capitals before small letters, giving "  blue", "Banana", "apple", "cherry".
    // The search is looser: it ignores case and leading blanks, so b moves between entries 0 and 1
    // and A finds entry 2.
    for (char c : {'b', 'B', 'b', 'A'}) {
        list.handleKey(ui::Event::character(static_cast<std::uint8_t>(c)));
        picked.push_back(list.selectedIndex());
    }
    EXPECT_EQ(picked, (std::vector<int>{0, 1, 0, 2}));  // "  blue" sorts first
}

TEST(Keyboard, AnOpenDropDownTakesTheListKeys) {
    UiFixture t;
    t.f.setFocus(t.f.comPick);  // apple fig pear
    // End selects pear, the last entry, so the search for f has to wrap to find fig.
    t.term.push(ui::Event::character(' ')).key(Key::End).type("f").key(Key::Enter);
    t.play();
    EXPECT_EQ(t.log, (std::vector<std::string>{"pick fig"}));
    EXPECT_EQ(t.focusName(), "comPick");
    // The menu bar closes it.
    t.term.push(ui::Event::character(' ')).key(Key::F10);
    t.play();
    EXPECT_FALSE(t.f.comPick.open);
    EXPECT_TRUE(t.loop.menuOpen());
}

TEST(Keyboard, ArrowsMoveAmongLabelArrayCellsAndEnterClicks) {
    UiFixture t;
    t.f.setFocus(t.f.labDay);  // cells 0 1 2 / 3 4 5
    struct Step {
        Key key;
        int current;
    };
    // Left and Right run on across the end of a row; Up and Down keep the column.
    const Step steps[] = {{Key::Left, 0}, {Key::Right, 1}, {Key::Right, 2}, {Key::Right, 3}, {Key::Left, 2},
                          {Key::Down, 5}, {Key::Down, 5},  {Key::Right, 5}, {Key::Left, 4},  {Key::Up, 1}};
    // With three cells to a row, Right goes from 2 to 3 and Down from 2 to 5. At cells 0 and 5 a
    // step that would leave the array does nothing. These moves change current without running the
    // click handler; that waits for Enter.
    for (const Step& s : steps) {
        t.loop.handle(ui::Event::of(s.key));
        EXPECT_EQ(t.f.labDay.current, s.current);
    }
    t.loop.handle(ui::Event::of(Key::Enter));
    EXPECT_EQ(t.log, (std::vector<std::string>{"day 1"}));
    // The cell under the cursor is highlighted, the others keep their colours.
    EXPECT_EQ(t.screen().at(18, 5).colors, ui::highlight(ui::kLabelColors));
    // Cells are three columns apart from column 2, so cell 1 starts at column 5.
    EXPECT_EQ(t.screen().at(18, 2).colors, ui::kLabelColors);
}

TEST(Keyboard, MultiLineBoxScrollsWithTheKeys) {
    UiFixture t;
    // The line break at the end opens a sixth, empty line, which counts for scrolling.
    t.f.txtReport.setText("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\n");
    t.f.setFocus(t.f.txtReport);
    EXPECT_EQ(t.screen().text(17, 40, 3), "L1 ");
    t.loop.handle(ui::Event::of(Key::Down));
    EXPECT_EQ(t.f.txtReport.scrollTop(), 1);
    EXPECT_EQ(t.screen().text(17, 40, 2), "L2");
    EXPECT_EQ(t.screen().text(19, 40, 2), "L4");
    t.loop.handle(ui::Event::of(Key::PageDown));  // 6 lines (the last one empty), 3 shown
    EXPECT_EQ(t.f.txtReport.scrollTop(), 3);
    EXPECT_EQ(t.screen().text(17, 40, 2), "L4");
    t.loop.handle(ui::Event::of(Key::PageUp));
    t.loop.handle(ui::Event::of(Key::Up));
    EXPECT_EQ(t.f.txtReport.scrollTop(), 0);
}

TEST(Keyboard, MenuOpensOnF10AndSkipsSeparators) {
    UiFixture t;
    t.loop.handle(ui::Event::of(Key::F10));
    ASSERT_TRUE(t.loop.menuOpen());
    EXPECT_EQ(t.loop.menuState().title, 0);
    EXPECT_EQ(t.loop.menuState().item, 0);
    std::vector<int> items;
    // Item numbers count the separators, which sit at 1 and 3. Down therefore goes 0, 2, 4 and
    // wraps to 0, and Up takes the same way back.
    for (Key k : {Key::Down, Key::Down, Key::Down, Key::Up, Key::Up, Key::Up}) {
        t.loop.handle(ui::Event::of(k));
        items.push_back(t.loop.menuState().item);
    }
    EXPECT_EQ(items, (std::vector<int>{2, 4, 0, 4, 2, 0}));
    t.loop.handle(ui::Event::of(Key::Down));
    t.loop.handle(ui::Event::of(Key::Enter));
    EXPECT_FALSE(t.loop.menuOpen());
    EXPECT_EQ(t.log, (std::vector<std::string>{"beta"}));
}

TEST(Keyboard, LeftAndRightWalkTheTitlesIncludingTheFormsOwn) {
    UiFixture t;
    t.loop.handle(ui::Event::of(Key::F10));
    std::vector<int> titles;
    // OPTIONS is title 0, MISC 1 and the form's own EXIT 2. The third Right wraps to the first
    // title and Left wraps back to the last.
    for (Key k : {Key::Right, Key::Right, Key::Right, Key::Left}) {
        t.loop.handle(ui::Event::of(k));
        titles.push_back(t.loop.menuState().title);
    }
    EXPECT_EQ(titles, (std::vector<int>{1, 2, 0, 2}));
    EXPECT_EQ(t.loop.menuState().item, -1);  // EXIT has no items
    // A title without items runs its own action on Enter.
    t.loop.handle(ui::Event::of(Key::Enter));
    EXPECT_EQ(t.log, (std::vector<std::string>{"exit"}));

    t.loop.handle(ui::Event::of(Key::F10));
    t.loop.handle(ui::Event::of(Key::Escape));
    EXPECT_FALSE(t.loop.menuOpen());
    // Keys go to the form again once the menu is closed.
    t.loop.handle(ui::Event::character('q'));
    EXPECT_EQ(t.f.txtName.text(), "q");
    EXPECT_EQ(t.log.size(), 1u);
}

// F1 shows the keys over whatever is on screen, the menu included, and
// leaves everything as it was when Esc or Enter closes it.
TEST(Keyboard, F1ShowsTheKeysInABoxOfItsOwn) {
    UiFixture t;
    t.f.setFocus(t.f.lstItems);
    const auto keysBox = [](const ui::Canvas& c) {
        EXPECT_NE(c.rowText(3).find(" KEYS "), std::string::npos);
        EXPECT_NE(c.rowText(4).find("F10             the menu bar"), std::string::npos);
        EXPECT_NE(c.rowText(17).find("F1              shows these keys"), std::string::npos);
    };
    t.term.key(Key::F1).check(keysBox).key(Key::Escape);
    t.term.key(Key::F10).key(Key::Down).key(Key::F1).check(keysBox).key(Key::Enter);
    t.term.check([](const ui::Canvas& c) { EXPECT_EQ(c.text(4, 1, 6), " beta "); });
    t.play();
    EXPECT_TRUE(t.loop.menuOpen());
    EXPECT_EQ(t.loop.menuState().item, 2);
    EXPECT_EQ(t.focusName(), "lstItems");
    EXPECT_EQ(t.f.lstItems.selectedIndex(), -1);
    EXPECT_TRUE(t.log.empty());
}

// Esc presses a screen's cancel button, once an open drop-down has taken it.
TEST(Keyboard, EscPressesTheCancelButton) {
    UiFixture t;
    t.f.setFocus(t.f.comPick);
    t.term.key(Key::Escape);  // no cancel button: nothing
    t.play();
    EXPECT_TRUE(t.log.empty());
    t.f.cancelButton = &t.f.cmdTall;
    t.term.push(ui::Event::character(' ')).key(Key::Escape);
    t.play();
    EXPECT_FALSE(t.f.comPick.open);
    EXPECT_TRUE(t.log.empty());
    t.term.key(Key::Escape);
    t.play();
    EXPECT_EQ(t.log, (std::vector<std::string>{"tall"}));
    t.f.cmdTall.visible = false;
    t.term.key(Key::Escape);
    t.play();
    EXPECT_EQ(t.log.size(), 1u);
}

TEST(Keyboard, HandlersRunThroughDispatchWhichEndsAnAbandonedAction) {
    UiFixture t;
    // dispatch calls this after the exception has ended the handler, so "home" follows "before" in
    // the log. The second "home" comes from the menu item, which shows that menu actions go
    // through dispatch as well.
    t.desktop.onAbandon = [&] { t.log.push_back("home"); };
    t.f.cmdOk.onClick = [&] {
        t.log.push_back("before");
        throw platform::AbandonAction{};
    };
    t.desktop.menu[0].items[0].action = [] { throw platform::AbandonAction{}; };
    t.loop.handle(ui::Event::of(Key::Enter));
    t.loop.handle(ui::Event::of(Key::F10));
    t.loop.handle(ui::Event::of(Key::Enter));
    EXPECT_EQ(t.log, (std::vector<std::string>{"before", "home", "home"}));
    // Other failures are not swallowed.
    EXPECT_THROW(t.desktop.dispatch([] { throw std::runtime_error("x"); }), std::runtime_error);
}

TEST(Keyboard, RunEndsWhenTheExitAsksOrTheTerminalQuits) {
    UiFixture t;
    // The loop stops after the event whose handler sets this flag. The "cd" stays unread in the
    // queue, so the text is still "ab" and the terminal is not empty.
    t.f.cmdOk.onClick = [&] { t.desktop.quitRequested = true; };
    t.term.type("ab").key(Key::Enter).type("cd");
    t.loop.run();
    EXPECT_EQ(t.f.txtName.text(), "ab");
    EXPECT_FALSE(t.term.empty());

    // A second fixture is needed because the first desktop still has quitRequested set and its
    // queue still holds keys.
    UiFixture u;
    u.term.type("xy");
    u.loop.run();  // the queue runs dry: Quit
    EXPECT_EQ(u.f.txtName.text(), "xy");
}
