#pragma once

#include <vector>

#include "engine/formats/Rig.h"

namespace engine {

/// Where a rig's bones are and what its slots show at one moment. The rig must outlive the pose.
class RigPose {
public:
    /// What to draw for one slot.
    struct Piece {
        int part = Rig::NoPart;
        Affine placement;  ///< From the sprite's pivot to the rig's origin.
        float alpha = 1;
    };

    /// Starts in the set-up pose: the figure as it was drawn.
    explicit RigPose(const Rig& rig);

    /// Poses `animation` at `time` seconds, or the set-up pose for no animation. Allocates nothing.
    void Apply(const Rig::Animation* animation, float time);

    /// `mirrored` says that the whole figure will be drawn in mirror image.
    Piece PieceOf(int slot, int skin, bool mirrored = false) const;
    /// From the bone's joint to the rig's origin.
    const Affine& BonePlacement(int bone) const { return bones_[bone]; }

private:
    struct SlotState {
        int part;
        float alpha;
    };

    const Rig* rig_;
    std::vector<Affine> setup_;  ///< Each bone's own placement in the set-up pose, which an animation may replace.
    std::vector<Affine> bones_;
    std::vector<SlotState> slots_;
};

}  // namespace engine
