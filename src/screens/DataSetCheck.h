#pragma once
// What the screens that read the property list ask before they open.
struct ScreenContext;

// In a new directory asks whether to make the data files here and makes the
// empty property list on OK; a set without its property list is refused
// with what to do. A refusal or Cancel abandons the action with nothing
// made. Asks with no lock held.
void requirePropertyList(ScreenContext& ctx);
