#pragma once

#include "battle/fighter/BaseCharacterModule.h"
#include "battle/fighter/CharacterHpBarItem.h"

/// Keeps a health bar over a fighter's head from its set-up until it dies or is merged.
class CharacterHpBar : public BaseCharacterModule {
public:
    Ref<CharacterHpBarItem> barItem;
    int maxHP = 1;

protected:
    void Init() override;
    void OnDie() override { RemoveBar(); }

private:
    void OnHpChanged();
    void OnMerge(MainCharacter* fighter);
    void RemoveBar() { Pellix::Velmora::Kill(barItem); }
};
