/*
 * Tests the offers that hand out fighters for a video, the plane and the bubble, and the seasonal
 * particle player. StandIn plays the part of the video service: a test sets its answers, triggers
 * an offer and lets time run, then looks at the formation, the living fighters and the waiting
 * list. A Ref that turns false shows that its object has gone.
 */
#include "battle/extras/BtnUnitAds.h"
#include "battle/extras/MayBay.h"
#include "battle/extras/PlayEffectHLW.h"
#include "core/GameEvent.h"
#include "engine/Resources.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "services/local/StandIn.h"
#include "support/MergeTest.h"

using enum ItemID;
using testing::ElementsAre, testing::IsEmpty;

namespace {

class Extras : public MergeTest {
protected:
    // The answers outlive a test, so they are replaced as a whole here; otherwise an unavailable
    // video would carry over into the next test.
    ~Extras() override { StandIn::answers() = {.automatic = true}; }

    static MayBay& Plane() { return *scene().btnMayBay->node().Get<MayBay>(); }
    /// Shows the plane and pays for its video.
    void FlyPlane() {
        scene().btnMayBay->node().SetActive(true);
        Plane().btn->onClick.Invoke();
        // The answer to the video comes later than the click, so a second passes before anyone
        // checks the result.
        Seconds(1);
    }
    // Dereferences what SlotAt finds, so the cell has to be on the board.
    static Slot& Cell(int2 cell) { return *battle().board->SlotAt(cell); }
    static std::ptrdiff_t Alive() { return std::ranges::distance(MainCharacter::Living(CharacterSide::Player)); }
    static std::vector<ItemID> Waiting() { return user().GetListSlotBuyStarterPack(); }
};

// The best of a family is its highest tier wherever it stands in the list. A family with nobody in
// it falls back to its first tier, so a lone Danh_Xa_9 is offered beside Danh_Gan_1.
TEST_F(Extras, ThePlaneCarriesTheBestOfEachFamily) {
    const struct {
        std::vector<ItemID> formation;
        ItemID melee, range;
    } cases[] = {
        {{Danh_Gan_1, Danh_Gan_4, Danh_Xa_2, Danh_Gan_3}, Danh_Gan_4, Danh_Xa_2},
        {{Danh_Gan_1, Danh_Gan_3, Danh_Xa_1}, Danh_Gan_3, Danh_Xa_1},
        {{Danh_Xa_9}, Danh_Gan_1, Danh_Xa_9},
        {{}, Danh_Gan_1, Danh_Xa_1},
    };
    for (const auto& [formation, melee, range] : cases) {
        const MayBay::Offer offer = MayBay::Best(formation);
        EXPECT_EQ(offer.melee, melee);
        EXPECT_EQ(offer.range, range);
    }

    // Shown again, it seats the new best, and only them.
    Load(4, {{Danh_Gan_1, {2, 0}}, {Danh_Gan_3, {1, 0}}, {Danh_Xa_1, {0, 0}}});
    scene().btnMayBay->node().SetActive(true);
    scene().btnMayBay->node().SetActive(false);
    // Added while the plane is hidden, so the offer from the first showing, with Danh_Xa_1, is out
    // of date and has to be worked out again.
    user().doiHinh().Add(Danh_Xa_5, {3, 0});
    scene().btnMayBay->node().SetActive(true);
    Frames();
    EXPECT_EQ(Plane().idMelee, Danh_Gan_3);
    EXPECT_EQ(Plane().idRange, Danh_Xa_5);
    // A second child would be the model left over from the first showing.
    EXPECT_EQ(std::ranges::distance(Plane().tf1->children()), 1);
    EXPECT_EQ(Plane().hero1->node().name, "Danh_Xa_5");
}

TEST_F(Extras, ThePlaneGrantsToFreeCellsOrTheWaitingListAndOnlyForAVideo) {
    Load(4, {{Danh_Gan_4, {1, 1}}, {Danh_Xa_3, {3, 0}}});
    // Locked beforehand, so that the check further down can tell that the grant unlocks it.
    user().GetHero(Danh_Gan_4)->SetUnlocked(false);
    StandIn::answers().video = StandIn::Answers::Video::Unavailable;
    FlyPlane();
    EXPECT_EQ(Formation().size(), 2u);

    StandIn::answers().video = StandIn::Answers::Video::Complete;
    FlyPlane();
    const auto on = [](ItemID id, int row) {
        return std::ranges::count_if(Formation(),
                                     [&](const auto& entry) { return entry.first == id && entry.second.y == row; });
    };
    EXPECT_EQ(Formation().size(), 4u);
    // The original Danh_Gan_4 stands in row 1, so the one in row 2 is the granted one. Danh_Xa_3
    // was in row 0 already, hence two there.
    EXPECT_EQ(on(Danh_Gan_4, 2), 1) << "melee in front";
    EXPECT_EQ(on(Danh_Xa_3, 0), 2) << "ranged behind";
    EXPECT_TRUE(user().GetHero(Danh_Gan_4)->Unlocked());
    EXPECT_EQ(Alive(), 4);
    EXPECT_THAT(Waiting(), IsEmpty());

    // Once the battle is on, even when a closing screen has set the state back.
    scene().OnStart();
    scene().OnPopupClose();
    // The case only means something if the state really is back at Prepare: the plane must then
    // know by other means that the battle has begun, and use the waiting list although cells are
    // free.
    ASSERT_EQ(battle().state(), GameState::Prepare);
    FlyPlane();
    EXPECT_THAT(Waiting(), ElementsAre(Danh_Gan_4, Danh_Xa_3));
    EXPECT_EQ(Formation().size(), 4u);
}

TEST_F(Extras, ThePlaneSendsBothToTheWaitingListWhenNoCellIsFree) {
    Load(4, Crowd(Danh_Gan_2, 15));
    FlyPlane();
    // The formation has no ranged fighter, so the first tier is offered. Melee is listed first.
    EXPECT_THAT(Waiting(), ElementsAre(Danh_Gan_2, Danh_Xa_1));
    EXPECT_EQ(Formation().size(), 15u);
}

TEST_F(Extras, TheBubblesFighterHoldsItsCellButIsNeitherCountedNorSavedNorTargeted) {
    Load(4);
    Slot& cell = Cell({0, 0});
    // Held by Ref, since the bubble destroys itself when its time is up.
    const Ref<BtnUnitAds> bubble = BtnUnitAds::Spawn(Danh_Gan_2, &cell);
    Frames();
    ASSERT_TRUE(bubble);
    MainCharacter& shown = *cell.content();
    EXPECT_TRUE(shown.isFake);
    EXPECT_FALSE(shown.IsLiving());
    EXPECT_FALSE(shown.canTarget);
    EXPECT_FALSE(cell.collider->enabled());
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(Formation(), (Placed{{Danh_Gan_1, {2, 0}}}));
    // Asked many times, so that a choice that varies from call to call is caught as well.
    for (int i = 0; i < 30; ++i) EXPECT_NE(battle().board->GetAvailableSlot(), &cell);
    EXPECT_FALSE(BtnUnitAds::Spawn(Danh_Gan_2, nullptr));

    // What is granted onto it goes elsewhere.
    BattleScene::Grant(Danh_Gan_2, &cell);
    EXPECT_TRUE(cell.content()->isFake);
    // One more than before: the grant found another cell and left the fake fighter in place.
    EXPECT_EQ(Alive(), 2);
    // The offer lasts about three seconds. After 2.5 of them some 0.5 is left, a fill of about
    // 0.17; another 0.6 takes it past the end.
    Seconds(2.5);
    ASSERT_TRUE(bubble);
    EXPECT_LT(bubble->timeLeft(), 0.6f);
    EXPECT_LT(bubble->_countDown->fillAmount, 0.2f);

    Seconds(0.6);
    EXPECT_FALSE(bubble);
    EXPECT_FALSE(cell.content());
    EXPECT_TRUE(cell.collider->enabled());
    // The starting fighter and the granted one. The bubble's fighter was never part of the
    // formation.
    EXPECT_EQ(Formation().size(), 2u);
}

TEST_F(Extras, PlayRemovesTheBubbleAndFreesItsCell) {
    Load(4);
    Slot& cell = Cell({3, 1});
    const Ref<BtnUnitAds> bubble = BtnUnitAds::Spawn(Danh_Xa_2, &cell);
    Seconds(0.5);
    scene().WaitOnStart();
    // The bubble's removal is checked after two frames, well before its countdown could have ended
    // it.
    Frames(2);
    EXPECT_FALSE(bubble);
    EXPECT_FALSE(cell.content());
    EXPECT_TRUE(cell.collider->enabled());
    EXPECT_EQ(Alive(), 1);
    EXPECT_EQ(Formation(), (Placed{{Danh_Gan_1, {2, 0}}}));
}

TEST_F(Extras, APaidVideoPlacesTheFighterOnTheBubblesCellOrWhereverItCan) {
    Load(4);
    StandIn::answers().automatic = false;  // The video runs longer than the offer.
    Slot& cell = Cell({1, 0});
    Ref<BtnUnitAds> bubble = BtnUnitAds::Spawn(Danh_Gan_2, &cell);
    Seconds(1);
    bubble->btnAds->onClick.Invoke();
    // Without the pause the offer would have run out 4.1 seconds after it appeared. It stopped
    // with about two seconds left, which is why more than 1.5 remain.
    Seconds(3.1);
    ASSERT_TRUE(bubble) << "the countdown waits for the video";
    EXPECT_GT(bubble->timeLeft(), 1.5f);
    Seconds(2);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(Formation(), (Placed{{Danh_Gan_1, {2, 0}}, {Danh_Gan_2, {1, 0}}}));
    EXPECT_TRUE(cell.collider->enabled());
    EXPECT_EQ(Alive(), 2);

    // The bubble has gone before the video pays, and another fighter has taken its cell.
    Slot& other = Cell({4, 1});
    bubble = BtnUnitAds::Spawn(Danh_Xa_2, &other);
    bubble->OnAds();
    Frames();
    // Called on the bubble alone, so it goes away while the battle stays unstarted and grants
    // still go to cells.
    bubble->OnStartGame();
    Frames();
    ASSERT_FALSE(bubble);
    ASSERT_TRUE(BattleScene::Grant(Danh_Xa_4, &other));
    Seconds(5);
    // The late payment must not push out the fighter that took the cell. Danh_Xa_2 goes to another
    // one, exactly once, which makes four with the two from before and Danh_Xa_4.
    EXPECT_EQ(other.content()->id, Danh_Xa_4);
    EXPECT_EQ(Formation().size(), 4u);
    EXPECT_EQ(std::ranges::count(Formation() | std::views::keys, Danh_Xa_2), 1);
}

TEST_F(Extras, AFailedVideoLeavesTheBubbleCounting) {
    Load(4);
    StandIn::answers().video = StandIn::Answers::Video::Unavailable;
    const Ref<BtnUnitAds> bubble = BtnUnitAds::Spawn(Danh_Gan_2, &Cell({0, 1}));
    bubble->OnAds();
    // Just over the length of the offer: a failed video neither stops the countdown nor grants the
    // fighter.
    Seconds(3.2);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(Formation().size(), 1u);
}

TEST_F(Extras, TheSeasonalEffectsPlayOneNowAndThenAndNoneWithoutAList) {
    Node& node = Scenes::root().AddChild("Seasonal");
    auto& player = node.Add<PlayEffectHLW>();
    // The list is still empty here, and the call has to get by without an effect to pick.
    player.PlayRandomFx();
    auto& bats = node.AddChild("bats").Add<ParticleSystem>(Resources::GetEffect("bats"));
    // Otherwise the effect would start by itself on activation, and its particles would say
    // nothing about the player.
    bats.playOnActivate = false;
    player.listFx = {bats};
    // Switching the node off and on begins a new wait now that the list is filled, so the time
    // measured below starts here.
    node.SetActive(false);
    node.SetActive(true);
    const double start = Time::time();

    Seconds(PlayEffectHLW::MinWait - 0.1);
    EXPECT_EQ(bats.particleCount(), 0u);
    Until([&] { return bats.particleCount() > 0; });
    EXPECT_LE(Time::time() - start, PlayEffectHLW::MaxWait + 0.1);
}

}  // namespace
