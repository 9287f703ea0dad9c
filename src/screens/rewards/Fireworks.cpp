/*
 * Runs one endless coroutine that emits random effects under random children of its node. The
 * children are gathered once at the start, so later ones aren't used.
 */
#include "screens/rewards/Fireworks.h"

#include "content/Content.h"
#include "content/Utils.h"
#include "core/util/Waits.h"

void Fireworks::Start(std::vector<ItemID> effects) {
    // Ends any earlier loop, so repeated starts don't double the rate.
    Stop();
    StartRoutine(Launch(std::move(effects)));
}

Routine Fireworks::Launch(std::vector<ItemID> effects) {
    std::vector<Ref<Node>> anchors;
    for (Node& child : node().children()) anchors.push_back(child);
    while (true) {
        co_yield WaitCache::WAIT_ONE;
        Node& effect = ContentPoolable::Emit(CollectionUtil::GetRandom(effects))->node();
        effect.SetParent(*CollectionUtil::GetRandom(anchors));
        Utils::Reset(effect);
    }
}
