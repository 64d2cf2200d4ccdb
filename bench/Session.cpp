/*
 * Runs the program's screens from code by turning requests for menu items, controls and keys into
 * events for the event loop. The constructor loads the main window and draws it once; after that
 * each event is handled and followed by a redraw, so the next position is worked out from the
 * current screen. Message boxes never wait: their texts are kept and answered at once.
 */
#include "Session.h"

#include <stdexcept>

#include "shell/Shell.h"
#include "ui/Render.h"

namespace bench {

bool AnsweringDialogs::message(const std::string& text, const std::string&, bool) {
    shown.push_back(text);
    return true;
}

std::string AnsweringDialogs::input(const std::string& prompt) {
    shown.push_back(prompt);
    return inputAnswer;
}

// Members are built in the order the class declares them, so `dialogs` must stay ahead of `app`
// and `terminal` ahead of `loop`.
Session::Session(const std::filesystem::path& dir, const std::string& today, const std::filesystem::path& drive,
                 const std::filesystem::path& printed)
    : TestMachine(today, dir, printed), app(services, desktop, dialogs), loop(desktop, terminal) {
    files.setDrive('a', drive);
    desktop.dispatch([this] { Mdir001_Load(app); });
    loop.redraw();
}

void Session::clickAt(int row, int col) {
    loop.handle(ui::Event::click(row, col));
    loop.redraw();
}

void Session::press(ui::Key key) {
    loop.handle(ui::Event::of(key));
    loop.redraw();
}

void Session::pick(const std::string& itemName) {
    const auto bar = desktop.menuBar();
    const auto spans = ui::titleSpans(desktop);
    for (std::size_t t = 0; t < bar.size(); ++t) {
        for (std::size_t i = 0; i < bar[t]->items.size(); ++i) {
            if (bar[t]->items[i].name != itemName) continue;
            clickAt(0, spans[t].col);
            // Measured after the title click. The box's first row and column are skipped: with top
            // 1, item index 2 is clicked on row 1 + 1 + 2 = 4.
            const ui::MenuBox box = ui::menuBox(desktop, static_cast<int>(t));
            clickAt(box.top + 1 + static_cast<int>(i), box.left + 1);
            return;
        }
    }
    throw std::logic_error("no menu item " + itemName);
}

void Session::click(const ui::Control& control) {
    int row = ui::kClientTop;
    int col = ui::kClientLeft;
    ui::Form::origin(control, row, col);
    clickAt(row, col);
}

void Session::click(const ui::LabelArray& array, int index) {
    int row = ui::kClientTop;
    int col = ui::kClientLeft;
    ui::Form::origin(array, row, col);
    // at() throws on an index outside the array, a negative one included, since the cast makes it
    // huge.
    const ui::Label& cell = *array.cells.at(static_cast<std::size_t>(index));
    clickAt(row + cell.row, col + cell.col);
}

}  // namespace bench
