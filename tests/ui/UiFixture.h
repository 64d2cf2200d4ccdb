/*
 * Tests queue events on the terminal, run them with play(), and then read the log, the controls or
 * the canvas that screen() returns. The constructor wires the menus, controls and handlers and
 * shows the form last, so a test starts from a finished desktop. The handlers installed here do
 * nothing but append text to the log, so its order is the order in which they fired. The loop and
 * the dialogs are built on the same desktop and terminal.
 */
#pragma once
// A small desktop with one form holding a control of every kind, a menu
// bar like the program's, and a log of what the handlers did.
#include <string>
#include <vector>

#include "ui/Desktop.h"
#include "ui/EventLoop.h"
#include "ui/QueueTerminal.h"
#include "ui/Render.h"

struct SampleForm : ui::Form {
    SampleForm() : ui::Form("SAMPLE", "SAMPLE SCREEN") {}
    ui::Label labName{"labName", 0, 2, 1, 10, "Name"};
    ui::TextBox txtName{"txtName", 0, 12, 1, 10};
    ui::TextBox txtHidden{"txtHidden", 1, 12, 1, 10};
    ui::ListBox lstItems{"lstItems", 3, 2, 3, 12, true};
    ui::Frame fraBox{"fraBox", 3, 40, 6, 20, ui::kLabelColors, "Box"};
    ui::Button cmdFramed{"cmdFramed", 2, 3, 1, 10, "FRAMED"};
    ui::ComboBox comPick{"comPick", 8, 2, 12, true};
    ui::Button cmdOk{"cmdOk", 10, 2, 1, 8, "OK"};
    ui::Button cmdTall{"cmdTall", 12, 2, 3, 10, "TALL"};
    ui::TextBox txtReport{"txtReport", 16, 40, 3, 20, ui::kFieldColors, true};
    ui::LabelArray labDay{"labDay", 17, 2};
};

struct UiFixture {
    UiFixture() {
        // The inner lambda keeps its own copy of the word, since the parameter is gone by the time
        // a handler fires. It holds the fixture by pointer, so handlers in a copied fixture would
        // still write to the first one's log.
        auto note = [this](std::string what) { return [this, what] { log.push_back(what); }; };
        desktop.caption = "MAIN";
        desktop.menu = {
            ui::MenuTitle{"OPTIONS",
                          "mnuOptions",
                          {ui::MenuItem{"alpha", "mnuAlpha", note("alpha")}, ui::MenuItem::line(),
                           ui::MenuItem{"beta", "mnuBeta", note("beta")}, ui::MenuItem::line(),
                           ui::MenuItem{"gamma", "mnuGamma", note("gamma")}},
                          {}},
            ui::MenuTitle{"MISC", "mnuMisc", {ui::MenuItem{"about", "mnuAbout", note("about")}}, {}},
        };
        // EXIT has no items and carries the action on the title itself, the reverse of the two
        // desktop menus above.
        f.menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, note("exit")}};
        f.add(f.labName);
        f.add(f.txtName);
        f.add(f.txtHidden);
        f.add(f.lstItems);
        // The framed button is added to the frame, not to the form, and reaches the form through
        // it.
        f.fraBox.add(f.cmdFramed);
        f.add(f.fraBox);
        f.add(f.comPick);
        f.add(f.cmdOk);
        f.add(f.cmdTall);
        f.add(f.txtReport);
        f.add(f.labDay);
        f.txtHidden.visible = false;
        f.defaultButton = &f.cmdOk;
        f.cmdOk.onClick = note("ok");
        f.cmdTall.onClick = note("tall");
        f.cmdFramed.onClick = note("framed");
        // The text is read when the handler fires, so the log gets the choice of that moment.
        f.comPick.onClick = [this] { log.push_back("pick " + f.comPick.text); };
        for (const char* s : {"pear", "apple", "fig"}) f.comPick.add(s);
        for (const char* s : {"one", "two", "three", "four"}) f.lstItems.add(s);
        // Two rows of three day cells, 3 columns apart.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) f.labDay.addCell(r, c * 3, 1, 2, std::to_string(r * 3 + c + 1));
        // The log gets the index passed in, not the caption; captions start at 1, so the last cell
        // (r = 1, c = 2) reads 6.
        f.labDay.onClickIndex = [this](int i) { log.push_back("day " + std::to_string(i)); };
        desktop.show(f);
    }

    // Feeds the queued events through the loop one by one, drawing after
    // each as the running program does.
    void play() {
        loop.redraw();
        // Quit ends the loop without being handled, and this call fetches nothing queued behind
        // it.
        for (ui::Event e = term.next(); e.key != ui::Key::Quit; e = term.next()) {
            loop.handle(e);
            loop.redraw();
        }
    }
    const ui::Canvas& screen() {
        // Drawing again here picks up changes a test made directly to a control. The result is a
        // reference, so copy it to compare two states.
        loop.redraw();
        return loop.canvas();
    }
    std::string focusName() const { return f.focus() ? f.focus()->name : "(none)"; }

    ui::Desktop desktop;
    SampleForm f;
    ui::QueueTerminal term;
    // Members are built in the order declared, so desktop and term must stay above the loop and
    // the dialogs that take them.
    ui::EventLoop loop{desktop, term};
    ui::ModalDialogs dialogs{desktop, term};
    std::vector<std::string> log;
};
