/*
 * Connects the screens' handlers once their members exist. The handlers keep a reference to this
 * context, so it must not be moved or destroyed while they can run.
 */
#include "screens/ScreenContext.h"

ScreenContext::ScreenContext(platform::Services& services, ui::Desktop& desktop, platform::Dialogs& dialogs)
    : Context(services, dialogs, desktop), desktop(desktop) {
    bindPropertyListScreen(*this);
    bindRoomSetupScreen(*this);
    bindRoomCatalogueScreen(*this);
    bindBookingScreen(*this);
    bindCalendarScreen(*this);
    bindRoomEventsScreen(*this);
    bindUserEventsScreen(*this);
    bindRoomSurveyScreen(*this);
    bindDriveCopyScreen(*this, backupScreen);
    bindDriveCopyScreen(*this, restoreScreen);
}
