#pragma once

#include <vector>

#include "core/Prelude.h"
#include "data/ItemID.h"

class MainCharacter;

/// Casts the player's four skills in the current battle scene, with the damage of the profile's records. Each mode
/// derives its own caster, which only says whom a skill goes for and where it starts. The first three write their
/// running time into the scene's `waitDuration`.
class SkillCaster : public Component {
public:
    void PlaySkillCAB(ItemID skillID = ItemID::CAB);
    /// Nothing happens without a living enemy.
    void PlaySkillGUN(ItemID skillID = ItemID::GUN);
    void PlaySkillBALL(ItemID skillID = ItemID::BALL);
    /// The ice blast, after `duration` seconds and only if it is unlocked by then. Any component of the scene may run
    /// it.
    Routine WaitForStart(float duration);

protected:
    using Fighters = std::vector<Ref<MainCharacter>>;

    static bool IsUnlocked(ItemID skillID);

    // Each is given the living enemies, in order of their emission.

    /// The world y along which the car drives.
    virtual float CabHeight(const Fighters& enemies) const = 0;
    /// There is at least one to choose from.
    virtual const MainCharacter& GunTarget(const Fighters& enemies) const = 0;
    virtual Vec3 GunnerStart(const MainCharacter& target) const = 0;
    /// Those whom the blast hurts.
    virtual Fighters IceTargets(Fighters enemies) const = 0;
    /// Those of the blast's targets whom it then freezes. Some may have gone by now.
    virtual Fighters FrozenAmong(Fighters targets) const = 0;
};
