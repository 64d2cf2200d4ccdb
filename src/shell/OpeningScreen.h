/*
 * Lays out the home form: its controls are members built with their names, places and texts, the
 * constructor adds them to the form, and bindOpeningScreen connects ENTER once the App exists.
 */
#pragma once
#include "ui/Form.h"

struct App;

// OPENCOMM: The opening screen: the home screen shown at start and whenever a screen
// is left.
class OpeningScreen : public ui::Form {
public:
    OpeningScreen();

    ui::Frame frame{"Frame1", 1, 10, 15, 60};
    ui::Label titleLabel{"Label12", 1, 13, 1, 32, "T A L V E R O"};
    ui::Label titleRule{"Label1", 2, 13, 1, 30, std::string(30, '-')};
    ui::Label middleRule{"Label5", 4, 17, 1, 23, std::string(23, '-')};
    ui::Label versionLabel{"Label10", 6, 23, 1, 13, "Version 1.0"};
    ui::Label lowerRule{"Label14", 11, 19, 1, 19, std::string(19, '-')};

    // Read-only for the user; purgeOnFirstExit writes its waiting message here.
    ui::TextBox openText{"openText", 17, 19, 1, 35};
    ui::Button cmdEnter{"Command1", 18, 57, 3, 12, "ENTER"};
    ui::Label enterHint{"Label6", 19, 18, 1, 35, "Hit ENTER for the Booking screen or"};
    ui::Label optionsHint{"Label7", 20, 23, 1, 25, "select from OPTIONS"};
};

void bindOpeningScreen(App& app);
