#include "screens/RoomCatalogueScreen.h"

#include "rooms/RoomReport.h"
#include "screens/ScreenContext.h"
#include "store/Print.h"
#include "time/Dates.h"

RoomCatalogueScreen::RoomCatalogueScreen() : ui::Form("PRTROOMS", "Room Properties") {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&cmdPrt, &txtData, &roomHeading, &sizeHeading, &propertiesHeading}) {
        add(*c);
    }
    txtData.readOnly = true;
    setFocus(cmdPrt);
    menu = {ui::MenuTitle{"EXIT", "mnuExit", {}, {}}};
}

void listRooms(ScreenContext& ctx) {
    // Built first: a clerk who gives up waiting for the files stays where he was.
    ctx.screens.reportText = roomCatalogue(ctx);
    ctx.desktop.show(ctx.roomCatalogueScreen);
    ctx.roomCatalogueScreen.txtData.setText(ctx.screens.reportText);
}

void printRoomCatalogue(ScreenContext& ctx) {
    std::string year;
    std::string month;
    std::string day;
    formatDate(ctx, year, month, day);
    // One print job, so the heading and the list come out on the same sheet.
    printText(ctx, roomCatalogueHeading(spelledDate(year, month, day)) + kCrLf + ctx.screens.reportText + kCrLf);
}

namespace prtrooms {

void mnuExit_Click(ScreenContext& ctx) { ctx.desktop.show(ctx.roomSetupScreen); }

}  // namespace prtrooms

void bindRoomCatalogueScreen(ScreenContext& ctx) {
    RoomCatalogueScreen& f = ctx.roomCatalogueScreen;
    f.cmdPrt.onClick = [&ctx] { printRoomCatalogue(ctx); };
    f.menu[0].action = [&ctx] { prtrooms::mnuExit_Click(ctx); };
}
