#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "data/AnimData.h"

/// Fighters as figures in the interface. Each is a new child of `parent`, with its feet on the parent's origin, that
/// loops a move and ignores the pointer. A skin index that the fighter lacks stands for the nearest that it has.
/// `heroID` must be in the catalogue.
namespace RigGraphicUtils {

/// Any index past the end means the last variant of a move.
inline constexpr int LastVariant = 10;

/// The skin that fighters wear on offers and rewards: the festive one at Christmas, else the evolved one.
int ThemeSkin();

/// Animated in real time.
Skeleton& Spawn(ItemID heroID, int skinIdx, AnimID animID, int animIdx, Node& parent);
/// Animated in game time. An `animIndex` of 1 picks a variant at random, any other the first.
Skeleton& SpawnRandomAnim(ItemID heroID, int skinIdx, AnimID animID, Node& parent, int animIndex);

/// For a figure that is shown again.
void SetSkin(Skeleton& figure, int skinIdx);

}  // namespace RigGraphicUtils

namespace RigUtils {

std::vector<std::string> GetBoneNames(const SkeletonAsset& asset);

}  // namespace RigUtils
