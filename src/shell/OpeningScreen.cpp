/*
 * Builds the opening screen from its member controls and ties its ENTER button to cmdEnter_Click.
 */
#include "shell/OpeningScreen.h"

#include "shell/App.h"
#include "shell/Shell.h"

OpeningScreen::OpeningScreen() : ui::Form("Form1c", "") {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&titleLabel, &titleRule, &middleRule, &versionLabel, &lowerRule}) {
        frame.add(*c);
    }
    add(frame);
    add(openText);
    add(cmdEnter);
    add(enterHint);
    add(optionsHint);
    openText.readOnly = true;
    // Points into this object, so a copied form would still name the original's button.
    defaultButton = &cmdEnter;
    setFocus(cmdEnter);
}

void bindOpeningScreen(App& app) {
    app.openingScreen.cmdEnter.onClick = [&app] { cmdEnter_Click(app); };
}
