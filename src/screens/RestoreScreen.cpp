/*
 * Asks for the floppy drive and passes the whole restore on to copyWithProgress, which is given
 * the drive box, the progress box and the closing message. The button does nothing until
 * bindRestoreScreen has run.
 */
#include "screens/RestoreScreen.h"

#include "screens/DriveCopy.h"
#include "screens/ScreenContext.h"

RestoreScreen::RestoreScreen() : ui::Form("Restfrm", "") {
    add(Label1);
    add(Label4);
    add(Label2);
    add(Label3);
    add(txtDrive);
    add(Label5);
    add(cmdRestore);
    add(txtMsg);
    // The progress line is written by the restore, not typed into.
    txtMsg.readOnly = true;
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void showRestoreScreen(ScreenContext& ctx) {
    ctx.desktop.show(ctx.restoreScreen);
    ctx.restoreScreen.setFocus(ctx.restoreScreen.txtDrive);
}

void cmdRestore_Click(ScreenContext& ctx) {
    RestoreScreen& screen = ctx.restoreScreen;
    copyWithProgress(ctx, restFromFloppy, screen.txtDrive, screen.txtMsg, "     Restore Completed");
}

void bindRestoreScreen(ScreenContext& ctx) {
    // The handler holds ctx by reference, so the context must outlive it.
    ctx.restoreScreen.cmdRestore.onClick = [&ctx] { cmdRestore_Click(ctx); };
}
