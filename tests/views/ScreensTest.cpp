// The three view screens as drawn: screen rows are one below the client
// rows because of the menu bar.
#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "ui/Render.h"

namespace {

struct Screens : ::testing::Test {
    TestApp t;
    ui::Canvas canvas;
    // Both calls work on the whole desktop, so menu bar and title are drawn too. The reference is
    // to the fixture's one canvas, which the next draw overwrites.
    const ui::Canvas& draw(ui::Form& form) {
        t.desktop.show(form);
        ui::render(t.desktop, canvas);
        return canvas;
    }
    // A field's cells from its first to its last column on screen row r.
    void expectField(const ui::Canvas& c, int r, int col, int width) {
        // Looks one cell to the left of the field, so col must be at least 1.
        EXPECT_EQ(c.at(r, col - 1).colors, ui::kFormColors) << r << "," << col;
        EXPECT_EQ(c.at(r, col).colors, ui::kFieldColors) << r << "," << col;
        EXPECT_EQ(c.at(r, col + width - 1).colors, ui::kFieldColors) << r << "," << col;
        // The screen has columns 0 to 79; a field that ends in column 79 has no cell to its right
        // to check.
        if (col + width < 80) {
            EXPECT_EQ(c.at(r, col + width).colors, ui::kFormColors) << r << "," << col;
        }
    }
};

TEST_F(Screens, RoomEvents) {
    const ui::Canvas& c = draw(t.app.roomEventsScreen);
    EXPECT_EQ(c.text(0, 68, 12), "ROOM EVENTS ");
    EXPECT_EQ(c.text(1, 1, 6), "ROOM #");
    EXPECT_EQ(c.text(1, 28, 4), "DATE");
    EXPECT_EQ(c.text(1, 48, 10), "PROPERTIES");
    EXPECT_EQ(c.text(4, 4, 9), "FROM   TO");
    expectField(c, 1, 8, 12);
    expectField(c, 1, 33, 11);
    // The combo box ends in its drop-down arrow.
    EXPECT_EQ(c.at(1, 57).colors, ui::kFormColors);
    EXPECT_EQ(c.at(1, 58).colors, ui::kFieldColors);
    // The arrow cell is only required to differ from the form, which is why the combo box cannot
    // go through expectField.
    EXPECT_NE(c.at(1, 75).colors, ui::kFormColors);
    EXPECT_EQ(c.at(1, 76).colors, ui::kFormColors);
    expectField(c, 5, 2, 75);
    // The first and last rows are checked, here 5 and 18, and the next line makes sure the box
    // ends there.
    expectField(c, 18, 2, 75);
    EXPECT_EQ(c.at(19, 2).colors, ui::kFormColors);
    EXPECT_EQ(c.text(20, 19, 12), "  Calendar  ");
    // Captions are centred in 12 cells; with five letters the odd blank goes to the right, 3
    // before and 4 after.
    EXPECT_EQ(c.text(20, 45, 12), "   PRINT    ");
}

TEST_F(Screens, UserEvents) {
    const ui::Canvas& c = draw(t.app.userEventsScreen);
    // The title ends at the right edge: 66 + 14 = 80.
    EXPECT_EQ(c.text(0, 66, 14), "  USER EVENTS ");
    expectField(c, 1, 3, 71);
    expectField(c, 18, 3, 71);
    EXPECT_EQ(c.at(19, 3).colors, ui::kFormColors);
    EXPECT_EQ(c.text(20, 32, 12), "   PRINT    ");
}

TEST_F(Screens, RoomSurvey) {
    const ui::Canvas& c = draw(t.app.roomSurveyScreen);
    EXPECT_EQ(c.text(0, 68, 12), "ROOM SURVEY ");
    // Row 1 is still bare form, so the report box starts on row 2 and, by the checks below, ends
    // on row 16.
    EXPECT_EQ(c.at(1, 2).colors, ui::kFormColors);
    expectField(c, 2, 2, 74);
    expectField(c, 16, 2, 74);
    EXPECT_EQ(c.at(17, 2).colors, ui::kFormColors);
    EXPECT_EQ(c.text(18, 12, 12), "  Calendar  ");
    EXPECT_EQ(c.text(18, 32, 12), "    More    ");
    EXPECT_EQ(c.text(18, 52, 12), "   Print    ");
    ASSERT_EQ(t.app.roomSurveyScreen.menu.size(), 1u);
    EXPECT_EQ(t.app.roomSurveyScreen.menu[0].caption, "EXIT");
    EXPECT_EQ(t.app.roomSurveyScreen.menu[0].name, "mnuExitScan");
}

}  // namespace
