/*
 * Works out where each bone stands and what each slot shows at a given time. The set-up placements
 * are computed once, relative to the parents; applying an animation starts from them, overwrites
 * the bones and slots that have tracks, then chains each bone to its parent. Pieces for drawing
 * are derived from the last applied state.
 */
#include "engine/formats/RigPose.h"

#include <algorithm>

namespace engine {
namespace {

/// From a bone's joint to its parent's.
Affine LocalPlacement(const Rig& rig, int index, Vec2 move, float degrees, Vec2 scale) {
    const Rig::Bone& bone = rig.bones[index];
    // Joints are stored in drawing coordinates, so the difference gives the offset: a parent at
    // (0, 10) and a bone at (4, 25) give (4, 15).
    const Vec2 parentAt = bone.parent < 0 ? Vec2(0) : rig.bones[bone.parent].at;
    return Affine::From(bone.at - parentAt + move, degrees, scale * bone.scale);
}

}  // namespace

RigPose::RigPose(const Rig& rig) : rig_(&rig), bones_(rig.bones.size()), slots_(rig.slots.size()) {
    for (int i = 0; i < std::ssize(rig.bones); ++i) setup_.push_back(LocalPlacement(rig, i, Vec2(0), 0, Vec2(1)));
    Apply(nullptr, 0);
}

void RigPose::Apply(const Rig::Animation* animation, float time) {
    // A full reset, so that bones without a track do not keep the previous pose.
    std::ranges::copy(setup_, bones_.begin());
    for (int i = 0; i < std::ssize(slots_); ++i) slots_[i] = {rig_->slots[i].part, 1};

    if (animation) {
        for (const Rig::BoneTrack& track : animation->bones) {
            bones_[track.bone] = LocalPlacement(*rig_, track.bone, track.move.At(time, Vec2(0)), track.rotate.At(time),
                                                track.scale.At(time, Vec2(1)));
        }
        for (const Rig::SlotTrack& track : animation->slots) {
            SlotState& slot = slots_[track.slot];
            // Finds the last key at or before the time. Before the first key, the slot's own part
            // stays.
            const auto next = std::ranges::upper_bound(track.parts, time, {}, &Rig::SlotTrack::PartKey::time);
            if (next != track.parts.begin()) slot.part = (next - 1)->part;
            slot.alpha = std::clamp(track.alpha.At(time, 1), 0.f, 1.f);  // Some eases overshoot.
        }
    }

    for (int i = 0; i < std::ssize(bones_); ++i) {
        // The parent's index is lower, so its entry is already relative to the rig's origin.
        if (const int parent = rig_->bones[i].parent; parent >= 0) bones_[i] = bones_[parent] * bones_[i];
    }
}

RigPose::Piece RigPose::PieceOf(int slot, int skin, bool mirrored) const {
    const SlotState& state = slots_[slot];
    const int part = state.part == Rig::NoPart ? Rig::NoPart : rig_->skins[skin].shown[state.part];
    if (part == Rig::NoPart) return {};
    const int bone = rig_->slots[slot].bone;
    Affine fromJoint = rig_->parts[part].placement;
    fromJoint.origin -= rig_->bones[bone].at;
    // Flips lettering about its joint beforehand, so that mirroring the whole figure turns it
    // back.
    if (mirrored && rig_->slots[slot].legible) fromJoint = Affine{.x = {-1, 0}} * fromJoint;
    return {part, bones_[bone] * fromJoint, state.alpha};
}

}  // namespace engine
