#include "store/OpenFiles.h"

#include "App.h"

void closeAll(App& app) {
    if (!app.store.channels) return;
    for (auto& s : app.store.channels->slots) s.close();
}
