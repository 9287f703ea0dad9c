#pragma once

#include "battle/fighter/BaseCharacterModule.h"
#include "battle/fighter/CharacterHpBarItem.h"

/// Keeps a health bar over a fighter's head from its set-up until it dies or is merged.
class CharacterHpBar : public BaseCharacterModule {
public:
    /// Shows or hides the bars of all fighters, and of those set up later.
    static void ShowAll(bool shown);
    static bool AllShown() { return allShown; }
    /// How many fighters show their bars now.
    static int CountShown();

    Ref<CharacterHpBarItem> barItem;
    int maxHP = 1;

protected:
    void Init() override;
    void OnDie() override { RemoveBar(); }

private:
    static inline bool allShown = true;

    void OnHpChanged();
    void OnMerge(MainCharacter* fighter);
    void RemoveBar() { Pellix::Velmora::Kill(barItem); }
};
