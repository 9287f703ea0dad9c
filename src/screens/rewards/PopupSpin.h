#pragma once

#include <vector>

#include "screens/rewards/Fireworks.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/shared/HeroFigures.h"

/// Ends a battle: an arrow runs over multipliers, and a video pays the reward times the one that it is stopped on.
/// Closing it chooses the next scene.
class PopupSpin : public RewardScreen {
public:
    static constexpr float rotateSpeed = 7;  ///< Degrees a frame, clockwise.

    /// `amount` is in gold, or in cups while `GameManager::isPlayingPvP` holds. The battle has credited it when it
    /// ended, and hands its hold over with `TakeOver`.
    void SetData(bool won, int amount);
    void OnShow() override;
    void Close() override;

    // One of each for every segment of the wheel, clockwise from the top.
    std::vector<int> muls;
    std::vector<Ref<Node>> lights;
    Ref<Node> arrow;

    Ref<Button> btnClaim;
    Ref<Label> txtReward;
    Ref<Image> _iconGoldAds;
    Ref<Button> btnNoThanks;
    Ref<Label> txtEarn;
    Ref<Image> _iconGoldNoThanks;
    Ref<Node> iconGold;  ///< Where the payment flies from.

    Ref<Node> heroTf;
    Ref<Node> titleWinBG;
    Ref<Node> titleLoseBG;
    Ref<Node> winBackdrop;
    Ref<Node> _spinObj;    ///< A duel's trophies.
    Ref<Node> goldHeaps;   ///< In their place after any other win.
    Ref<Node> fxCoinSpin;  ///< A bonus level's fountain of coins. It is not pooled, so the clean-up spares it.
    Ref<Fireworks> fireworks;

protected:
    void OnFrame() override;

private:
    ItemID currency() const { return isPvp ? ItemID::pvpCup : ItemID::Gold; }
    int SegmentUnderArrow() const;
    void SelectSegment(int segment);
    void OnClaim();
    void OnNoThanks();
    void Pay(int amount);
    void GoOn() const;

    bool isWin = false;
    bool isPvp = false;
    bool isRotate = false;
    int reward = 0;
    int mulReward = 0;
    int spinIdx = 0;
    HeroFigures spawnedHeros;
};
