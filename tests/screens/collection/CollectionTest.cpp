/*
 * Checks the collection screen, where each row shows a fighter and pays gold once the player owns
 * it. The tests press a row's claim button and then compare the row, the CollectionManager record,
 * the scene's notice badge and the gold. Coins arrive over simulated time, so gold is compared
 * only after a wait of some seconds.
 */
#include "battle/scene/GameScene.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupNotice.h"
#include "data/CollectionManager.h"
#include "data/DataPersistent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/collection/PopupCollection.h"
#include "support/ScreenTest.h"

namespace {

class Collection : public ScreenTest {
protected:
    static CollectionManager& collection() { return *CollectionManager::Instance(); }

    PopupCollection& Open() { return OpenScreen<PopupCollection>(PopupID::PopupCollection); }
    static CollectionCellView& Row(PopupCollection& screen, int index) { return *screen.collections.cells().at(index); }
    static bool Notice() { return GameScene::main()->noticeCollection->activeSelf(); }
};

TEST_F(Collection, ANewPlayerSeesEveryRowLockedAndAClaimForAFighterNotOwnedOnlyExplains) {
    PopupCollection& screen = Open();
    ASSERT_EQ(screen.collections.cells().size(), listWordsCollections.size());
    for (std::size_t i = 0; i < listWordsCollections.size(); ++i) {
        const CollectionCellView& row = *screen.collections.cells()[i];
        EXPECT_EQ(row.collectionID, listWordsCollections[i].id);
        EXPECT_EQ(row.reward, listWordsCollections[i].gold);
        EXPECT_TRUE(row.btnClaim->node().activeSelf());
        EXPECT_FALSE(row.unlockObject->activeSelf());
        ASSERT_EQ(row.wordImageCells.cells().size(), 1u);
        EXPECT_EQ(row.wordImageCells.cells()[0]->icon->material, engine::Material::Silhouette);
    }
    EXPECT_EQ(Row(screen, 7).txtReward->text(), "1M");
    EXPECT_FALSE(Notice());

    Row(screen, 0).btnClaim->onClick.Invoke();
    Seconds(0.5);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    const auto& notice = dynamic_cast<PopupNotice&>(*popups().GetPopup(PopupID::PopupNotice));
    EXPECT_EQ(notice.txtTitle->text(), "Notice");
    EXPECT_EQ(notice.txtContent->text(), "You have to unlock require monster to claim reward");
    EXPECT_FALSE(collection().GetUserCollection(ItemID::Danh_Gan_3)->isClaimed);
    // Long enough for coins to have landed had the refused claim paid any; checking at once would
    // pass either way.
    Seconds(3);
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Collection, AnOwnedFighterPaysOnceHoweverOftenItIsPressedAndStaysClaimed) {
    user().UnlockHero(ItemID::Danh_Gan_3);
    // The unlock alone lights the badge, before the screen is opened; claiming the one reward due
    // puts it out.
    EXPECT_TRUE(Notice());
    PopupCollection& screen = Open();
    CollectionCellView& row = Row(screen, 0);
    EXPECT_EQ(row.wordImageCells.cells()[0]->icon->material, engine::Material::Normal);

    // The presses come with no time between them, so the claim has to be recorded on the first
    // press, before its coins land. The total of 1000 is one payment, not three.
    for (int press = 0; press < 3; ++press) row.btnClaim->onClick.Invoke();
    EXPECT_FALSE(row.btnClaim->node().activeSelf());
    EXPECT_TRUE(row.unlockObject->activeSelf());
    EXPECT_FALSE(Notice());
    Seconds(4);
    EXPECT_EQ(Gold(), 1000);

    // Shown again, the row is claimed and pays nothing.
    screen.Close();
    Seconds(0.5);
    Open();
    EXPECT_TRUE(Row(screen, 0).isClaimed);
    Row(screen, 0).btnClaim->onClick.Invoke();
    Seconds(4);
    EXPECT_EQ(Gold(), 1000);
    // Read from the saved file rather than the manager, to prove the claim was written.
    EXPECT_TRUE(DataPersistent::ReadDataExist<CollectionData>(CollectionManager::Path)
                    ->GetCollection(ItemID::Danh_Gan_3)
                    ->isClaimed);
}

TEST_F(Collection, AnOldSaveGainsTheMissingRowsUnclaimedAndLosesStrangers) {
    // The save holds one fighter twice and one that has no row in the list of collections. The
    // first copy of Danh_Xa_4 wins, so its claim survives the later false; Danh_Gan_1 is dropped;
    // Danh_Gan_3 moves up to index 1, and the rows the save lacked follow from index 2, unclaimed.
    const CollectionData old{{{ItemID::Danh_Xa_4, true},
                              {ItemID::Danh_Gan_1, true},
                              {ItemID::Danh_Xa_4, false},
                              {ItemID::Danh_Gan_3, false}}};
    // Saved before Init, which reads the file and rebuilds the entries.
    DataPersistent::SaveData(CollectionManager::Path, old);
    collection().Init();
    const std::vector<UserCollection>& entries = collection().collectionData.userCollections;
    ASSERT_EQ(entries.size(), listWordsCollections.size());
    EXPECT_EQ(entries[0], (UserCollection{ItemID::Danh_Xa_4, true}));
    EXPECT_EQ(entries[1], (UserCollection{ItemID::Danh_Gan_3, false}));
    EXPECT_EQ(entries[2], (UserCollection{ItemID::Danh_Xa_5, false}));
    EXPECT_EQ(collection().GetUserCollection(ItemID::Danh_Gan_1), nullptr);
}

}  // namespace
