/*
 * Resets every channel slot; without a channel table it does nothing.
 */
#include "store/OpenFiles.h"

#include "store/Context.h"

void closeAll(Context& ctx) {
    if (!ctx.store.channels) return;
    for (auto& s : ctx.store.channels->slots) s.close();
}
