// Every screen, menu, drop-down and box leaves the 25th row to the status
// line, so that a terminal of 80 x 24 shows all of them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/App.h"
#include "support/TestApp.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"
#include "ui/Render.h"

namespace {

// Rows count from 0, so the 25th row has index 24.
constexpr int kFootRow = ui::kScreenRows - 1;

// Nothing on the foot row but the front form's own background.
void expectFootFree(const ui::Desktop& desktop, const ui::Canvas& canvas, const std::string& what) {
    // The front form is looked up at the moment of the call, so a caller must show the form and
    // render it first; otherwise the canvas still holds an older picture.
    const ui::Form& form = *desktop.front();
    for (int c = 0; c < ui::kScreenCols; ++c) {
        EXPECT_EQ(canvas.at(kFootRow, c), (ui::Cell{' ', form.background})) << what << " at column " << c;
        // controlAt counts rows from the top of the client area, hence the subtraction of
        // kClientTop. This catches a control that reaches into the row but draws only blanks
        // there, which the cell test above would let through.
        EXPECT_EQ(form.controlAt(kFootRow - ui::kClientTop, c), nullptr) << what << " at column " << c;
    }
}

// The list is kept by hand: a screen added to App is tested only once it is added here too. The
// pointers lead into app and must not outlive it.
std::vector<ui::Form*> everyScreen(App& app) {
    return {&app.openingScreen,       &app.aboutScreen,      &app.propertyListScreen, &app.roomSetupScreen,
            &app.roomCatalogueScreen, &app.bookingScreen,    &app.calendarScreen,     &app.roomEventsScreen,
            &app.userEventsScreen,    &app.roomSurveyScreen, &app.backupScreen,       &app.restoreScreen,
            &app.statsScreen};
}

TEST(WorkRows, EveryScreenWithItsMenusAndDropDownsLeavesTheFootRowFree) {
    TestApp t;
    ui::Canvas canvas;
    for (ui::Form* form : everyScreen(t.app)) {
        t.desktop.show(*form);
        ui::render(t.desktop, canvas);
        expectFootFree(t.desktop, canvas, form->name);
        const auto bar = t.desktop.menuBar();
        for (std::size_t title = 0; title < bar.size(); ++title) {
            // A title without items has no box to measure.
            if (bar[title]->items.empty()) continue;
            const ui::MenuBox box = ui::menuBox(t.desktop, static_cast<int>(title));
            // The last row of a box is top + height - 1: a box of height 5 at row 1 covers rows 1
            // to 5. The box is measured here and not drawn.
            EXPECT_LT(box.top + box.height - 1, kFootRow) << form->name << " menu " << bar[title]->caption;
        }
        for (ui::Control* control : form->tabOrder()) {
            auto* combo = dynamic_cast<ui::ComboBox*>(control);
            if (combo == nullptr) continue;
            // Twenty more entries make even an empty list long, so that the limit on its height is
            // put to the test and not just a short list.
            for (int i = 0; i < 20; ++i) combo->add(std::to_string(i));
            combo->open = true;
            ui::render(t.desktop, canvas);
            expectFootFree(t.desktop, canvas, form->name + " " + combo->name + " open");
            // Closed again before the next one opens, so that each picture holds a single open
            // list and a failure names the right one.
            combo->open = false;
        }
    }
}

// The status line, while it stands, is the only thing drawn there.
TEST(WorkRows, TheStatusLineTakesTheFootRowWhileItHasSomethingToSay) {
    TestApp t;
    ui::Canvas canvas;
    t.desktop.show(t.app.bookingScreen);
    t.desktop.setStatus("Printing.  Please wait...");
    ui::render(t.desktop, canvas);
    // The text is 25 characters long and starts at column 0.
    EXPECT_EQ(canvas.text(kFootRow, 0, 25), "Printing.  Please wait...");
    EXPECT_TRUE(canvas.footInUse);
    t.desktop.setStatus("");
    // footInUse belongs to the canvas, so clearing the status shows there only after another
    // render.
    ui::render(t.desktop, canvas);
    EXPECT_FALSE(canvas.footInUse);
}

// The tallest boxes: a text of more lines than fit is cut above the foot row.
TEST(WorkRows, BoxesOfAnyLengthEndAboveTheFootRow) {
    ui::Desktop desktop;
    ui::Form form("F", "");
    desktop.show(form);
    ui::QueueTerminal term;
    ui::ModalDialogs dialogs(desktop, term);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "line " + std::to_string(i) + "\r\n";
    for (int kind = 0; kind < 2; ++kind) {
        // The check and the Escape are queued before the box opens, because message and input
        // return only when the box is closed. The check comes first, so that it sees the box still
        // standing.
        term.check([&](const ui::Canvas& c) {
            for (int col = 0; col < ui::kScreenCols; ++col)
                EXPECT_EQ(c.at(kFootRow, col), (ui::Cell{' ', form.background})) << kind << " " << col;
        });
        term.key(ui::Key::Escape);
        if (kind == 0)
            dialogs.message(text, "T", true);
        else
            dialogs.input(text);
    }
}

}  // namespace
