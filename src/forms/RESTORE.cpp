#include "forms/RESTORE.h"

#include "App.h"
#include "shell/Shell.h"
#include "store/Backup.h"

Restfrm::Restfrm() : ui::Form("Restfrm", "") {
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

void bindRestfrm(App& app) {
    app.restfrm.cmdRestore.onClick = [&app] { restFromFloppy(app); };
    app.restfrm.menu[0].action = [&app] { swtchDoc(app); };
}
