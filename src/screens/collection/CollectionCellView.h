#pragma once

#include "content/Item.h"
#include "screens/collection/WordImageCell.h"
#include "screens/shared/CellList.h"

/// A fighter of the collection, and the gold that owning it pays once.
class CollectionCellView : public Item {
public:
    void SetData(ItemID id);
    /// Pays the reward if the player owns the fighter and it has not been paid; else says what is missing.
    void OnUnlock();

    Ref<Label> txtName;
    Ref<Label> txtTitle;
    Ref<Button> btnClaim;
    Ref<Node> unlockObject;  ///< Shown once claimed.
    Ref<Node> wordsParent;   ///< A grid for the pictures.
    Ref<Node> iconGold;      ///< Where the reward flies from.
    Ref<Label> txtReward;
    Ref<Node> rewardDisplay;
    // The claim button's look while the fighter is owned and while it is not.
    const engine::Sprite* claimable = nullptr;
    const engine::Sprite* locked = nullptr;

    int reward = 0;
    ItemID collectionID = ItemID::None;
    CellList<WordImageCell> wordImageCells;
    bool isClaimed = false;

private:
    void ShowClaimed(bool claimed);
};
