/*
 * Collects cells with equal fighters while the player drags, and draws a line through them. `Link`
 * must have accepted a first fighter before `Pull` can move the loose end, and `Finish` empties
 * the chain for the next drag.
 */
#include "battle/scene/MergeChain.h"

#include "battle/fighter/MainCharacter.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "engine/render/LineRenderer.h"

void MergeChain::Link(Slot& slot) {
    const MainCharacter* fighter = slot.content();
    if (!fighter || std::ranges::count(mergeList, Ref<Slot>(slot)) > 0) return;
    if (!mergeList.empty() && mergeList.front()->content()->id != fighter->id) return;
    mergeList.push_back(slot);
    slot.SetHighlight(true);

    // One point for each fighter, and the loose end.
    std::vector<Vec2>& points = mergeLine->points;
    // Drops the old loose end but keeps the fixed points: on the third link, 3 points shrink to 2,
    // then grow to 4.
    points.resize(mergeList.size() - 1);
    points.insert(points.end(), 2, fighter->boneBung->position());
}

void MergeChain::Pull(Vec3 point) {
    Link(*Slot::NearestPlayerSlot(point));
    mergeLine->points.back() = point;
}

std::vector<Ref<Slot>> MergeChain::Finish() {
    mergeLine->points.clear();
    for (const Ref<Slot> slot : mergeList) {
        if (slot) slot->SetHighlight(false);
    }
    return std::exchange(mergeList, {});
}

ItemID MergeChain::ResultOf(ItemID first, int length) {
    const GridCreator& levels = GridCreator::Instance();
    const std::vector<ItemID>& order = ItemType::IsMeele(first) ? levels.meelesMergeOrder : levels.rangesMergeOrder;
    // Only the family and the length count: 3 fighters give entry 2, and a longer chain than the
    // list gives the last. The length must be at least 1.
    return order[std::min<std::size_t>(length, order.size()) - 1];
}
