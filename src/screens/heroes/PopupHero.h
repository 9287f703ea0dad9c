#pragma once

#include <optional>

#include "core/popup/Popup.h"
#include "data/CharacterData.h"
#include "screens/heroes/UI_HeroCell.h"
#include "screens/heroes/UI_SkillInfo.h"
#include "screens/shared/CellList.h"
#include "screens/shared/HeroFigures.h"

class AnimButton;
struct UserHero;

/// The hero list: every melee fighter of the merge order as a row, and the one on view as a figure with its damage,
/// health, level and move, and the way to its next step: unlock, level up or evolve.
class PopupHero : public Popup {
public:
    static constexpr Vec2 CellSize{228, 262};
    /// The figure's frame on a 3:4 screen.
    static constexpr float TabletFrameScale = 2.5f;
    static constexpr Vec2 TabletFramePosition{-280, 220};

    void ShowAllHeros();
    void ShowHero(ItemID heroID);

    ItemID showingHero() const { return showingHero_; }
    /// Tells the rows when it changes.
    void SetShowingHero(ItemID value);
    int GoldRequire() const { return goldRequire_; }
    void SetGoldRequire(int value);
    int EvolveLevelRequire() const { return evolveLevelRequire_; }
    void SetEvolveLevelRequire(int value);
    ::UpgradeType upgradeType() const { return upgradeType_; }
    /// The buttons, the prices and the stat plates for that next step.
    void SetUpgradeType(::UpgradeType value);

    void OnUpLevelClick();
    void OnUpLevel();
    void OnEvolve();
    void OnUnlock();
    /// Makes the hero on view the one in use, once it is unlocked.
    void OnSelectHero();
    /// Unlocks the hero on view while that is its next step: the cue of the clip "Unlock", which plays once the
    /// unlock has been paid for.
    void OnDoUpLevel();
    /// The burst of the clip "Upgrade", which plays when the screen is on top again after its hero has gained a level
    /// or a star.
    void ShowFxUpgrade();

    Ref<Image> iconRank;
    Ref<Label> txtName;
    Ref<Node> heroTf;
    Ref<ParticleSystem> upgradeParticle;
    Ref<Skeleton> dmgBG;
    Ref<Skeleton> hpBG;
    Ref<Label> txtDmg;
    Ref<Label> txtPlusDmg;
    Ref<Label> txtHP;
    Ref<Label> txtPlusHP;
    Ref<Slider> progressLevel;
    Ref<Label> txtLevel;
    Ref<UI_SkillInfo> mainSkill;
    Ref<Node> cellParent;
    Ref<AnimButton> btnUpLevel;
    Ref<Label> txtUpLevel;  ///< What `btnUpLevel` does next.
    Ref<AnimButton> btnUnlock;
    Ref<Label> txtGold;        ///< `GoldRequire` on `btnUpLevel`; its pill shows and hides with it.
    Ref<Label> txtUnlockGold;  ///< `GoldRequire` on `btnUnlock`.
    Ref<AnimButton> btnEvolve;
    Ref<Slider> evolveProgress;
    Ref<Label> txtEvolve;
    Ref<Node> heroObj;        ///< The figure's frame.
    Ref<Node> objFigureLock;  ///< Over the figure while the hero is locked.
    Ref<Button> btnSelect;    ///< Makes the hero on view the one in use.
    Ref<Node> objInUse;       ///< In its place while the hero on view is the one in use.
    Ref<Animator> heroAnim;   ///< The figure's clips "Unlock", "Upgrade" and "Locked", which is the pose at rest.

    std::optional<CharacterData> heroData;
    UserHero* userHero = nullptr;
    CellList<UI_HeroCell> showingHeroCells;
    UpgradeRequire unlockRequire;
    UpgradeRequire upLevelRequire;
    UpgradeRequire evolveRequire;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void OnChangeShowingHero(ItemID heroID);
    void OnChangeUsingHero(ItemID heroID);
    void OnUpLevelHero(ItemID heroID);
    void OnUpRankHero(ItemID heroID);
    void OnUnlockHero(ItemID heroID);
    void RefreshUpgradeType();
    void RefreshInUse();
    /// Unlocks a hero that has been paid for at once, when its clip cannot run to its end.
    void FinishPaidUnlock();

    int goldRequire_ = 0;
    int evolveLevelRequire_ = 0;
    ItemID showingHero_ = ItemID::None;
    ::UpgradeType upgradeType_ = ::UpgradeType::None;
    ItemID paidUnlock_ = ItemID::None;  ///< Paid for; its clip "Unlock" is playing.
    bool gained_ = false;               ///< The hero on view has gained a level or a star under another screen.
    HeroFigures spawnedHeros;
};
