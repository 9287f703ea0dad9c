#pragma once

#include "content/Item.h"

class MainCharacter;

/// The block of ice around a stunned fighter. It is only a picture: the stun task holds the fighter still.
class Skill_ICE : public Item {
public:
    /// Put it in place first. It has shattered after `duration` seconds, and goes at once if the fighter dies.
    void SetData(MainCharacter& root, float duration);
    void OnKillIce(MainCharacter* fighter);

    LastingRef<Skeleton> anim;

protected:
    void OnDeactivate() override;

private:
    Ref<MainCharacter> root_;
};
