/*
 * Assembles the home screen, with five labels inside the frame and the rest directly on the form,
 * and gives ENTER both the default role and the first focus.
 */
#include "shell/OpeningScreen.h"

#include "shell/App.h"
#include "shell/Shell.h"

OpeningScreen::OpeningScreen() : ui::Form("Form1c", "") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label12, &Label1, &Label5, &Label10, &Label14}) {
        Frame1.add(*c);
    }
    add(Frame1);
    add(openText);
    add(cmdEnter);
    add(Label6);
    add(Label7);
    openText.readOnly = true;
    defaultButton = &cmdEnter;
    setFocus(cmdEnter);
}

void bindOpeningScreen(App& app) {
    app.openingScreen.cmdEnter.onClick = [&app] { cmdEnter_Click(app); };
}
