#pragma once
// The program without a terminal: the run context over a data directory,
// the event loop drawing into a queue terminal, and dialogs that answer OK
// (and a set text for input boxes). Actions are clicks through that loop,
// each followed by the redraw the running program makes.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "shell/App.h"
#include "support/TestMachine.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"

namespace bench {

class AnsweringDialogs : public platform::Dialogs {
public:
    bool message(const std::string& text, const std::string& title, bool okCancel) override;
    std::string input(const std::string& prompt) override;

    std::string inputAnswer;
    std::vector<std::string> shown;  // texts of the boxes shown
};

class Session : public TestMachine {
public:
    // `drive` stands for drive a:; `printed` is the file printing appends to.
    Session(const std::filesystem::path& dir, const std::string& today, const std::filesystem::path& drive,
            const std::filesystem::path& printed);

    // The main menu item with this control name ("mnuMakeBkng"), picked
    // with two clicks: its title, then the item.
    void pick(const std::string& itemName);
    // A click on a control's top-left cell.
    void click(const ui::Control& control);
    // A click on one cell of a label array (a calendar day).
    void click(const ui::LabelArray& array, int index);
    // A key for the front form.
    void press(ui::Key key);

    AnsweringDialogs dialogs;
    App app;
    ui::QueueTerminal terminal;
    ui::EventLoop loop;

private:
    void clickAt(int row, int col);
};

}  // namespace bench
