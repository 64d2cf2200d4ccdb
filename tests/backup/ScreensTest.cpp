/*
 * Checks the backup, restore and statistics screens by drawing them on a canvas and reading back
 * text and colors at fixed places. A table of expected cells drives the drawing checks, while the
 * buttons are searched for by caption. A second test moves between the screens and back through
 * the EXIT menu, looking at which form is in front.
 */
#include <gtest/gtest.h>

#include "store/Backup.h"
#include "support/TestApp.h"
#include "ui/Canvas.h"
#include "ui/Render.h"

namespace {

// One expected piece of text; row counts from the top of the client area, not of the canvas.
struct Shown {
    int row;
    int col;
    std::string text;
    ui::Colors colors;
};

// Shows the form first, so it is left in front after the check.
void expectDrawn(TestApp& t, ui::Form& form, const std::vector<Shown>& cells) {
    t.desktop.show(form);
    ui::Canvas canvas;
    ui::render(t.desktop, canvas);
    for (const Shown& s : cells) {
        const int row = ui::kClientTop + s.row;
        SCOPED_TRACE(form.name + " row " + std::to_string(s.row) + ": " + s.text);
        EXPECT_EQ(canvas.text(row, s.col, static_cast<int>(s.text.size())), s.text);
        // Only the first cell of the text is compared for color. For an entry of four blanks, such
        // as the drive box, this is the check that tells the box from an empty form.
        EXPECT_EQ(canvas.at(row, s.col).colors, s.colors);
    }
}

const ui::Colors kForm{3, 0};
const ui::Colors kTitle{4, 15};

TEST(BackupScreens, ControlsAreDrawnWhereAndHowTheyBelong) {
    TestApp t;
    App& app = t.app;
    // The message is set before drawing so that the last entry of the table has text to find.
    app.backupScreen.txtMsg.setText("     Backup Completed");
    expectDrawn(t, app.backupScreen,
                {{2, 25, " Backing Up All Data Files", kTitle},
                 {5, 16, "Select a drive for the Backup disk: ", kForm},
                 {5, 53, " a or b", kTitle},
                 {7, 35, "    ", ui::Colors{15, 0}},
                 {9, 14, "Insert disk in drive.  Click Backup when ready", kForm},
                 {17, 23, "     Backup Completed", kTitle}});
    EXPECT_EQ(app.backupScreen.caption, "");
    EXPECT_EQ(app.backupScreen.cmdCopy.caption, "Backup ");
    EXPECT_EQ(app.backupScreen.cmdCopy.colors, kForm);

    app.restoreScreen.txtMsg.setText("Restoring   EVENT.DAT");
    expectDrawn(t, app.restoreScreen,
                {{2, 17, " Restoring All Data Files from floppy", kTitle},
                 {5, 5, "Files on the hard drive will be over-written by the back-up files", kForm},
                 {7, 8, " Select a drive for the Restore (Backup) disk:", kForm},
                 {7, 56, " a or b", kTitle},
                 {10, 35, "    ", ui::Colors{15, 0}},
                 {13, 13, "Insert disk in drive.  Click Restore when ready", kForm},
                 {19, 21, "Restoring   EVENT.DAT", kTitle}});
    EXPECT_EQ(app.restoreScreen.cmdCopy.caption, "Restore");

    // No statistics have been asked for yet, so the boxes still hold the texts they were designed
    // with: Text5 and Text10 for ROOMSCHD.DAT, Text11 for the total.
    expectDrawn(t, app.statsScreen,
                {{2, 32, " Statistics", kTitle},
                 {5, 11, "File Name", kForm},
                 {5, 31, "No. of Records", kForm},
                 {5, 56, "File Size", kForm},
                 {8, 7, " PROPARAY.DAT", kForm},
                 {10, 7, " ROOMDSCR.DAT", kForm},
                 {12, 7, " BOOKING.DAT", kForm},
                 {14, 7, " EVENT.DAT", kForm},
                 {16, 7, " ROOMSCHD.DAT", kForm},
                 {19, 41, "Total Bytes", kForm},
                 {16, 32, "Text5", kForm},
                 {16, 57, "Text10", kForm},
                 {19, 57, "Text11", kForm}});

    // Buttons are three rows high with the caption inside.
    struct ButtonAt {
        ui::Form& form;
        int row, col, width;
        std::string caption;
    };
    // The search is for the caption without the blank that follows it in "Backup ", so padding
    // within the button does not matter.
    for (const ButtonAt& b :
         {ButtonAt{app.backupScreen, 12, 31, 12, "Backup"}, ButtonAt{app.restoreScreen, 15, 30, 13, "Restore"}}) {
        t.desktop.show(b.form);
        ui::Canvas canvas;
        ui::render(t.desktop, canvas);
        bool found = false;
        // The caption may be on any of the three rows from b.row to b.row + 2, for Backup rows 12
        // to 14.
        for (int r = b.row; r < b.row + 3; ++r) {
            if (canvas.text(ui::kClientTop + r, b.col, b.width).find(b.caption) != std::string::npos) found = true;
        }
        EXPECT_TRUE(found) << b.caption;
    }
}

TEST(BackupScreens, MenuShowsTheScreensAndExitGoesHome) {
    TestApp t;
    App& app = t.app;
    // Set before the screen is shown, so the test can tell that showing it does not clear the box.
    app.restoreScreen.txtDrive.setText("b");
    t.act([&] { showRestoreScreen(app); });
    EXPECT_TRUE(t.desktop.isFront(app.restoreScreen));
    EXPECT_EQ(app.restoreScreen.focus(), &app.restoreScreen.txtDrive);
    EXPECT_EQ(app.restoreScreen.txtDrive.text(), "b") << "the screen keeps what it held";

    t.act([&] { showBackupScreen(app); });
    EXPECT_TRUE(t.desktop.isFront(app.backupScreen));

    // The list holds pointers because an initializer list cannot hold references.
    for (ui::Form* form : std::initializer_list<ui::Form*>{&app.backupScreen, &app.restoreScreen, &app.statsScreen}) {
        SCOPED_TRACE(form->name);
        t.desktop.show(*form);
        // Stops the test if the menu is not exactly one entry, since the lines below index entry
        // 0.
        ASSERT_EQ(form->menu.size(), 1u);
        EXPECT_EQ(form->menu[0].caption, "EXIT");
        EXPECT_EQ(form->menu[0].name, "mnuExit");
        t.act([&] { form->menu[0].action(); });
        EXPECT_TRUE(t.desktop.isFront(app.openingScreen));
    }
}

}  // namespace
