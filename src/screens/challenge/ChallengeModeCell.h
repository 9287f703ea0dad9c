#pragma once

#include "content/Item.h"
#include "data/AnimData.h"
#include "data/LevelData.h"

/// One challenge on the carousel, shown as its boss.
class ChallengeModeCell : public Item {
public:
    void SetData(const LevelChallengeData& record);
    /// Replaces the figure.
    void ShowHeroGraphic(ItemID heroID, AnimID animID, Node& heroTf);

    Ref<Node> bossTf;
    Ref<Label> txtNumber;
    Color lockColor;
    Color unlockColor;

    Ref<Skeleton> skeletonGraphic;
    int level = 0;
    bool isLock = false;
    ItemID bossID = ItemID::None;
    ItemID heroReward = ItemID::None;
    ItemID mapID = ItemID::None;  ///< With one, the map is the whole reward.
};
