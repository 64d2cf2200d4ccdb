#pragma once
// The property list, room set-up and room catalogue screens.
#include <optional>
#include <string>

struct App;

void propEdt(App& app);
void saveProp(App& app);
// How the room set-up screen asks for a room: from the menu (the screen is
// brought to the front) or by its own Next.
enum class RoomEntry { Menu, Next };
void roomEdt(App& app, RoomEntry entry = RoomEntry::Menu);
void saveScrn(App& app);
void listRooms(App& app);
// The property-list and room-screen checks that swtchDoc makes before a
// change of screen (each asks its question when there are unsaved edits).
void askSavePropertyList(App& app);
void askSaveRoomScreen(App& app);

// Handlers of the property list screen (PROPR001).
void cmdAdd_Click(App& app);
// Why Add refuses a name it is given (nullopt: it adds it).
std::optional<std::string> propertyNameRefusal(const std::string& name);
void cmdRemove_Click(App& app);

// Handlers of the room set-up screen (RMNOR001).
namespace rmnor001 {
void cmdNext_Click(App& app);
}  // namespace rmnor001
void cmdAddprop_Click(App& app);
void cmdRmvProp_Click(App& app);
void delRoom(App& app);

// Handlers of the room catalogue screen (PRTROOMS).
void prtRoomList(App& app);
namespace prtrooms {
// Back to the room set-up screen as it was left; nothing to check.
void mnuExit_Click(App& app);
}  // namespace prtrooms
