#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/ItemID.h"
#include "engine/Resources.h"
#include "engine/render/Sorting.h"

/// The designer's values for one template of the world: a projectile, an effect, a skill, a map. Exactly one of
/// `sprite`, `rig` and `effect` is set. What they point to belongs to `Resources`.
struct Look {
    const engine::Sprite* sprite = nullptr;
    const engine::SkeletonAsset* rig = nullptr;
    const engine::ParticleEffect* effect = nullptr;

    const engine::Sprite* backing = nullptr;  ///< Drawn behind the sprite, and not scaled with it.
    /// A map's scenery beyond its far edge, standing up from that edge, for the defend camera, which sees past it.
    const engine::Sprite* backdrop = nullptr;
    const engine::ParticleEffect* trail = nullptr;  ///< Drawn behind the sprite, and not spun with it.
    engine::SortingLayer layer = engine::SortingLayer::Foreground;
    float scale = 1;  ///< Of the picture alone: the trail and the trigger keep their size.
    float spin = 0;   ///< Of the picture alone, in degrees a second counter-clockwise.

    float speed = 0;   ///< Units a second; for `I_Bullet`, the share of its way that it covers in a second.
    float radius = 0;  ///< Of the trigger or the blast, in units; 0 for what touches nothing.

    std::optional<std::string> sound;  ///< Played when it is spawned.
    std::optional<float> liveTime;     ///< Seconds until it kills itself, if it does.
};

/// The contents of `data/looks.json`. It must not outlive the engine.
class Looks {
public:
    /// Throws `AssetError`, naming the file and the field.
    static Looks Load(const engine::Json& json = engine::Resources::LoadData("looks"));

    /// Null for an item that has none.
    const Look* Find(ItemID id) const;
    /// Throws `AssetError` for an item that has none.
    const Look& Get(ItemID id) const;
    const std::map<ItemID, Look>& all() const { return looks_; }

private:
    std::map<ItemID, Look> looks_;
};
