/*
 * Builds moves from rig animations and effects from catalogue entries, and re-times the two
 * together. Unscaled timings are kept beside the scaled ones, so a new time scale replaces the
 * last one instead of compounding it.
 */
#include "data/AnimData.h"

#include "data/Records.h"

AnimEffect AnimEffect::Load(const Json& entry) {
    entry.AllowOnly(
        {"skin0", "skin1", "skin2", "skin3", "skin4", "alwayPlay", "followBone", "bone", "delay", "fxItems", "sounds"});
    AnimEffect effect{{entry.Get("skin0", true), entry.Get("skin1", true), entry.Get("skin2", true),
                       entry.Get("skin3", true), entry.Get("skin4", true)}};
    effect.alwayPlay = entry.Get("alwayPlay", effect.alwayPlay);
    effect.followBone = entry.Get("followBone", effect.followBone);
    effect.bone = entry.Get("bone", effect.bone);
    // A loaded effect starts at time scale 1, where both delays are equal.
    effect.delayNormal = effect.delay = entry.Get("delay", effect.delay);
    effect.fxItems = Records::ReadList(entry, "fxItems", EnumUtil::Read<ItemID>);
    effect.sounds = Records::ReadList(entry, "sounds", &Json::As<std::string>);
    return effect;
}

AnimData::AnimData(AnimID kind, const engine::Rig::Animation& animation)
    : id(kind), name(animation.name), anim(&animation), duration(animation.duration) {
    // An animation without a `hit` event leaves both hit times at 0.
    if (const auto* hit = Records::Find(animation.events, &engine::Rig::Animation::Cue::name, "hit")) {
        animEventNormal = animEvent = hit->time;
    }
}

AnimData AnimData::Clone() const {
    AnimData copy = *this;
    copy.animEventNormal = animEvent;
    copy.timeScale_ = 1;
    return copy;
}

// At scale 2, an animation of 1.2 seconds with its hit at 0.6 lasts 0.6 and hits at 0.3. The scale
// must not be zero, and `anim` must be set.
void AnimData::SetTimeScale(float scale) {
    timeScale_ = scale;
    duration = anim->duration / scale;
    animEvent = animEventNormal / scale;
    for (AnimEffect& effect : effects) effect.delay = effect.delayNormal / scale;
}

AnimInfo AnimInfo::Clone() const {
    AnimInfo copy{id};
    for (const AnimData& variant : animDatas) copy.animDatas.push_back(variant.Clone());
    return copy;
}
