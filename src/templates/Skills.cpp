/*
 * Lists the pooled templates for the actors of the player's skills and builds the walls that the
 * ball bounces off. `look::Pooled` joins an item id and a class with one of the small recipes
 * here, which receives the new component, its `Look` and the parts already made from that look.
 * The recipe adds what the look alone does not give: the link to the skeleton, a collider of the
 * look's radius, or the ball's physics body.
 */
#include "battle/skills/GUN_Bullet.h"
#include "battle/skills/GUN_Spread_Bullet.h"
#include "battle/skills/SKill_Ice_Hit.h"
#include "battle/skills/SkillCAB.h"
#include "battle/skills/SkillGUN.h"
#include "battle/skills/Skill_BALL.h"
#include "battle/skills/Skill_ICE.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/Physics.h"
#include "templates/LookTemplate.h"
#include "templates/Templates.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using Kind = engine::Collider2D::Kind;

// The cast is unchecked. A recipe may call this only for a look that is drawn by a skeleton; with
// another kind of picture the behaviour is undefined.
Skeleton& SkeletonOf(look::Parts parts) {
    return static_cast<Skeleton&>(parts.picture);
}

void Cab(SkillCAB& cab, const Look& look, look::Parts parts) {
    cab.anim = SkeletonOf(parts);
    // On the bonnet, and low enough to miss the row above.
    cab.node().Add<CircleCollider2D>(Kind::Trigger, look.radius, Vec2(0.4f, look.radius));
}

void Gunner(SkillGUN& gunner, const Look&, look::Parts parts) {
    gunner.anim = SkeletonOf(parts);
    // Looked up through `anim`, so the line above has to come first. The rig needs a bone of this
    // name.
    gunner.boneSung = gunner.anim->BoneNamed("muzzle");
}

void Shell(GUN_Bullet& shell, const Look& look, look::Parts) {
    shell.node().Add<CircleCollider2D>(Kind::Trigger, look.radius);
}

// Unlike `Shell`, this takes its speed from the look.
void Pellet(GUN_Spread_Bullet& pellet, const Look& look, look::Parts) {
    pellet.node().Add<CircleCollider2D>(Kind::Trigger, look.radius);
    pellet.speed = look.speed;
}

void Blast(SKill_Ice_Hit& blast, const Look&, look::Parts parts) {
    blast.anim = SkeletonOf(parts);
}

void Freeze(Skill_ICE& freeze, const Look&, look::Parts parts) {
    freeze.anim = SkeletonOf(parts);
}

void Ball(Skill_BALL& ball, const Look& look, look::Parts parts) {
    SkeletonOf(parts).SetAnimation("idle", true);
    // The mass set below solves speed = force * step / mass, with `ball.speed` as the force. For a
    // force of 500, a step of 0.02 and a look's speed of 10 the mass is 1, and 500 * 0.02 / 1
    // gives 10 again. Both speeds must be above zero, and `ball.speed` must have its final value
    // by now.
    auto& body = ball.node().Add<engine::Rigidbody2D>();
    // So light that the throw gives it the look's speed.
    body.mass = ball.speed * static_cast<float>(engine::Physics::StepSeconds) / look.speed;
    // Without gravity and with full bounciness, the ball keeps its pace from wall to wall.
    body.gravityScale = 0;
    body.bounciness = 1;
    ball.myRigidbody2D = body;
    // Solid, unlike the triggers of the other actors, because a trigger would pass through the
    // walls.
    ball.node().Add<CircleCollider2D>(Kind::Solid, look.radius);
}

}  // namespace

void AddSkillTemplates(std::vector<Template>& templates) {
    templates.insert(templates.end(), {
                                          look::Pooled<SkillCAB>(ItemID::CAB, Cab),
                                          look::Pooled<SkillGUN>(ItemID::GUN, Gunner),
                                          look::Pooled<GUN_Bullet>(ItemID::GUN_Bullet, Shell),
                                          look::Pooled<GUN_Spread_Bullet>(ItemID::GUN_Spread_Bullet, Pellet),
                                          look::Pooled<SKill_Ice_Hit>(ItemID::Skill_ICE_Hit, Blast),
                                          look::Pooled<Skill_ICE>(ItemID::ICE, Freeze),
                                          look::Pooled<Skill_BALL>(ItemID::BALL, Ball),
                                      });
}

Node& BuildBallWalls(Node& parent, Rect area) {
    constexpr float Thickness = 2;
    Node& group = parent.AddChild("BallWalls");
    group.tag = BallWalls::Tag;
    // `side` points from the centre to the wall, with one component 0 and the other 1 or -1.
    const auto addWall = [&](std::string name, Vec2 side) -> Node& {
        Node& wall = group.AddChild(std::move(name));
        wall.tag = BallWalls::Tag;
        // Puts the wall's inner face on the edge of the area. For a room 8 wide and a thickness of
        // 2, the left wall's centre is (8 + 2) / 2 = 5 from the middle, and its face is at 4.
        wall.SetPosition({area.center() + side * (area.size() + Thickness) / 2.f, 0});
        // `mix` takes the thickness along `side` and the full length across it. In a room of 8 by
        // 10 the left wall is 2 by 14; the extra 2 at either end closes the corners.
        wall.Add<BoxCollider2D>(Kind::Solid, glm::mix(area.size() + 2 * Thickness, Vec2(Thickness), glm::abs(side)));
        wall.SetActive(false);
        return wall;
    };
    addWall("Left", {-1, 0});
    addWall("Right", {1, 0});
    addWall("Ceiling", {0, 1});
    // The floor is the one wall that the component gets to know by itself, so it can be treated
    // apart from the other three.
    group.Add<BallWalls>().floor = addWall("Floor", {0, -1});
    return group;
}
