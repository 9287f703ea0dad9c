#pragma once

#include <string>

#include "content/Item.h"
#include "engine/anim/BoneFollower.h"

/// A pooled effect. One whose look has no `liveTime` lasts until it is killed.
class FxItem : public Item {
public:
    /// At that place in the world. Null for `None`.
    static FxItem* Spawn(ItemID id, Vec3 position);

    void Initialize() override;

    LastingRef<engine::SortingGroup> sortingGroup;
    LastingRef<engine::BoneFollower> follower;  ///< Follows nothing until it is told to.
    std::vector<std::string> clips;             ///< Names from the sound table, of which each spawn plays one.
};
