/*
 * Carries a contact from the trigger to the hit action: OnTriggerEnter filters out allies and the
 * fallen, and OnTouch decides what a touch does. The trigger stays off from spawning until Arm.
 */
#include "battle/projectiles/Projectile.h"

#include "battle/fighter/MainCharacter.h"
#include "battle/projectiles/Impact.h"

void Projectile::OnSpawn() {
    Item::OnSpawn();
    lean_ = {1, 0, 0, 0};
    trigger->SetEnabled(false);
}

void Projectile::Arm(MainCharacter& owner, HitAction onHit) {
    root = owner;
    OnHit = std::move(onHit);
    side_ = owner.characterSide;
    impact_ = owner.data->bulletDestroy;
    // Enabled last, because a contact needs the action, side and impact set above.
    trigger->SetEnabled(true);
}

void Projectile::OnTriggerEnter(engine::Collider2D& other) {
    MainCharacter* fighter = other.node().Get<MainCharacter>();
    if (fighter && fighter->characterSide != side_ && fighter->IsLiving()) OnTouch(*fighter);
}

void Projectile::OnTouch(MainCharacter& opponent) {
    Hit(opponent);
    ShowImpact();
    Kill();
}

void Projectile::Hit(MainCharacter& opponent) const {
    if (OnHit) OnHit(opponent);
}

void Projectile::ShowImpact() const {
    EmitImpact(impact_, node().position());
}
