#pragma once

#include "core/Prelude.h"

struct UserHero;

/// A hero's level limit, damage and health, as they are or as an evolution would make them.
class EvolveUI : public Component {
public:
    void SetData(const UserHero& userHero, bool afterEvovle);

    Ref<Slider> progressLevel;
    Ref<Slider> progressLevelAdd;
    Ref<Label> txtLevel;
    Ref<Label> txtDmg;
    Ref<Label> txtPlusDmg;
    Ref<Label> txtHp;
    Ref<Label> txtPlusHp;
};
