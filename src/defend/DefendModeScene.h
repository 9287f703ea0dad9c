#pragma once

#include "battle/scene/BattleScene.h"
#include "battle/scene/GameState.h"

class DefendSkills;

/// The prepare and battle screen of the defend mode, around the board that `DefendModeManager` runs.
class DefendModeScene : public BattleScene {
public:
    /// Null outside the defend scene.
    static DefendModeScene* Main() { return dynamic_cast<DefendModeScene*>(Instance()); }

    /// The time scale that the scene returns to when its last screen closes: 2 under the doubled speed.
    static inline float TimeScale = 1;

    void Init() override;
    void Refresh() override;
    void Claim(ItemID id) override;
    /// Places a fighter of the melee family on the free cell nearest to the enemy, or puts it on the waiting list.
    void ClaimMeele(ItemID id);
    /// The same for the ranged family, on the free cell farthest from the enemy.
    void ClaimRange(ItemID id);

    /// What Play does: starts the battle, after the connectivity probe when the remote values ask for one.
    void OnStart() override;
    /// Asks whether the network is there; the answer comes in a later frame.
    Routine checkInternetConnection(std::function<void(bool)> action);

    void ActiveSkillGroup(bool isActive);
    /// Shows "LEVEL 3 - Wave 2/4".
    void ShowWave();
    /// Fills the progress bar by the enemies killed.
    void ShowProgress();

    void OnPopupShow(const Korvan::Core::Popup& popup) override;
    void OnLastPopupClosed() override;
    float ProperTimeScale() const override;

    Ref<DefendSkills> skills;
    Ref<Button> btnPause;           ///< In the settings button's place once the battle is on.
    Ref<CanvasGroup> prepareGroup;  ///< Play and the menu, which the battle clears away.
    Ref<Image> levelProgress;
    Ref<Node> levelProgressObject;
    Ref<Node> skillGroup;
    Ref<Node> boostGroup;  ///< The three switches of doubled damage, gold and speed.
    Ref<Canvas> overlayGoldCanvas;
    // Where a skill's floating text starts and ends.
    Ref<Node> startMoveITemPos;
    Ref<Node> endMoveITemPos;

protected:
    void OnBegin() override;
    void OnFrame() override;

    TutID lastLesson() const override { return TutID::Level1; }
    void RefreshStarterPack() override;
    /// Names the screen, as the merge scene does not.
    void OnSetting() override;
    /// The same screen, named for a battle that it holds.
    void OnPause();
    void OnSpinCard() override;
    /// Here until the player has both removed the ads and paid for something, and never after a pack.
    bool ShowsRemoveAds() const override;
    bool ShowsRemoveAdsAfterPack() const override { return false; }
    /// Here the notice follows the skills alone.
    bool NoticesCards() const override { return true; }

private:
    void OnGameStateChanged(GameState state);
    void StartBattle();

    bool starting_ = false;  ///< Play has been pressed and the probe has not answered yet.
};
