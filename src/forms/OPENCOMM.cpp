/*
 * Builds a screen with a frame of labels, a read-only text and one button, and connects that
 * button to its handler.
 */
#include "forms/OPENCOMM.h"

#include "App.h"
#include "shell/Shell.h"

Form1c::Form1c() : ui::Form("Form1c", "") {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label12, &Label1, &Label5, &Label10, &Label14}) {
        Frame1.add(*c);
    }
    add(Frame1);
    add(openText);
    add(Command1);
    add(Label6);
    add(Label7);
    openText.readOnly = true;
    // The button is both the default and the focused control, so Enter presses it at once.
    defaultButton = &Command1;
    setFocus(Command1);
}

void bindForm1c(App& app) {
    app.form1c.Command1.onClick = [&app] { Command1_Click(app); };
}
