#pragma once

#include "services/local/StandIn.h"

/// The place of a stand-in banner, which is on the screen while it is both loaded and wanted.
struct BannerSlot {
    /// Builds or removes the strip after a change of the flags. True when it has just appeared: an impression.
    bool Refresh(Component& provider) {
        if (!loaded || !wanted) {
            engine::Destroy(strip);
            return false;
        }
        if (strip) return false;
        strip = StandIn::Present("BannerStrip", provider);
        return true;
    }

    bool loaded = false;
    bool wanted = false;
    Ref<Node> strip;
};
