/*
 * Keeps one figure per fighter and spawns it only when there is none.
 */
#include "screens/shared/HeroFigures.h"

#include "core/util/RigGraphicUtils.h"
#include "engine/anim/Skeleton.h"

Skeleton& HeroFigures::Show(ItemID heroID, int skinIdx, AnimID move, Node& parent) {
    for (const auto& [id, figure] : figures_) {
        if (figure) figure->node().SetActive(id == heroID);
    }
    Ref<Skeleton>& figure = figures_[heroID];
    // A figure that has been destroyed leaves an empty reference, which is filled again here just
    // like a new entry.
    if (!figure) figure = RigGraphicUtils::Spawn(heroID, skinIdx, move, RigGraphicUtils::LastVariant, parent);
    RigGraphicUtils::SetSkin(*figure, skinIdx);
    return *figure;
}
