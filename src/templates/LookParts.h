#pragma once

#include "content/ILiveContentPoolable.h"
#include "core/util/Layers.h"
#include "data/Looks.h"
#include "engine/render/Renderer.h"

/// For the recipes of things in the world, which take their values from `data/looks.json`.
namespace look {

/// Read once for the run.
const Looks& All();
/// Throws `AssetError` for an item that has none.
inline const Look& Of(ItemID id) {
    return All().Get(id);
}

struct Parts {
    engine::SortingGroup& group;  ///< On the root: everything below that is drawn as one.
    /// A `SpriteRenderer`, a `Skeleton` (which plays nothing yet) or a `ParticleSystem`, on the child "Picture" that is
    /// scaled and spun.
    engine::Renderer& picture;
    ParticleSystem* trail;
};

/// The backing, the trail and the picture below `root`, at that order in the look's layer.
Parts Picture(Node& root, const Look& look, int order = MySortingLayer::ForegroundEffectOrder);
void SetLiveTime(ILiveContentPoolable& item, const Look& look);
/// Plays the look's sound, if it has one, whenever the node appears.
void AddSound(Node& root, const Look& look);

/// All three of the above, on the item's node.
Parts Dress(ILiveContentPoolable& item, const Look& look, int order = MySortingLayer::ForegroundEffectOrder);

}  // namespace look
