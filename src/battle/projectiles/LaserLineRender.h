#pragma once

#include <vector>

#include "content/Item.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"

class FxItem;
class MainCharacter;

/// A beam along its node's up axis. It burns the nearest opponent in line three times in its duration, goes straight on
/// to the next when one falls, and turns slowly towards the nearest when it meets nobody. It ends with its owner.
class LaserLineRender : public Item {
public:
    static constexpr int HitsInAll = 3;

    /// The owner's charge effect is shown at `boneTay`. `duration` in seconds.
    void Fire(MainCharacter& owner, const Node& boneTay, Vec3 dir, int dmg, float duration);
    void OnKill() override;

    LastingRef<engine::LineRenderer> lineRenderer;
    LastingRef<engine::LineRenderer> core;  ///< A thinner line on top.
    float turnSpeed = 10;                   ///< Degrees a second.

private:
    Routine Move(int dmg, float duration);
    MainCharacter* FirstInLine();
    void TurnToNearest();
    void ShowLine(float length);
    Vec2 direction() const { return engine::Rotated({0, 1}, node().angle()); }

    Ref<MainCharacter> root_;
    Ref<FxItem> charge_;
    std::vector<engine::RayHit2D> hits_;  ///< Kept only for its memory.
};
