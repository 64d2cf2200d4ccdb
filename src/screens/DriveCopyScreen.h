#pragma once
// BACKUP and RESTORE: one screen that copies the five data files to or from
// drive a or b, each file's text on its message line as it goes and the
// completed text once all five copies are whole. The two differ only in
// their layout and in which copy the button runs.
#include <deque>
#include <string>
#include <vector>

#include "store/Backup.h"
#include "ui/Form.h"

struct ScreenContext;

using DriveCopy = bool (*)(Context& ctx, const std::string& drive, const CopyProgress& progress);

struct DriveCopyLayout {
    struct Place {
        int row;
        int col;
        int height;
        int width;
    };
    struct Text {
        const char* name;
        Place at;
        const char* caption;
        ui::Colors colors;
    };
    const char* formName;
    std::vector<Text> labels;
    Place drive;
    Text button;
    Place message;
    DriveCopy copy;
    const char* completed;
};

extern const DriveCopyLayout kBackupLayout;
extern const DriveCopyLayout kRestoreLayout;

class DriveCopyScreen : public ui::Form {
public:
    explicit DriveCopyScreen(const DriveCopyLayout& layout);

    // A deque: controls stay where they are built, the form keeps their address.
    std::deque<ui::Label> labels;
    ui::TextBox txtDrive;
    ui::Button cmdCopy;
    ui::TextBox txtMsg;
    const DriveCopy copy;
    const std::string completed;
};

// The main menu's items: the screen in front.
void showBackupScreen(ScreenContext& ctx);
void showRestoreScreen(ScreenContext& ctx);
// The button: the copy to or from the drive typed.
void cmdCopy_Click(Context& ctx, DriveCopyScreen& screen);

// Connects the screen's button to its copy; the shell binds EXIT.
void bindDriveCopyScreen(Context& ctx, DriveCopyScreen& screen);
