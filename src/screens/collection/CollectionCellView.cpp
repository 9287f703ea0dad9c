/*
 * Shows one fighter of the collection with its picture and a gold reward that can be claimed once.
 * `SetData` fills the row from the character data, the collection table and the player's entry;
 * `OnUnlock` checks that entry again, saves the claim and redraws the row. The `isClaimed` field
 * is only the row's copy of the saved mark.
 */
#include "screens/collection/CollectionCellView.h"

#include "core/GameEvent.h"
#include "core/popup/PopupNotice.h"
#include "core/util/NumberUtils.h"
#include "data/CharacterDataManager.h"
#include "data/CollectionManager.h"
#include "data/DataPersistent.h"
#include "data/Records.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/shared/PayInParts.h"
#include "services/BuyManager.h"

namespace {

constexpr Vec2 PictureSize{250, 250};

}  // namespace

void CollectionCellView::SetData(ItemID id) {
    collectionID = id;
    const CharacterData* fighter = CharacterDataManager::Instance().Get(id);
    // Without character data, the id's own name stands in.
    const std::string name = fighter ? fighter->characterName : std::string(EnumUtil::Name(id));
    const UserCollection* entry = CollectionManager::Instance()->GetUserCollection(id);
    isClaimed = entry && entry->isClaimed;

    btnClaim->onClick.SetListener(this, &CollectionCellView::OnUnlock);
    txtName->SetText(name);
    const CollectionRow* row = Records::Find(listWordsCollections, &CollectionRow::id, id);
    // A fighter without a table row is worth 0 gold.
    reward = row ? row->gold : 0;
    txtReward->SetText(NumberUtils::ToKMB(reward));
    txtTitle->SetText("Unlock " + name);
    ShowClaimed(isClaimed);
    btnClaim->image->sprite = entry && entry->Unlocked() ? claimable : locked;

    // Emptied first, so filling the row again does not add a second picture.
    wordImageCells.Clear();
    if (auto* grid = wordsParent->Get<engine::GridLayout>()) {
        grid->cellSize = PictureSize;
        grid->spacing = {0, 0};
    }
    wordImageCells.Add(ItemID::wordImageCell, *wordsParent).SetData(id);
}

void CollectionCellView::ShowClaimed(bool claimed) {
    btnClaim->node().SetActive(!claimed);
    rewardDisplay->SetActive(!claimed);
    unlockObject->SetActive(claimed);
}

// The saved mark, not the row, says whether it has been paid: a second press, or a row shown twice, pays nothing.
void CollectionCellView::OnUnlock() {
    CollectionManager& collection = *CollectionManager::Instance();
    const UserCollection* entry = collection.GetUserCollection(collectionID);
    // One line for two cases: without an entry the row is shown as unclaimed, and with one already
    // claimed it catches up with the saved mark. Neither pays.
    if (!entry || entry->isClaimed) return ShowClaimed(isClaimed = entry != nullptr);
    if (!entry->Unlocked()) return PopupNotice::Show("Notice", "You have to unlock require monster to claim reward");

    {
        // The mark and the gold reach the disk as one change.
        const auto together = DataPersistent::SaveTogether();
        collection.SetClaimedCollection(collectionID);
        BuyManager::ClaimFlyItem({ItemID::Gold, reward}, iconGold->position(), CounterPosition());
    }
    isClaimed = true;
    // Raised after the block above has ended, so listeners run once the joint save is over.
    GameEvent::OnCollectionNotice.Invoke();
    ShowClaimed(true);
}
