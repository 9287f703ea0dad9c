#pragma once

#include "core/popup/Popup.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RawImage.h"
#include "screens/challenge/ButtonReward.h"
#include "screens/challenge/ChallengeModeCell.h"
#include "screens/shared/CellList.h"

/// The ladder of bosses: the next one can be fought, and each beaten one has a chest to open, once.
class PopupChallengeMode : public Popup {
public:
    /// The `PlayingLevel` from which challenges can be fought.
    static constexpr int FirstLevel = 6;

    void OnShow() override;
    void Close() override;

    Ref<Node> cellParent;
    Ref<engine::Carousel> magneticScroll;
    Ref<engine::RawImage> imgRaw;
    Ref<Label> txtBossName;
    Ref<Node> lockObj;
    Ref<Button> btnFight;
    Ref<Label> unlockText;

    // The chest and its captions.
    Ref<ButtonReward> btnReward;
    Ref<Skeleton> rewardSke;
    Ref<Node> rewardText;
    Ref<Label> txtReward;
    Ref<Label> txtHint;

    // What the chest holds, shown while it is pressed.
    Ref<Node> rewardInfo;
    Ref<Node> goldRewardObj;
    Ref<Label> txtGoldReward;
    Ref<Node> heroRewardObj;
    Ref<Image> heroRewardIcon;
    Ref<Node> mapRewardObj;
    Ref<Image> mapRewardIcon;
    Ref<Label> mapRewardText;

    // What it has given, shown while the gold flies.
    Ref<Node> blackScreen;
    Ref<Image> goldRewardImg;
    Ref<Label> txtGoldReceive;
    Ref<Image> heroReceiveIcon;

    CellList<ChallengeModeCell> cells;

    // Of the selected card.
    int level = 0;
    ItemID heroReward = ItemID::None;
    int goldReward = 0;
    ItemID mapID = ItemID::None;

private:
    void LoadData();
    Routine RunRawImage();

    void OnScroll();
    void OnSelect(Node& card);
    void ShowRewardDetails();
    /// Shows the chest as shut, ready to open or emptied.
    void RefreshChest();
    bool CanClaim() const;

    void OnPlay();
    void OnReward();
    void GiveMap() const;
    void GiveGoldAndHero();

    RoutineID runRawImage_{};
};
