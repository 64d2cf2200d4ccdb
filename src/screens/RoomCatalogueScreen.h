#pragma once
#include "ui/Form.h"

struct ScreenContext;

// PRTROOMS: The room catalogue: every room with its size and properties.
class RoomCatalogueScreen : public ui::Form {
public:
    RoomCatalogueScreen();

    ui::Button cmdPrt{"cmdPrt", 18, 31, 1, 12, "Print"};
    ui::TextBox txtData{"txtData", 2, 2, 15, 72, ui::kFieldColors, true};
    ui::Label roomHeading{"Label1", 1, 8, 1, 4, "ROOM"};
    ui::Label sizeHeading{"Label2", 1, 19, 1, 4, "SIZE"};
    ui::Label propertiesHeading{"Label4", 1, 40, 1, 10, "PROPERTIES"};
};

// The catalogue on the screen, read afresh.
void listRooms(ScreenContext& ctx);
void printRoomCatalogue(ScreenContext& ctx);
namespace prtrooms {
// Back to the room set-up screen as it was left; nothing to check.
void mnuExit_Click(ScreenContext& ctx);
}  // namespace prtrooms

// Connects the screen's events to their handlers.
void bindRoomCatalogueScreen(ScreenContext& ctx);
