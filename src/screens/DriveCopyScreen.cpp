/*
 * Builds the backup and restore forms from two layout tables and runs the copy that each table
 * names. The constructor takes places, captions, copy function and completed text from its
 * DriveCopyLayout, so the click handler never tests which screen it serves. bindDriveCopyScreen
 * connects the button; a click then hands the typed drive and a progress callback to the copy.
 */
#include "screens/DriveCopyScreen.h"

#include "screens/ScreenContext.h"

namespace {

// The titles, the drive letters and the message line.
constexpr ui::Colors kBannerColors{4, 15};
constexpr ui::Colors kDriveColors{15, 0};
constexpr ui::Colors kCopyButtonColors{3, 0};

}  // namespace

// Values follow the field order of DriveCopyLayout, and each place reads row, column, height,
// width: {7, 35, 1, 4} puts the drive box at row 7, column 35, one row high and four wide.
const DriveCopyLayout kBackupLayout{
    "Backup",
    {{"Label4", {2, 25, 1, 27}, " Backing Up All Data Files", kBannerColors},
     {"Label1", {5, 16, 1, 35}, "Select a drive for the Backup disk: ", ui::kLabelColors},
     {"Label3", {5, 53, 1, 8}, " a or b", kBannerColors},
     {"Label2", {9, 14, 1, 49}, "Insert disk in drive.  Click Backup when ready", ui::kLabelColors}},
    {7, 35, 1, 4},
    {"cmdBackup", {12, 31, 3, 12}, "Backup ", kCopyButtonColors},
    {17, 23, 1, 29},
    backUpToDrive,
    "     Backup Completed",
};

const DriveCopyLayout kRestoreLayout{
    "Restfrm",
    {{"Label1", {2, 17, 1, 38}, " Restoring All Data Files from floppy", kBannerColors},
     {"Label4", {5, 5, 1, 65}, "Files on the hard drive will be over-written by the back-up files", ui::kLabelColors},
     {"Label2", {7, 8, 1, 47}, " Select a drive for the Restore (Backup) disk:", ui::kLabelColors},
     {"Label3", {7, 56, 1, 8}, " a or b", kBannerColors},
     {"Label5", {13, 13, 1, 47}, "Insert disk in drive.  Click Restore when ready", ui::kLabelColors}},
    {10, 35, 1, 4},
    {"cmdRestore", {15, 30, 3, 13}, "Restore", kCopyButtonColors},
    {19, 21, 1, 31},
    restoreFromDrive,
    "     Restore Completed",
};

DriveCopyScreen::DriveCopyScreen(const DriveCopyLayout& layout)
    : ui::Form(layout.formName, ""),
      txtDrive("txtDrive", layout.drive.row, layout.drive.col, layout.drive.height, layout.drive.width, kDriveColors),
      cmdCopy(layout.button.name, layout.button.at.row, layout.button.at.col, layout.button.at.height,
              layout.button.at.width, layout.button.caption, layout.button.colors),
      txtMsg("txtMsg", layout.message.row, layout.message.col, layout.message.height, layout.message.width,
             kBannerColors),
      copy(layout.copy),
      completed(layout.completed) {
    for (const DriveCopyLayout::Text& l : layout.labels) {
        // emplace_back returns the label stored in the deque, so the form gets that lasting
        // element and not a temporary.
        add(labels.emplace_back(l.name, l.at.row, l.at.col, l.at.height, l.at.width, l.caption, l.colors));
    }
    add(txtDrive);
    add(cmdCopy);
    add(txtMsg);
    // The progress line is written by the copy, not typed into.
    txtMsg.readOnly = true;
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void showBackupScreen(ScreenContext& ctx) { ctx.desktop.show(ctx.backupScreen); }

void showRestoreScreen(ScreenContext& ctx) {
    ctx.desktop.show(ctx.restoreScreen);
    // Each opening starts in the drive box, wherever the focus was left before.
    ctx.restoreScreen.setFocus(ctx.restoreScreen.txtDrive);
}

void cmdCopy_Click(Context& ctx, DriveCopyScreen& screen) {
    // A progress line left from an earlier copy must not stand for this one.
    screen.txtMsg.setText("");
    const auto progress = [&screen](const std::string& text) { screen.txtMsg.setText(text); };
    // When the copy returns false, the line keeps the last text it reported, or stays empty if it
    // reported none.
    if (screen.copy(ctx, screen.txtDrive.text(), progress)) screen.txtMsg.setText(screen.completed);
}

void bindDriveCopyScreen(Context& ctx, DriveCopyScreen& screen) {
    // The handler holds references, so ctx and screen must outlive the button's use.
    screen.cmdCopy.onClick = [&ctx, &screen] { cmdCopy_Click(ctx, screen); };
}
