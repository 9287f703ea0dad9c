/*
 * Plays a rig's animations from a queue and draws the resulting pose. Each frame advances the
 * playhead, raises the events it has passed and may start the next queued animation. The pose
 * itself is worked out when drawing or a bone lookup asks for it, and posed_ says whether it is
 * still current.
 */
#include "engine/anim/Skeleton.h"

#include "engine/base/AssetError.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

[[noreturn]] void ThrowMissing(const Rig& rig, std::string_view field, std::string_view name) {
    throw AssetError(fmt::format("rigs/{}.json: {}.{}: is missing", rig.name, field, name));
}

}  // namespace

const Rig::Animation& Skeleton::AnimationNamed(std::string_view name) const {
    const Rig::Animation* found = rig().FindAnimation(name);
    if (!found) ThrowMissing(rig(), "animations", name);
    return *found;
}

int Skeleton::BoneNamed(std::string_view name) const {
    const std::optional<int> found = rig().FindBone(name);
    if (!found) ThrowMissing(rig(), "bones", name);
    return *found;
}

void Skeleton::SetSkin(std::string_view name) {
    const std::optional<int> found = rig().FindSkin(name);
    if (!found) ThrowMissing(rig(), "skins", name);
    skin_ = *found;
}

void Skeleton::SetAnimation(const Rig::Animation& animation, bool loop) {
    queue_.clear();
    Start({&animation, loop}, 0);
}

void Skeleton::AddAnimation(std::string_view name, bool loop, float delay) {
    if (!animation_) return SetAnimation(name, loop);
    const Rig::Animation* before = queue_.empty() ? animation_ : queue_.back().animation;
    // Without a delay the length of the animation before is used: after one of 0.8 seconds the
    // next starts at 0.8, even if the first loops.
    queue_.push_back({&AnimationNamed(name), loop, delay > 0 ? delay : before->duration});
}

void Skeleton::ClearTracks() {
    queue_.clear();
    Start({}, 0);
}

void Skeleton::Start(const Entry& entry, double time) {
    animation_ = entry.animation;
    playhead_ = animation_ ? Playhead(animation_->duration, entry.loop, time) : Playhead();
    posed_ = false;
}

void Skeleton::OnAnimate() {
    if (!animation_) return;
    playhead_.Advance(Time::Delta(unscaledTime) * timeScale);
    posed_ = false;
    // A handler may start another animation or clear the tracks, which leaves animation_ null; the
    // playhead is fresh in both cases, so the step ends before the old state is used again.
    while (const Rig::Animation::Cue* cue = playhead_.TakeCue(animation_->events)) {
        OnEvent.Invoke(cue->name);
        if (playhead_.fresh()) return;
    }
    if (!queue_.empty() && playhead_.Reached(queue_.front().delay)) {
        // The overshoot carries over: a delay of 0.5 reached at 0.52 starts the next at 0.02.
        // Reached allows a tolerance, so the difference can fall just below zero, hence the max.
        // The entry is erased only after Start has read it.
        Start(queue_.front(), std::max(0.0, playhead_.elapsed() - queue_.front().delay));
        queue_.erase(queue_.begin());
    }
}

// Posing waits until someone looks, which in a run that draws nothing is seldom.
const RigPose& Skeleton::Pose() {
    if (!std::exchange(posed_, true)) pose_.Apply(animation_, playhead_.time());
    return pose_;
}

Vec3 Skeleton::BonePosition(int bone) {
    return node().ToWorld({Pose().BonePlacement(bone).origin * scale * pixelSize(), 0});
}

void Skeleton::Draw(Painter& painter) {
    const RigPose& pose = Pose();
    const Affine whole = Affine::From({0, 0}, 0, scale);
    // Two flips cancel out: a scale.x of -1 under a node whose world scale is -1 is not mirrored.
    const bool mirrored = scale.x * node().worldScale().x < 0;
    for (int slot = 0; slot < std::ssize(rig().slots); ++slot) {
        const RigPose::Piece piece = pose.PieceOf(slot, skin_, mirrored);
        const Sprite* sprite = piece.part == Rig::NoPart ? nullptr : asset_.sprites[piece.part];
        if (!sprite) continue;
        const bool glows = rig().slots[slot].additive && material == Material::Normal;
        painter.material = glows ? Material::Additive : material;
        painter.Draw(*sprite, whole * piece.placement, Color::White.WithAlpha(piece.alpha));
    }
}

}  // namespace engine
