#pragma once

#include <vector>

#include "battle/board/Slot.h"

namespace engine {
class LineRenderer;
}

/// The chain that the player draws through equal fighters on a bonus board.
class MergeChain : public Component {
public:
    /// Adds the cell's fighter, if it equals the first and is not in the chain yet.
    void Link(Slot& slot);
    /// Pulls the loose end to a world point, and links the fighter of the cell that is nearest to it.
    void Pull(Vec3 point);
    /// Hides the chain and returns its cells, in the order in which they were linked.
    std::vector<Ref<Slot>> Finish();

    /// What that many fighters of the first one's family become.
    static ItemID ResultOf(ItemID first, int length);

    Ref<engine::LineRenderer> mergeLine;

private:
    std::vector<Ref<Slot>> mergeList;
};
