/*
 * Loops on a random wait and a random effect, starting with the wait; Range leaves out its upper
 * bound, so the + 1 lets the full 9 seconds occur.
 */
#include "battle/extras/PlayEffectHLW.h"

#include "core/util/CollectionUtil.h"
#include "core/util/Waits.h"
#include "engine/base/Random.h"
#include "engine/render/ParticleSystem.h"

void PlayEffectHLW::PlayRandomFx() {
    if (const Ref<ParticleSystem> effect = CollectionUtil::GetRandom(listFx)) effect->Play();
}

Routine PlayEffectHLW::PlayFx() {
    while (true) {
        co_yield WaitCache::Get(static_cast<float>(Random::Cosmetic().Range(MinWait, MaxWait + 1)));
        PlayRandomFx();
    }
}
