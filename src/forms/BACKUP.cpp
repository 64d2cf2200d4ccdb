#include "forms/BACKUP.h"

#include "App.h"
#include "shell/Shell.h"
#include "store/Backup.h"

Backup::Backup() : ui::Form("Backup", "") {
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

void bindBackup(App& app) {
    app.backup.cmdBackup.onClick = [&app] { bkupToFloppy(app); };
    app.backup.menu[0].action = [&app] { swtchDoc(app); };
}
