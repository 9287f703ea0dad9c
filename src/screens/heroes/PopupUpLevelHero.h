/*
 * Declares the popup that sells a hero's levels, with the widgets it fills and the records behind
 * them. `SetData` is the way in: it shows the hero and subscribes to the events that
 * `OnDeactivate` lets go.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/popup/Popup.h"
#include "data/CharacterData.h"
#include "screens/heroes/UI_UnlockLevel.h"
#include "screens/shared/HeroFigures.h"

class AnimButton;
struct UserHero;

/// Levels a hero up for gold, and lists the bonuses that every fifth level brings.
class PopupUpLevelHero : public Popup {
public:
    void SetData(ItemID heroID);
    void ShowHero(ItemID heroID);

    int GoldRequire() const { return goldRequire_; }
    void SetGoldRequire(int value);
    ::UpgradeType upgradeType() const { return upgradeType_; }
    void SetUpgradeType(::UpgradeType value);

    void OnUpLevelClick();
    void OnUpLevel();
    void OnEvolve();
    void OnDoUpLevel();
    void ShowFxUpgrade();

    Ref<Label> txtName;
    Ref<Slider> progressLevel;
    Ref<Label> txtProgressLevel;
    Ref<Node> heroTf;
    Ref<ParticleSystem> upgradeParticle;
    Ref<Skeleton> dmgBG;
    Ref<Skeleton> hpBG;
    Ref<Label> txtDmg;
    Ref<Label> txtPlusDmg;
    Ref<Label> txtHP;
    Ref<Label> txtPlusHP;
    // Its size sets how many bonus rows `ShowHero` goes through; rows without an entry are hidden.
    std::vector<Ref<UI_UnlockLevel>> unlockLevels;
    Ref<Image> icon;
    Ref<Image> bg;
    Ref<Image> khung;
    Ref<AnimButton> btnUpLevel;
    Ref<Label> txtUpLevel;  ///< What `btnUpLevel` does next.
    Ref<Label> txtGold;     ///< Its pill shows and hides with it.

    ItemID showingHero = ItemID::None;
    // A record for the star and level at the last `ShowHero`, so it has to be fetched again after
    // either changes.
    std::optional<CharacterData> heroData;
    // Null when the user has no record of the hero.
    UserHero* userHero = nullptr;
    // Renewed only while the next step is a level; a click pays the gold it names.
    UpgradeRequire upLevelRequire;
    UpgradeRequire evolveRequire;

protected:
    void OnDeactivate() override;

private:
    void OnItemChanged();
    void OnUpLevelHero();

    int goldRequire_ = 0;
    ::UpgradeType upgradeType_ = ::UpgradeType::None;
    HeroFigures spawnedHeros;
};
