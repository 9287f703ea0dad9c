/*
 * Buys the starter pack, the special pack and the single-unit offer through a store whose answer
 * the fixture sets, then checks what was granted. A bought fighter goes to a free cell of the
 * board or, with none left, to the waiting list, so each test first loads a board with a known
 * number of free cells. Gold from the starter pack is credited later than the fighters, which is
 * why some checks come before a wait and others after it. Purchases are also counted in the user's
 * save.
 */
#include "core/GameEvent.h"
#include "core/popup/PopupNotice.h"
#include "core/util/NumberUtils.h"
#include "data/CharacterData.h"
#include "data/ShopManager.h"
#include "data/UserShopData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screens/packs/PopupInAppBuyUnit.h"
#include "screens/packs/PopupSpecialPack.h"
#include "screens/packs/PopupStarterPack.h"
#include "screens/rewards/PopupNewCharacter.h"
#include "support/MergeTest.h"

namespace {

using Store = StandIn::Answers::Purchase;

/// Every player cell but (0, 2), (2, 2), (1, 1) and (4, 0), the two front ones first in board order.
const std::vector<std::pair<ItemID, int2>> FourFree{
    {ItemID::Danh_Xa_1, {0, 0}},  {ItemID::Danh_Gan_1, {0, 1}}, {ItemID::Danh_Xa_1, {1, 0}},
    {ItemID::Danh_Gan_2, {1, 2}}, {ItemID::Danh_Xa_2, {2, 0}},  {ItemID::Danh_Gan_1, {2, 1}},
    {ItemID::Danh_Xa_1, {3, 0}},  {ItemID::Danh_Gan_3, {3, 1}}, {ItemID::Danh_Gan_1, {3, 2}},
    {ItemID::Danh_Gan_2, {4, 1}}, {ItemID::Danh_Gan_1, {4, 2}},
};

class PackScreens : public MergeTest {
protected:
    // Starting from zero gold lets a test read the balance as the amount paid out. The store
    // confirms unless a test asks for another answer.
    PackScreens() {
        user().Set(ItemID::Gold, 0);
        StandIn::answers().purchase = Store::Confirm;
    }

    static PopupManager& popups() { return *PopupManager::Instance(); }

    template <class T>
    T& Open(PopupID id, std::function<void(T&)> fill) {
        // The callback fills in the offer as the popup opens, and the wait lets the opening finish
        // before the popup is used.
        popups().OpenPopup<T>(id, std::move(fill));
        Seconds(0.5);
        return dynamic_cast<T&>(*popups().GetPopup(id));
    }
    // The last two arguments are the numbers of melee and ranged fighters, three of each. By
    // default the ranged fighter is the same one that the special pack adds, so it appears twice
    // in the hero list.
    PopupStarterPack& OpenStarterPack(ItemID melee = ItemID::Danh_Gan_5, ItemID range = ItemID::Danh_Xa_4) {
        return Open<PopupStarterPack>(PopupID::PopupStarterPack,
                                      [=](PopupStarterPack& pack) { pack.SetData(melee, range, 3, 3); });
    }
    /// Lets the store's dialog answer.
    void Pay(Button& button) {
        // Calls the handler directly instead of tapping, so nothing lying over the button can get
        // in the way.
        button.onClick.Invoke();
        Seconds(0.5);
    }

    static bool Unlocked(ItemID id) { return user().GetHero(id)->Unlocked(); }
    // Gives the cell of the first match in the formation, or (-1, -1), which is no cell of the
    // board, when the fighter is not placed.
    static int2 CellOf(ItemID id) {
        const auto fighters = Formation();
        const auto found = std::ranges::find(fighters, id, &Placed::value_type::first);
        return found == fighters.end() ? int2{-1, -1} : found->second;
    }
    // Returns a copy, so the loop over it is not disturbed by later changes. To empty the list, a
    // test has to go through user() itself.
    static std::vector<ItemID> Waiting() { return user().GetListSlotBuyStarterPack(); }
};

// Eleven fighters stand on fifteen cells, so four of the six bought are placed and two wait. Melee
// fighters go first and cells are filled from the front: the three melee take (0, 2), (2, 2) and
// (1, 1), and one ranged fighter gets (4, 0).
TEST_F(PackScreens, TheStarterPackFillsTheFrontCellsAndTheRestWaitsThenItsGoldFliesIn) {
    Load(6, FourFree);
    PopupStarterPack& pack = OpenStarterPack();
    const int goldPack = ShopManager::Instance()->GetPack(ItemID::pack_gold_1)->Reward();
    EXPECT_EQ(pack.goldReward, 4 * goldPack);
    EXPECT_EQ(pack.txtReward->text(), NumberUtils::ToKMB(4 * goldPack));
    EXPECT_EQ(pack.listHeroID(),
              (std::vector{ItemID::Danh_Gan_5, ItemID::Danh_Xa_4, ItemID::Danh_Gan_4, ItemID::Danh_Xa_4}));
    EXPECT_EQ(pack.txtDiscountPrice->text(), "$1.99");
    EXPECT_EQ(pack.txtOriginalPrice->text(), "$4.99");
    EXPECT_TRUE(pack.btnBuyStarterPack->node().activeSelf());
    EXPECT_FALSE(pack.imgPurchasedStarterPack->activeSelf());

    // The listener counts the purchase event, which must fire once for one payment.
    int announced = 0;
    GameEvent::OnBuyStarterPack.AddListener(&pack, [&announced] { ++announced; });
    Pay(*pack.btnBuyStarterPack);
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(user().IsBuyStarterPack());
    EXPECT_EQ(user()[ItemID::starter_pack_1], 1) << "one purchase counts once";
    const Placed placed = Formation();
    EXPECT_EQ(placed.size(), 15u);
    for (const int2 cell : {int2{0, 2}, int2{2, 2}, int2{1, 1}}) {
        EXPECT_NE(std::ranges::find(placed, std::pair{ItemID::Danh_Gan_5, cell}), placed.end()) << fmt::to_string(cell);
    }
    EXPECT_EQ(CellOf(ItemID::Danh_Xa_4), (int2{4, 0}));
    EXPECT_EQ(Waiting(), (std::vector{ItemID::Danh_Xa_4, ItemID::Danh_Xa_4}));
    EXPECT_TRUE(Unlocked(ItemID::Danh_Gan_5));
    EXPECT_TRUE(Unlocked(ItemID::Danh_Xa_4));
    EXPECT_FALSE(pack.btnBuyStarterPack->node().activeSelf()) << "nothing to pay twice for during the flight";
    EXPECT_TRUE(pack.running());

    // Until now the gold was in flight and the pack stayed open. After two seconds it is credited
    // and the pack has closed itself.
    Seconds(2);
    EXPECT_EQ(Gold(), 4 * goldPack);
    EXPECT_FALSE(pack.running());

    OpenStarterPack();
    EXPECT_TRUE(pack.imgPurchasedStarterPack->activeSelf());
    EXPECT_FALSE(pack.btnBuyStarterPack->node().activeSelf());
    // Buying the starter pack leaves the special pack on sale.
    EXPECT_TRUE(pack.btnBuySpecialPack->node().activeSelf());
}

// The scene is replaced straight after the press, so the grant cannot rely on the popup or on the
// scene that opened it.
TEST_F(PackScreens, WhatWasPaidForArrivesThoughTheScreenAndItsSceneHaveGone) {
    Load(6);
    PopupStarterPack& pack = OpenStarterPack(ItemID::Danh_Gan_3, ItemID::Danh_Xa_3);
    const int gold = pack.goldReward;
    // Invoked without Pay, because its half second would let the store answer before the scene is
    // replaced.
    pack.btnBuyStarterPack->onClick.Invoke();
    Scenes::Load("GameScene");
    Seconds(3);
    EXPECT_EQ(Gold(), gold);
    const Placed placed = Formation();
    EXPECT_EQ(std::ranges::count(placed, ItemID::Danh_Gan_3, &Placed::value_type::first), 3);
    EXPECT_EQ(std::ranges::count(placed, ItemID::Danh_Xa_3, &Placed::value_type::first), 3);
    // One fighter was there from the load, and three melee and three ranged join it, which makes
    // 7.
    EXPECT_EQ(std::ranges::distance(MainCharacter::Living(CharacterSide::Player)), 7) << "on the new scene's board";
}

// Both packs are refused in turn. The starter pack stays open for another try, while the special
// pack closes, yet both raise the notice.
TEST_F(PackScreens, AFailedPurchaseGrantsNothing) {
    Load(6);
    StandIn::answers().purchase = Store::Cancel;
    struct Case {
        const char* pack;
        bool staysOpen;
    };
    for (const Case& tried : {Case{"starter", true}, Case{"special", false}}) {
        PopupStarterPack& pack = OpenStarterPack();
        // Comparing through a string_view compares the text; two bare char pointers would be
        // compared by address.
        Pay(tried.pack == std::string_view("starter") ? *pack.btnBuyStarterPack : *pack.btnBuySpecialPack);
        EXPECT_TRUE(popups().IsPopupActive(PopupID::PopupNotice)) << tried.pack;
        EXPECT_EQ(pack.running(), tried.staysOpen) << tried.pack;
        EXPECT_EQ(Formation().size(), 1u);
        EXPECT_TRUE(Waiting().empty());
        EXPECT_EQ(user()[ItemID::starter_pack_1] + user()[ItemID::special_pack], 0);
        // Clears the notice, and the starter pack if it is still open, so that the next round
        // begins without popups.
        popups().DisableAllPopup();
    }
    EXPECT_FALSE(user().IsBuyStarterPack());
    EXPECT_EQ(Gold(), 0);
}

// With all fifteen cells taken, the four heroes wait in the order of the pack: the two on offer,
// then the two fixed ones. Each is unlocked even though none could be placed.
TEST_F(PackScreens, TheSpecialPackOnAFullBoardWaitsWholeAndStillUnlocks) {
    Load(6, Crowd(ItemID::Danh_Gan_1, 15));
    PopupStarterPack& pack = OpenStarterPack(ItemID::Danh_Gan_6, ItemID::Danh_Xa_6);
    Pay(*pack.btnBuySpecialPack);
    EXPECT_EQ(Waiting(), (std::vector{ItemID::Danh_Gan_6, ItemID::Danh_Xa_6, ItemID::Danh_Gan_4, ItemID::Danh_Xa_4}));
    for (const ItemID hero : Waiting()) EXPECT_TRUE(Unlocked(hero)) << fmt::to_string(hero);
    EXPECT_EQ(user()[ItemID::special_pack], 1);
    // The special pack has its own count and must not mark the starter pack as bought.
    EXPECT_FALSE(user().IsBuyStarterPack());
    EXPECT_FALSE(pack.running());
}

TEST_F(PackScreens, TheSpecialPackScreenPutsItsHeroesInTheFront) {
    Load(6);
    auto& pack = Open<PopupSpecialPack>(PopupID::PopupSpecialPack, [](PopupSpecialPack& screen) {
        screen.SetData(ItemID::Danh_Gan_2, ItemID::Danh_Xa_2);
    });
    EXPECT_EQ(pack.txtDiscountPrice->text(), "$3.99");
    Pay(*pack.btnClaim);
    for (const ItemID hero : {ItemID::Danh_Gan_2, ItemID::Danh_Xa_2, ItemID::Danh_Gan_4, ItemID::Danh_Xa_4}) {
        // Row 2 is the front row, so all four heroes must stand there, ranged ones included.
        EXPECT_EQ(CellOf(hero).y, 2) << fmt::to_string(hero);
        EXPECT_TRUE(Unlocked(hero)) << fmt::to_string(hero);
    }
    EXPECT_FALSE(pack.running());
}

// The offer is two tiers above the best fighter of each kind on the board: melee 2 gives melee 4,
// and ranged 3 gives ranged 5.
TEST_F(PackScreens, TheSceneOpensTheStarterPackWithItsOwnOffer) {
    Load(6, {{ItemID::Danh_Gan_2, {2, 2}}, {ItemID::Danh_Xa_3, {2, 0}}});
    scene().btnStarterPack->onClick.Invoke();
    Seconds(0.5);
    const auto& pack = dynamic_cast<PopupStarterPack&>(*popups().TopPopup());
    EXPECT_EQ(pack.meleeID, scene().inAppOffer().meleeID);
    EXPECT_EQ(pack.rangeID, scene().inAppOffer().rangeID);
    EXPECT_EQ(pack.meleeID, ItemID::Danh_Gan_4);
    EXPECT_EQ(pack.rangeID, ItemID::Danh_Xa_5);
    EXPECT_EQ(pack.soLuongMelee, 3);
    EXPECT_EQ(pack.soLuongRange, 3);
}

// The reveal needs two things at once: the hero was locked before, and there was a cell to place
// it in.
TEST_F(PackScreens, TheUnitOfferRevealsOnlyAHeroThatItUnlocks) {
    struct Case {
        const char* name;
        bool unlockedBefore;
        bool fullBoard;
        bool placed;
        bool revealed;
    };
    for (const Case& test : {Case{"locked", false, false, true, true}, Case{"unlocked", true, false, true, false},
                             Case{"full board", false, true, false, false}}) {
        Load(6, test.fullBoard ? Crowd(ItemID::Danh_Gan_1, 15) : Placed{{ItemID::Danh_Gan_1, {2, 0}}});
        // The rounds share one user, so the waiting list and the unlocked flag are set again
        // before each purchase.
        user().GetListSlotBuyStarterPack().clear();
        user().GetHero(ItemID::Danh_Gan_3)->SetUnlocked(test.unlockedBefore);

        scene().offers->btnInAppMelee->onClick.Invoke();
        Seconds(0.5);
        auto& offer = dynamic_cast<PopupInAppBuyUnit&>(*popups().TopPopup());
        EXPECT_EQ(offer.priceTxt->text(), "$0.99");
        ASSERT_EQ(offer.heroData->id, ItemID::Danh_Gan_3) << "two tiers above the best on the board";
        const CharacterData& hero = *offer.heroData;
        EXPECT_EQ(offer.atkTxt->text(), NumberUtils::ToKMB(hero.baseAtk));
        EXPECT_EQ(offer.hpTxt->text(), NumberUtils::ToKMB(hero.baseHP));

        Pay(*offer.btnBuy);
        EXPECT_EQ(CellOf(ItemID::Danh_Gan_3) != (int2{-1, -1}), test.placed) << test.name;
        EXPECT_EQ(Waiting().size(), test.placed ? 0u : 1u) << test.name;
        // On a full board the hero waits and stays locked, unlike the heroes of the special pack,
        // which unlock while they wait.
        EXPECT_EQ(Unlocked(ItemID::Danh_Gan_3), test.unlockedBefore || test.placed) << test.name;
        EXPECT_EQ(popups().IsPopupActive(PopupID::PopupNewCharacter), test.revealed) << test.name;
        // The offer may still be closing when the reveal is checked, so it gets another half
        // second.
        Seconds(0.5);
        EXPECT_FALSE(offer.running()) << test.name;
        popups().DisableAllPopup();
    }
}

}  // namespace
