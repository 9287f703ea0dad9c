#pragma once

#include "core/Singleton.h"
#include "core/widgets/Overlay.h"

/// The overlay that item effects are put on, above the screens.
class ItemFX : public Singleton<ItemFX> {
public:
    void OnSetupCamera(Ref<Camera> camera) { Overlay::Bind(*canvas, camera, Overlay::ItemEffects); }

    Ref<Canvas> canvas;
};
