/*
 * Throws the ball, counts its bounces off the tagged walls, and raises or drops those walls by
 * that count.
 */
#include "battle/skills/Skill_BALL.h"

#include "content/AudioAssistant.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr int LeastDamage = 10;

}  // namespace

void Skill_BALL::SetData(int damage, Vec3 target, float& reported) {
    reported = duration;
    dmg = damage;
    bounce = 0;
    myRigidbody2D->AddForce(engine::Normalized(target - node().position()) * speed);
    const Node* group = Scenes::FindWithTag(BallWalls::Tag);
    walls_ = group ? group->Get<BallWalls>() : nullptr;
    if (walls_) walls_->Admit();
}

void Skill_BALL::OnCollisionEnter(engine::Collider2D& other) {
    if (!walls_ || other.node().tag != BallWalls::Tag) return;
    // A damage of 100 stays 100 at the first bounce, then becomes 50, 25 and 12.
    if (bounce > 0) dmg = std::max(dmg / 2, LeastDamage);
    AudioAssistant::PlaySound("BALL");
    ++bounce;
    // With a bounceTime of 5 the first bounce also raises the floor, and the fourth drops every
    // wall.
    walls_->SetStanding(bounce < bounceTime - 1);
}
