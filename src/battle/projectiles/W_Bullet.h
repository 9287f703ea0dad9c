#pragma once

#include "battle/projectiles/Bullet.h"

/// A bullet that pierces: it strikes every opponent on its way.
class W_Bullet : public Bullet {
protected:
    void OnTouch(MainCharacter& opponent) override {
        Hit(opponent);
        ShowImpact();
    }
};
