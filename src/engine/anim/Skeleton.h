#pragma once

#include <string_view>

#include "engine/anim/Playhead.h"
#include "engine/anim/SkeletonAsset.h"
#include "engine/formats/RigPose.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Event.h"

namespace engine {

/// Shows and animates a cut-out skeleton, with the rig's origin on its node. Asking for an animation, skin or bone that
/// the rig lacks throws `AssetError`.
class Skeleton : public Renderer {
public:
    explicit Skeleton(const SkeletonAsset& asset) : asset_(asset), pose_(asset.rig) { queue_.reserve(QueuedAtOnce); }

    const Rig& rig() const { return asset_.rig; }

    /// Plays from the start and drops the queue. Without `loop` the last pose is held.
    void SetAnimation(std::string_view name, bool loop) { SetAnimation(AnimationNamed(name), loop); }
    void SetAnimation(const Rig::Animation& animation, bool loop);
    /// Queues an animation to start `delay` seconds after the start of the one before it; with no delay, when that has
    /// played once.
    void AddAnimation(std::string_view name, bool loop, float delay = 0);
    /// Stops, drops the queue and returns to the set-up pose.
    void ClearTracks();
    /// Null in the set-up pose.
    const Rig::Animation* animation() const { return animation_; }

    void SetSkin(std::string_view name);
    const std::string& skin() const { return rig().skins[skin_].name; }

    int BoneNamed(std::string_view name) const;
    /// In the world, as posed now.
    Vec3 BonePosition(int bone);
    Vec3 BonePosition(std::string_view name) { return BonePosition(BoneNamed(name)); }

    void Draw(Painter& painter) override;

    float timeScale = 1;
    bool unscaledTime = false;
    /// Scales the figure and its bones but not the node; an x of -1 makes it face left.
    Vec2 scale{1};

    /// Raised with the name of each event of the animation as its time is passed.
    Event<const std::string&> OnEvent;

protected:
    void OnAnimate() override;

private:
    struct Entry {
        const Rig::Animation* animation = nullptr;
        bool loop = false;
        float delay = 0;
    };

    const Rig::Animation& AnimationNamed(std::string_view name) const;
    void Start(const Entry& entry, double time);
    const RigPose& Pose();

    const SkeletonAsset& asset_;
    RigPose pose_;
    bool posed_ = true;
    int skin_ = 0;
    const Rig::Animation* animation_ = nullptr;
    Playhead playhead_;
    /// Room kept for the animations that are queued, so that queuing one takes nothing from the heap. The game queues
    /// one at a time.
    static constexpr std::size_t QueuedAtOnce = 2;
    std::vector<Entry> queue_;
};

}  // namespace engine
