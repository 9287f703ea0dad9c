#pragma once

#include "content/Item.h"

/// The cold blast that blows over the enemy's side as soon as it is spawned. By itself it is only a picture.
class SKill_Ice_Hit : public Item {
public:
    /// Makes it strike every enemy as it passes. `SkillCaster` does without this: it picks its own victims.
    void SetData(int dmg) { StartRoutine(Strike(dmg)); }

    LastingRef<Skeleton> anim;
    float duration = 1;  ///< Seconds from `SetData` to its end.

protected:
    void OnSpawn() override;

private:
    Routine Strike(int dmg);
};
