/*
 * Closes the slots of the channels one by one, or does nothing while no channels have been set up.
 */
#include "store/OpenFiles.h"

#include "store/Context.h"

void closeAll(Context& ctx) {
    if (!ctx.store.channels) return;
    for (std::size_t channel = 0; channel < ctx.store.channels->slots.size(); ++channel)
        ctx.store.channels->close(channel);
}
