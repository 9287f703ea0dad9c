#pragma once

#include "battle/skills/BallWalls.h"
#include "battle/skills/SkillActor.h"
#include "engine/physics/Rigidbody2D.h"

/// The ball: thrown in from below, shut in by its first bounce and let out by its last. Every bounce after the first
/// halves its damage. It ends by its live time.
class Skill_BALL : public SkillActor {
public:
    /// Throws it towards a world point, and reports `duration`.
    void SetData(int damage, Vec3 target, float& reported);
    void OnCollisionEnter(engine::Collider2D& other) override;

    LastingRef<engine::Rigidbody2D> myRigidbody2D;
    float speed = 10;    ///< The force of the throw, which acts for one physics step.
    int bounceTime = 5;  ///< The straight runs that it makes: one more than its bounces.
    int bounce = 0;      ///< So far.
    float duration = 3;  ///< About how many seconds it stays on the board.

private:
    Ref<BallWalls> walls_;
};
