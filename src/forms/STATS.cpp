/*
 * Builds a screen of labels and read-only text boxes and connects its one action, EXIT.
 */
#include "forms/STATS.h"

#include "App.h"
#include "shell/Shell.h"

Stats::Stats() : ui::Form("Stats", "") {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9}) {
        add(*c);
    }
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8,
                             &Text9, &Text10}) {
        add(*box);
    }
    // Added after the ten boxes, so this last pair follows them in the form's order of controls.
    add(Label10);
    add(Text11);
    // Figures computed from the files: shown, never typed over.
    for (ui::TextBox* box : {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8,
                             &Text9, &Text10, &Text11}) {
        // Each box holds its own name as text until a figure is put in its place.
        box->setText(box->name);
        box->readOnly = true;
    }
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void bindStats(App& app) { app.stats.menu[0].action = [&app] { swtchDoc(app); }; }
