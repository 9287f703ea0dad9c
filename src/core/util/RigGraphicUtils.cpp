/*
 * Builds fighter figures for the interface from the catalogue's rig data. Spawn and
 * SpawnRandomAnim share MakeFigure, which adds the child node, applies the skin and starts the
 * looping move. They differ in the function they pass to pick a variant, and Spawn also switches
 * the figure to unscaled time.
 */
#include "core/util/RigGraphicUtils.h"

#include "core/BaseScene.h"
#include "core/util/CollectionUtil.h"
#include "data/CharacterDataManager.h"
#include "engine/anim/Skeleton.h"

namespace RigGraphicUtils {
namespace {

template <class T>
const T& Nearest(const std::vector<T>& list, int index) {
    // Needs a list that is not empty, or the upper bound would be -1. With three variants,
    // LastVariant, which is 10, gives index 2.
    return list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

/// `pick` chooses among the move's variants.
template <class Pick>
Skeleton& MakeFigure(ItemID heroID, int skinIdx, AnimID animID, Node& parent, Pick pick) {
    const CharacterData* fighter = CharacterDataManager::Instance().Get(heroID);
    if (!fighter) Log::Fatal(fmt::format("{} is not a fighter", heroID));

    auto& figure = parent.AddChild(std::string(EnumUtil::Name(heroID))).Add<Skeleton>(*fighter->uiRigData().dataAsset);
    figure.node().SetLocalPosition({0, 0, 0});
    SetSkin(figure, skinIdx);
    const AnimInfo* move = fighter->GetAnimInfo(animID);
    // The pickers run only when the move has variants, so they may index the list or take its
    // front without a check of their own.
    if (move && !move->animDatas.empty()) figure.SetAnimation(*pick(move->animDatas).anim, true);
    return figure;
}

}  // namespace

int ThemeSkin() {
    // A fighter without a skin at index 2 wears its last one, since SetSkin clamps the index.
    return BaseScene::theme == Theme::Noel ? 2 : 1;
}

Skeleton& Spawn(ItemID heroID, int skinIdx, AnimID animID, int animIdx, Node& parent) {
    Skeleton& figure = MakeFigure(heroID, skinIdx, animID, parent, [animIdx](const std::vector<AnimData>& variants) {
        return Nearest(variants, animIdx);
    });
    figure.unscaledTime = true;
    return figure;
}

Skeleton& SpawnRandomAnim(ItemID heroID, int skinIdx, AnimID animID, Node& parent, int animIndex) {
    return MakeFigure(heroID, skinIdx, animID, parent, [animIndex](const std::vector<AnimData>& variants) {
        // GetRandom draws through RandomInt, so CollectionUtil::Seed governs this choice.
        return animIndex == 1 ? CollectionUtil::GetRandom(variants) : variants.front();
    });
}

void SetSkin(Skeleton& figure, int skinIdx) {
    figure.SetSkin(Nearest(figure.rig().skins, skinIdx).name);
}

}  // namespace RigGraphicUtils

std::vector<std::string> RigUtils::GetBoneNames(const SkeletonAsset& asset) {
    return CollectionUtil::ToList(asset.rig.bones | std::views::transform(&engine::Rig::Bone::name));
}
