/*
 * Shows the backup screen and starts the copy from its button. The handler passes the drive box,
 * the message box and bkupToFloppy to copyWithProgress, which does the work.
 */
#include "screens/BackupScreen.h"

#include "screens/DriveCopy.h"
#include "screens/ScreenContext.h"
#include "store/OpenFiles.h"

BackupScreen::BackupScreen() : ui::Form("Backup", "") {
    add(Label4);
    add(Label1);
    add(Label3);
    add(txtDrive);
    add(Label2);
    add(cmdBackup);
    add(txtMsg);
    // The progress line is written by the backup, not typed into.
    txtMsg.readOnly = true;
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void showBackupScreen(ScreenContext& ctx) {
    ctx.desktop.show(ctx.backupScreen);
    closeAll(ctx);
}

void cmdBackup_Click(ScreenContext& ctx) {
    BackupScreen& screen = ctx.backupScreen;
    copyWithProgress(ctx, bkupToFloppy, screen.txtDrive, screen.txtMsg, "     Backup Completed");
}

void bindBackupScreen(ScreenContext& ctx) {
    // The handler holds a reference to ctx, so ctx must outlive the button's use.
    ctx.backupScreen.cmdBackup.onClick = [&ctx] { cmdBackup_Click(ctx); };
}
