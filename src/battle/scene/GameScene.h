#pragma once

#include "battle/scene/BattleScene.h"
#include "battle/scene/ProgressDots.h"
#include "engine/anim/Tween.h"

class OpeningSkills;
class PopupSelectModePvp;
class PvpSilderManager;

/// The home and prepare screen of the merge mode, around the board that `GameManager` runs.
class GameScene : public BattleScene {
public:
    static constexpr int levelShowInApp = 4;

    /// Null outside the game scene.
    static GameScene* main() { return dynamic_cast<GameScene*>(Instance()); }

    void Init() override;
    void Refresh() override;
    void OnPurchase(ItemID family) override;
    void Claim(ItemID id) override;

    /// What Play does: clears the buttons away and starts the battle, in a duel after a camera move.
    void WaitOnStart();
    /// Starts the battle now, unless it has started.
    void OnStart() override;
    /// Counts a duel's ten seconds down, then starts it.
    Routine AutoStartPvp();
    /// Widens the view to take in the whole field.
    Tween ZoomOut(float seconds);

    /// Opens the mode selection, with its first-time guide or without, and then does `then` with it.
    static void OpenModes(bool isFirst, std::function<void(PopupSelectModePvp&)> then = {});
    /// Once: the mode selection with a hand under each mode.
    void ShowTutSelectMode();

    void OnPopupShow(const Korvan::Core::Popup& popup) override;
    void OnPopupClose() override;
    void OnLastPopupClosed() override;
    void OnPopupClosedUnderOthers() override;
    std::vector<ItemID> enemyQuanIDs() const override;
    std::optional<PlayerInfo> duelPlayer() const override;
    std::optional<PlayerInfo> DrawDuelOpponent() const override;
    void OnVersusDone() override { StartRoutine(AutoStartPvp()); }

    bool isPlaying = false;  ///< The battle has started.

    Ref<OpeningSkills> skills;
    Ref<ProgressDots> dots;
    Ref<Node> levelBg;
    Ref<Node> noteBG;
    Ref<Node> blockTut;  ///< Keeps the pointer from all buttons but the one that the tutorial asks for.
    Ref<Canvas> btnShopCanvas;
    Ref<Button> btnCollection;
    Ref<Node> noticeCollection;
    Ref<Button> btnDailyReward;
    Ref<Node> noticeDailyReward;  ///< A day can be claimed.
    Ref<Button> btnHero;
    Ref<Button> btnBoss;
    Ref<Node> noticeBossMode;
    Ref<Button> btnPvp;
    Ref<Button> btnSurrender;
    Ref<Label> _txtCountDown;
    Ref<PvpSilderManager> pvpSilderManager;  ///< The duel's balance bar.
    Ref<Node> menuRow;                       ///< The row of small buttons under the top bar.

    // Empty nodes whose places the buttons take.
    Ref<Node> btnStartTf;   ///< Play's, while there is no challenge button.
    Ref<Node> btnMeleePos;  ///< The purchase buttons', in the first levels.
    Ref<Node> btnRangePos;
    // On a 3:4 screen the board stands taller, and the mode buttons join Play's row, one on each side of it.
    Ref<Node> btnPlayTranform;  ///< Play's, between them.
    Ref<Node> btnBossTabletTf;
    Ref<Node> btnPvpTabletTf;

protected:
    void OnBegin() override;
    void OnLateFrame() override {
        CheckBtnRecycle();
        RefreshDailyNotice();
    }

    TutID lastLesson() const override { return TutID::Level2; }
    void RefreshStarterPack() override;

private:
    void InitModeButtons();
    /// Clears the prepare screen down to what a duel needs.
    void InitDuel();
    void InitSideButtons();
    void OpenLevelScreens();
    void OnNoticeCollection();
    void RefreshDailyReward();
    void RefreshDailyNotice();

    /// Clears the buttons away for Play. Only the first call does anything.
    void DisableUI();
    /// What every start needs: the board takes no more input, the ad bubbles go and the battle's overlay shows. Only
    /// the first call does anything.
    void CloseBoard();
    Routine ApproachDuel();
    void ShowTimeRemain(float timeRemain);

    bool uiDisabled_ = false;
    bool boardClosed_ = false;
};
