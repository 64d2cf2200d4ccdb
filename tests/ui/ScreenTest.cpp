// What the canvas shows, and the mouse.
#include <gtest/gtest.h>

#include "UiFixture.h"

using ui::Key;

TEST(Screen, MenuBarShowsTheMainTitlesThenTheFormsAndTheCaption) {
    UiFixture t;
    const ui::Canvas& c = t.screen();
    EXPECT_EQ(c.text(0, 0, 22), "  OPTIONS  MISC  EXIT ");
    EXPECT_EQ(c.text(0, 66, 14), "SAMPLE SCREEN ");
    EXPECT_EQ(c.at(0, 2).colors, ui::kMenuColors);
}

TEST(Screen, ControlsDrawAtTheirPlacesInTheClientArea) {
    UiFixture t;
    t.f.txtName.setText("Smith");
    t.f.setFocus(t.f.lstItems);
    const ui::Canvas& c = t.screen();
    EXPECT_EQ(c.text(1, 2, 20), "Name      Smith     ");
    EXPECT_EQ(c.at(1, 2).colors, ui::kLabelColors);
    EXPECT_EQ(c.at(1, 12).colors, ui::kFieldColors);
    EXPECT_EQ(c.at(2, 12).colors, ui::kFormColors);  // the hidden box is not drawn
    // A frame with its caption; its button sits relative to the frame.
    EXPECT_EQ(c.text(4, 40, 20),
              "\xDA\xC4"
              "Box"
              "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(c.text(6, 43, 10), "  FRAMED  ");
    // A button three rows high has its caption on the middle row.
    EXPECT_EQ(c.text(13, 2, 10), "          ");
    EXPECT_EQ(c.text(14, 2, 10), "   TALL   ");
    EXPECT_EQ(c.text(15, 2, 10), "          ");
    EXPECT_EQ(c.at(14, 2).colors, ui::kButtonColors);
    EXPECT_EQ(c.text(18, 2, 8), "1  2  3 ");
    EXPECT_EQ(c.text(9, 2, 12), std::string(11, ' ') + "\x19");
    EXPECT_EQ(c.cursorRow, -1);  // no text box has the focus
}

TEST(Screen, FocusHighlightKeepsTheScreensColours) {
    UiFixture t;
    t.f.cmdTall.colors = ui::Colors{4, 14};
    t.f.setFocus(t.f.cmdTall);
    EXPECT_EQ(t.screen().at(14, 2).colors, (ui::Colors{14, 4}));
    EXPECT_EQ(t.screen().text(14, 2, 10), "\x10  TALL  \x11");
    t.loop.handle(ui::Event::of(Key::Tab));
    EXPECT_EQ(t.screen().at(14, 2).colors, (ui::Colors{4, 14}));
    EXPECT_EQ(t.f.cmdTall.colors, (ui::Colors{4, 14}));
}

TEST(Screen, TheFocusedTextBoxCarriesTheCursor) {
    UiFixture t;
    t.f.txtName.setText("ab");
    EXPECT_EQ(t.screen().cursorRow, 1);
    EXPECT_EQ(t.screen().cursorCol, 14);
}

TEST(Screen, OpenMenuDropsDownWithSeparatorRules) {
    UiFixture t;
    t.term.key(Key::F10).key(Key::Down);
    t.play();
    const ui::Canvas& c = t.loop.canvas();
    EXPECT_EQ(c.text(0, 1, 9), " OPTIONS ");
    EXPECT_EQ(c.at(0, 1).colors, ui::kMenuHighlight);
    EXPECT_EQ(c.text(1, 0, 9), "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xBF");
    EXPECT_EQ(c.text(2, 0, 9), "\xB3 alpha \xB3");
    EXPECT_EQ(c.text(3, 0, 9), "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB4");
    EXPECT_EQ(c.text(4, 0, 9), "\xB3 beta  \xB3");
    EXPECT_EQ(c.at(4, 1).colors, ui::kMenuHighlight);
    EXPECT_EQ(c.at(2, 1).colors, ui::kMenuColors);
    EXPECT_EQ(c.text(7, 0, 9), "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xD9");
    EXPECT_EQ(c.cursorRow, -1);
}

TEST(Mouse, ClickOnTitleOpensItAndOnItemPicks) {
    UiFixture t;
    t.term.click(0, 12);  // MISC
    t.term.check([](const ui::Canvas& c) { EXPECT_EQ(c.text(2, 9, 9), "\xB3 about \xB3"); });
    t.term.click(2, 13);
    t.play();
    EXPECT_FALSE(t.loop.menuOpen());
    // Separator rows do nothing; a click outside closes the menu.
    t.term.click(0, 3).click(3, 4).click(12, 70).click(0, 18);
    t.play();
    EXPECT_FALSE(t.loop.menuOpen());
    EXPECT_EQ(t.log, (std::vector<std::string>{"about", "exit"}));
}

TEST(Mouse, ClicksOnButtonsCellsListsAndTextBoxes) {
    UiFixture t;
    t.f.lstItems.onClick = [&] { t.log.push_back("list " + t.f.lstItems.item(t.f.lstItems.selectedIndex())); };
    t.term.click(14, 5);  // TALL, its lower rows count too
    t.term.click(6, 45);  // the framed button
    t.term.click(19, 9);  // day cell 5
    t.term.click(19, 4);  // between cells: nothing
    t.term.click(5, 3);   // second list entry
    t.term.click(8, 3);   // below the entries: nothing
    t.term.click(1, 14);  // text box, cursor after "ab"
    t.f.txtName.setText("abcd");
    t.play();
    EXPECT_EQ(t.log, (std::vector<std::string>{"tall", "framed", "day 5", "list one"}));
    EXPECT_EQ(t.f.labDay.current, 5);
    EXPECT_EQ(t.f.lstItems.selectedIndex(), 1);
    EXPECT_EQ(t.focusName(), "txtName");
    t.term.type("X");
    t.play();
    EXPECT_EQ(t.f.txtName.text(), "abXcd");
}

TEST(Mouse, ComboClickOpensItsDropDownAndAClickThereButtonPicks) {
    UiFixture t;
    t.term.click(9, 4);
    t.term.check([](const ui::Canvas& c) { EXPECT_EQ(c.text(11, 2, 3), "fig"); });
    t.term.click(11, 3);
    t.play();
    EXPECT_EQ(t.log, (std::vector<std::string>{"pick fig"}));
    EXPECT_EQ(t.f.comPick.text, "fig");
    EXPECT_EQ(t.focusName(), "comPick");
    // Open, then a click elsewhere just closes it.
    t.term.click(9, 4).click(11, 70);
    t.play();
    EXPECT_FALSE(t.f.comPick.open);
    EXPECT_EQ(t.log.size(), 1u);
}

TEST(Mouse, MoreMarksAndTheWheelScrollLongListsWithoutPicking) {
    UiFixture t;
    for (const char* s : {"g1", "g2", "g3", "g4", "g5", "g6", "g7", "g8", "g9"}) t.f.comPick.add(s);
    // apple fig g1 .. g9 pear: twelve entries, eight shown below the box (screen rows 10-17).
    t.term.click(9, 4);
    t.term.check([](const ui::Canvas& c) {
        EXPECT_EQ(c.text(10, 2, 12), "apple       ");
        EXPECT_EQ(c.text(17, 2, 12), "g6         \x19");
    });
    t.term.click(17, 13);  // the mark: a page on, nothing picked
    t.term.check([](const ui::Canvas& c) {
        EXPECT_EQ(c.text(10, 2, 12), "g3         \x18");
        EXPECT_EQ(c.text(17, 2, 12), "pear        ");
    });
    t.term.push(ui::Event::wheel(12, 4, true));
    t.term.check([](const ui::Canvas& c) { EXPECT_EQ(c.text(10, 2, 4), "fig "); });
    t.term.click(12, 4);
    t.play();
    EXPECT_EQ(t.log, (std::vector<std::string>{"pick g2"}));

    // A list scrolls the same way and keeps its selection; a key brings it back.
    t.term.click(6, 13).push(ui::Event::wheel(5, 4, false));
    t.play();
    EXPECT_EQ(t.f.lstItems.topIndex(), 1);
    EXPECT_EQ(t.f.lstItems.selectedIndex(), -1);
    t.term.push(ui::Event::wheel(5, 4, true)).push(ui::Event::wheel(5, 4, false));
    t.play();
    t.f.setFocus(t.f.lstItems);
    t.term.key(Key::Down);  // selects the entry with the focus mark, the first shown
    t.play();
    EXPECT_EQ(t.f.lstItems.selectedIndex(), 1);
    EXPECT_EQ(t.f.lstItems.topIndex(), 1);
    t.term.key(Key::Home);  // the first entry, into view again
    t.play();
    EXPECT_EQ(t.f.lstItems.topIndex(), 0);
    EXPECT_EQ(t.log.size(), 1u);

    // The wheel over a report box scrolls its text.
    t.f.txtReport.setText("L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7");
    t.term.push(ui::Event::wheel(18, 45, false));
    t.play();
    EXPECT_EQ(t.f.txtReport.scrollTop(), ui::kWheelLines);
}

TEST(Mouse, HandlersOfClicksRunThroughDispatch) {
    UiFixture t;
    t.desktop.onAbandon = [&] { t.log.push_back("home"); };
    t.f.labDay.onClickIndex = [](int) { throw platform::AbandonAction{}; };
    t.term.click(18, 2);
    t.play();
    EXPECT_EQ(t.log, (std::vector<std::string>{"home"}));
}

TEST(Screen, AReportBoxWithoutWrapKeepsLinesWholeAndScrollsSideways) {
    ui::TextBox box{"txtGrid", 0, 0, 2, 10, ui::kFieldColors, true};
    box.readOnly = true;
    box.wrap = false;
    box.setText("0123456789ABCDEF\r\nshort\r\n");
    ASSERT_EQ(box.lines().size(), 3u);  // no piece of the long line moved to a line of its own
    ui::Canvas canvas;
    box.draw(canvas, 0, 0, false);
    EXPECT_EQ(canvas.text(0, 0, 12), "0123456789  ");
    EXPECT_EQ(canvas.text(1, 0, 10), "short     ");
    for (int i = 0; i < 10; ++i) box.handleKey(ui::Event::of(ui::Key::Right));
    box.draw(canvas, 0, 0, false);
    EXPECT_EQ(canvas.text(0, 0, 10), "6789ABCDEF");  // stops at the end of the longest line
    box.handleKey(ui::Event::of(ui::Key::Left));
    box.draw(canvas, 0, 0, false);
    EXPECT_EQ(canvas.text(0, 0, 10), "56789ABCDE");
}

// Only a box being edited scrolls to its cursor; any other box reads from
// its first byte, also when the text fills it exactly.
TEST(Screen, ATextBoxShowsItsTextFromTheStartUnlessItIsBeingEdited) {
    struct Case {
        const char* text;
        const char* unfocused;
        const char* editing;
    };
    const Case cases[] = {
        {"abcdefghi", "abcdefghi ", "abcdefghi "},
        {"abcdefghij", "abcdefghij", "bcdefghij "},
        {"abcdefghijkl", "abcdefghij", "defghijkl "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UiFixture t;  // txtName, 10 wide at screen row 1, column 12, has the focus
        t.f.txtName.setText(c.text);
        EXPECT_EQ(t.screen().text(1, 12, 10), c.editing);
        EXPECT_EQ(t.screen().cursorCol, 21);  // after the last byte
        t.loop.handle(ui::Event::of(Key::Tab));
        EXPECT_EQ(t.screen().text(1, 12, 10), c.unfocused);
        t.loop.handle(ui::Event::of(Key::BackTab));
        t.f.txtName.readOnly = true;  // a message line with the focus is read, not edited
        EXPECT_EQ(t.screen().text(1, 12, 10), c.unfocused);
        EXPECT_EQ(t.screen().cursorRow, -1);
    }
}

TEST(Mouse, AClickOnATextBoxPlacesTheCursorUnderTheMouse) {
    UiFixture t;
    t.f.txtName.setText("abcdefghijkl");
    t.f.setFocus(t.f.cmdOk);
    t.term.click(1, 15);  // over the "d" of the unfocused box
    t.term.type("X");
    t.play();
    EXPECT_EQ(t.f.txtName.text(), "abcXdefghijkl");
    EXPECT_EQ(t.screen().text(1, 12, 10), "abcXdefghi");
}

// Without colours the looks tell the controls apart: entry fields
// underlined, buttons bold, and reverse only where the focus is.
TEST(Screen, LooksTellFieldsButtonsAndTheFocusApart) {
    UiFixture t;
    t.f.setFocus(t.f.cmdOk);
    const auto looksIn = [](const ui::Canvas& c, int row, int col, int width) {
        std::vector<ui::Look> out;
        for (int i = 0; i < width; ++i) out.push_back(c.at(row, col + i).look);
        return out;
    };
    const auto all = [](ui::Look look, int width) {
        return std::vector<ui::Look>(static_cast<std::size_t>(width), look);
    };
    const auto focusCells = [](const ui::Canvas& c) {
        int n = 0;
        for (int r = 0; r < ui::kScreenRows; ++r)
            for (int col = 0; col < ui::kScreenCols; ++col) n += c.at(r, col).look == ui::Look::Focus;
        return n;
    };
    const ui::Canvas& c = t.screen();
    EXPECT_EQ(looksIn(c, 1, 2, 10), all(ui::Look::Plain, 10));   // the label
    EXPECT_EQ(looksIn(c, 1, 12, 10), all(ui::Look::Field, 10));  // the text box
    EXPECT_EQ(looksIn(c, 9, 2, 12), all(ui::Look::Field, 12));   // the closed combo box
    EXPECT_EQ(looksIn(c, 14, 2, 10), all(ui::Look::Button, 10));
    EXPECT_EQ(looksIn(c, 11, 2, 8), all(ui::Look::Focus, 8));
    EXPECT_EQ(focusCells(c), 8);

    t.f.setFocus(t.f.txtName);
    EXPECT_EQ(focusCells(t.screen()), 0);  // the cursor marks a field being edited
    t.f.lstItems.setSelectedIndex(1);
    EXPECT_EQ(looksIn(t.screen(), 5, 2, 12), all(ui::Look::Focus, 12));
    // A day of colours of its own (today) in bold, the day with the cursor reversed.
    t.f.labDay.cells[4]->colors = ui::Colors{4, 15};
    t.f.setFocus(t.f.labDay);
    EXPECT_EQ(looksIn(t.screen(), 19, 5, 2), all(ui::Look::Button, 2));
    EXPECT_EQ(looksIn(t.screen(), 18, 2, 2), all(ui::Look::Focus, 2));

    // In a box the button with the focus, in a menu the item picked.
    t.term.check([&](const ui::Canvas& box) {
        EXPECT_EQ(looksIn(box, 13, 30, 6), all(ui::Look::Focus, 6));
        EXPECT_EQ(looksIn(box, 13, 39, 10), all(ui::Look::Button, 10));
    });
    t.term.key(Key::Escape);
    t.dialogs.message("Click OK to Exit", "EXIT", true);
    t.term.key(Key::F10).check([&](const ui::Canvas& menu) {
        EXPECT_EQ(menu.at(0, 1).look, ui::Look::Focus);
        EXPECT_EQ(menu.at(2, 1).look, ui::Look::Focus);
        EXPECT_EQ(menu.at(4, 1).look, ui::Look::Plain);
    });
    t.play();
}
