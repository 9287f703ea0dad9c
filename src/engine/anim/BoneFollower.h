#pragma once

#include "engine/anim/Skeleton.h"

namespace engine {

/// Keeps its node's position on a bone. The node's rotation and scale stay its own.
class BoneFollower : public Component {
public:
    void Follow(Skeleton& skeleton, std::string_view boneName) {
        skeleton_ = skeleton;
        bone_ = skeleton.BoneNamed(boneName);
        OnLateFrame();
    }
    void StopFollowing() { skeleton_ = nullptr; }

protected:
    void OnLateFrame() override {
        if (skeleton_) node().SetPosition(skeleton_->BonePosition(bone_));
    }
    void OnDespawn() override { StopFollowing(); }

private:
    Ref<Skeleton> skeleton_;
    int bone_ = 0;
};

}  // namespace engine
