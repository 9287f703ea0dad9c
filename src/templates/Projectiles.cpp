/*
 * Turns the projectile entries of the looks table into pooled templates. AddProjectileTemplates
 * walks the table's ids, IsProjectile filters them, and ProjectileTemplate pairs each id with a
 * component type and a finishing function. That function runs inside the recipe, after the item
 * has been dressed in its look, and sets speed, collider and the type's own fields.
 */
#include "battle/projectiles/I_Bullet.h"
#include "battle/projectiles/LaserLineRender.h"
#include "battle/projectiles/SkillUltimateBullet.h"
#include "battle/projectiles/ThorBullet.h"
#include "battle/projectiles/W_Bullet.h"
#include "templates/LookTemplate.h"
#include "templates/Templates.h"

namespace {

using engine::LineRenderer;

constexpr float PointsUp = 90;

void AddTrigger(Projectile& projectile, const Look& look) {
    projectile.trigger =
        projectile.node().Add<engine::CircleCollider2D>(engine::Collider2D::Kind::Trigger, look.radius);
}

void Straight(Bullet& bullet, const Look& look, look::Parts) {
    AddTrigger(bullet, look);
    bullet.speed = look.speed;
}

void Upright(Bullet& bullet, const Look& look, look::Parts parts) {
    Straight(bullet, look, parts);
    bullet.drawnAngle = PointsUp;
}

void Orb(Bullet& orb, const Look& look, look::Parts parts) {
    Straight(orb, look, parts);
    orb.grows = true;
}

void Rocket(I_Bullet& rocket, const Look& look, look::Parts) {
    AddTrigger(rocket, look);
    rocket.speed = look.speed;
    rocket.drawnAngle = PointsUp;
    // The noise is zero at both ends and peaks at 0.5 when the curve reaches 0.45.
    rocket.noiseCurve.keys = {{0, 0}, {0.45f, 0.5f, Ease::OutSine}, {1, 0, Ease::InSine}};
}

/// Falls from above the target, from a small seed to three times its size, gathering speed.
void Drop(SkillUltimateBullet& drop, const Look& look, look::Parts parts) {
    AddTrigger(drop, look);
    drop.node().SetLocalScale(0.5f);
    // Growing by 1 at a speed of 1.25 gives 0.8, which is also the velocity curve's last key; keep
    // the two in step.
    drop.scaleMax = 1.5f;
    drop.scaleSpeed = 1.25f;
    drop.velocity.keys = {{0, 0.06f}, {0.8f, 0.3f, Ease::InQuad}};
    // The picture leads with its top, and the drop points it nowhere but straight down.
    parts.picture.node().SetAngle(180);
}

void Thunder(ThorBullet& bolt, const Look& look, look::Parts) {
    // Uses the look's radius for the explosion and adds no trigger, unlike the moving projectiles.
    bolt.explosionRadius = look.radius;
}

void Beam(LaserLineRender& beam, const Look& look, look::Parts parts) {
    parts.picture.SetEnabled(false);  // The sprite is only the cross-section of the lines.
    const auto addLine = [&](std::string name, float width, Color color) -> LineRenderer& {
        auto& line = beam.node().AddChild(std::move(name)).Add<LineRenderer>();
        line.sprite = look.sprite;
        line.width = width;
        line.color = color;
        return line;
    };
    // Both lines share the look's sprite; the wide red one is added first and the thin white one
    // after it.
    beam.lineRenderer = addLine("Glow", 0.6f, Color::Hex(0xff6b5e));
    beam.core = addLine("Core", 0.16f, Color::White);
}

bool IsProjectile(ItemID id) {
    using enum ItemID;
    if (id == GUN_Bullet || id == GUN_Spread_Bullet || id == Skill_ICE_Hit) return false;  // These belong to skills.
    // The ranges follow the declaration order of ItemID, so moving or inserting enumerators
    // changes what counts as a projectile.
    return (id >= Arrow && id <= Boss4_bullet) || (id >= enemy_1_bullet && id <= enemy_10_bullet);
}

Template ProjectileTemplate(ItemID id) {
    switch (id) {
        case ItemID::I_Bullet: return look::Pooled<I_Bullet>(id, Rocket);
        case ItemID::LokiBullet: return look::Pooled<Bullet>(id, Orb);
        case ItemID::U_Bullet: return look::Pooled<Bullet>(id, Upright);
        case ItemID::W_Bullet: return look::Pooled<W_Bullet>(id, Upright);
        case ItemID::ThorBullet: return look::Pooled<ThorBullet>(id, Thunder);
        // The ultimate attack's projectile, which no fighter has yet.
        case ItemID::SpiderMan_Bullet: return look::Pooled<SkillUltimateBullet>(id, Drop);
        case ItemID::LaserLineRenderer: return look::Pooled<LaserLineRender>(id, Beam);
        // Any other projectile id flies as a plain Bullet, so a new one of that kind needs no case
        // here.
        default: return look::Pooled<Bullet>(id, Straight);
    }
}

}  // namespace

void AddProjectileTemplates(std::vector<Template>& templates) {
    for (const ItemID id : std::views::keys(look::All().all())) {
        if (IsProjectile(id)) templates.push_back(ProjectileTemplate(id));
    }
}
