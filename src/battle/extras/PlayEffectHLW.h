#pragma once

#include <vector>

#include "core/Prelude.h"

/// Plays one of its particle effects now and then, for as long as it is shown.
class PlayEffectHLW : public Component {
public:
    // Whole seconds of game time between two effects.
    static constexpr int MinWait = 5;
    static constexpr int MaxWait = 9;

    /// Nothing when there are none.
    void PlayRandomFx();

    std::vector<Ref<ParticleSystem>> listFx;

protected:
    void OnActivate() override { StartRoutine(PlayFx()); }

private:
    Routine PlayFx();
};
