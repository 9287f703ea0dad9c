#include "battle/board/Slot.h"
#include "battle/fighter/FxItem.h"
#include "core/popup/PopupNotice.h"
#include "data/CharacterData.h"
#include "data/ScheduleTask.h"
#include "data/TimeSchedule.h"
#include "defend/BoostButtons.h"
#include "defend/BtnUnitAds3D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "support/DefendTest.h"

using enum ItemID;

namespace {

class DefendBoosts : public DefendTest {
protected:
    // The answers are shared by all tests in the process, so a skipped video set by one of them
    // must not last into the next.
    ~DefendBoosts() override { StandIn::answers() = {.automatic = true}; }

    /// Enemies far enough up the board that nothing is decided for a while.
    void Load(const Placed& fighters = {{Danh_Gan_1, {2, 2}}}) {
        // Rows 9, 19 and 29 lie in three different bands, so there are further waves to come. This
        // Load hides the inherited one that opens the merge scene; inside this fixture the name
        // means the defend scene.
        level_ = Level({{2, 9}, {2, 19}, {3, 29}});
        LoadDefend(level_, fighters);
    }

    template <std::derived_from<BtnBoostTimer> T>
    static T& Boost() {
        // The argument asks for inactive children as well, since the switches are looked up before
        // the battle too, while they are hidden.
        return *scene().boostGroup->GetInChildren<T>(true);
    }
    /// Taps the switch where the player would, and lets a video run its course.
    void Flip(BtnBoostTimer& boost) {
        TapOn(*boost.toggle);
        Seconds(1);
    }
    /// Of a mark, whether or not its switch shows.
    static bool Shows(const Ref<Node>& node) { return node->activeSelf(); }
    // A saved running count, so tests compare it with an earlier reading and not with a fixed
    // number.
    static int Videos() { return user()[rewardVideoCount]; }

    /// Every move's damage, of every living fighter of the player, in order.
    static std::vector<int> Damage() {
        // One flat list over fighters, moves and variants. Two readings can be compared index by
        // index only while the same fighters live, which is why callers check the sizes first.
        std::vector<int> damage;
        for (const MainCharacter* fighter : MainCharacter::Living(CharacterSide::Player)) {
            for (const AnimInfo& move : fighter->data->animInfos()) {
                for (const AnimData& variant : move.animDatas) damage.push_back(variant.dmg);
            }
        }
        return damage;
    }

    /// Presses a player's cell, moves the pointer over the ground to another and lets go.
    void DragCell(int2 from, int2 to) {
        const auto onScreen = [](int2 cell) {
            return Vec2(Camera::MainView().WorldToScreen(battle().map->SlotAt(cell)->node().position()));
        };
        const Vec2 start = onScreen(from), end = onScreen(to);
        engine::Input::MovePointer(start);
        engine::Input::SetPointerDown(true);
        // Two frames let the press be noticed and the fighter picked up before the pointer moves.
        Frames(2);
        for (int step = 1; step <= 10; ++step) {
            // Dividing by 10.f keeps the fraction; ten steps of a tenth each end exactly on the
            // target, with a frame at every stop so that the drag is seen as a movement.
            engine::Input::MovePointer(glm::mix(start, end, step / 10.f));
            Frames();
        }
        engine::Input::SetPointerDown(false);
        Frames(2);
    }

    LevelData level_;
};

TEST_F(DefendBoosts, TheSwitchesShowOnceTheBattleHasStartedAndOfferTheirVideo) {
    user().Set(ToggleX2Dmg, 1);  // Its time ran out in an earlier scene.
    Load();
    EXPECT_EQ(user()[ToggleX2Dmg], 0);
    const struct {
        BtnBoostTimer& boost;
        const char* multiple;
    } switches[] = {{Boost<BtnDmgTimer>(), "x1"}, {Boost<BtnGoldTimer>(), "x1"}, {Boost<BtnSpeedTimer>(), "x2"}};
    // The labels differ in meaning: damage and gold show the multiple in force, x1 for now, while
    // speed shows the one that a tap would bring, x2.
    for (const auto& [boost, multiple] : switches) {
        EXPECT_FALSE(boost.toggle->node().activeInHierarchy());
        EXPECT_EQ(boost.txtMultiple->text(), multiple);
        EXPECT_TRUE(Shows(boost.adsObj));
        EXPECT_FALSE(Shows(boost.tickObj));
    }
    StartBattle();
    for (const auto& [boost, multiple] : switches) EXPECT_TRUE(boost.toggle->node().activeInHierarchy());
}

TEST_F(DefendBoosts, DoubledDamageDoublesTheLivingFightersAndMarksThemUntilTheEnd) {
    Load({{Danh_Gan_1, {2, 2}}, {Danh_Gan_3, {1, 2}}, {Danh_Xa_2, {2, 0}}});
    StartBattle();
    // Read after the start but before the tap, as the base for the doubled values.
    const std::vector<int> before = Damage();
    BtnDmgTimer& boost = Boost<BtnDmgTimer>();
    Flip(boost);

    ASSERT_EQ(Damage().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Damage()[i], 2 * before[i]);
    ASSERT_EQ(battle().x2_Atk_list.size(), 3u);
    for (const MainCharacter* fighter : MainCharacter::Living(CharacterSide::Player)) {
        // A mark may already be gone, so the reference is tested before its node is used. Being a
        // child of the fighter makes the mark move with it.
        EXPECT_TRUE(std::ranges::any_of(battle().x2_Atk_list, [fighter](Ref<FxItem> mark) {
            return mark && mark->node().IsChildOf(fighter->node());
        }));
    }
    EXPECT_EQ(user()[ToggleX2Dmg], 1);
    EXPECT_EQ(boost.txtMultiple->text(), "x2");
    EXPECT_TRUE(Shows(boost.tickObj));
    EXPECT_FALSE(Shows(boost.adsObj));
    EXPECT_FALSE(boost.txtResetTimer->text().empty());

    // A second tap asks for nothing more and doubles nothing again.
    const int videos = Videos();
    Flip(boost);
    EXPECT_EQ(Videos(), videos);
    EXPECT_TRUE(boost.toggle->isOn());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Damage()[i], 2 * before[i]);

    // A doubled fighter falls as any other does, rather than vanishing.
    const Ref<MainCharacter> fallen = *MainCharacter::Living(CharacterSide::Player).begin();
    fallen->SetHp(0);
    Frames();
    // The reference turns false once its object is destroyed. It must still hold here, with the
    // fighter in its dying state.
    ASSERT_TRUE(fallen);
    EXPECT_EQ(fallen->GetState(), CharacterState::Die);

    // Copied because the battle empties its own list at the end. The copies then show that the
    // marks themselves were destroyed and not merely forgotten.
    const std::vector<Ref<FxItem>> marks = battle().x2_Atk_list;
    battle().SetState(GameState::Win);
    Frames();
    EXPECT_TRUE(battle().x2_Atk_list.empty());
    EXPECT_TRUE(std::ranges::none_of(marks, [](Ref<FxItem> mark) { return static_cast<bool>(mark); }));
}

TEST_F(DefendBoosts, ABoostThatRunsOutInABattleHoldsUntilItsEnd) {
    // Flags and tasks are set before loading, so the scene finds the boosts running and the
    // fighters are made with doubled damage.
    for (const auto& [flag, schedule] : DefendModeManager::Boosts) {
        user().Set(flag, 1);
        TimeSchedule::Instance()->GetScheduleTask(schedule)->Start();
    }
    Load();
    const std::vector<int> doubled = Damage();
    StartBattle();
    for (const auto& [flag, schedule] : DefendModeManager::Boosts) {
        // Ends the timers early, as if their time had run out in the middle of the battle.
        TimeSchedule::Instance()->GetScheduleTask(schedule)->forceFinish = true;
    }
    Seconds(1);
    for (const auto& [flag, schedule] : DefendModeManager::Boosts) EXPECT_EQ(user()[flag], 1) << EnumUtil::Name(flag);
    // The timer text is gone although the effect remains: the flag, the gold per kill and the
    // damage hold until the result is set.
    EXPECT_EQ(Boost<BtnGoldTimer>().txtResetTimer->text(), "");
    EXPECT_EQ(battle().GoldDropPerKill, DefendModeManager::DoubledGoldDrop);
    EXPECT_EQ(Damage(), doubled);

    battle().SetState(GameState::Lose);
    Frames();
    for (const auto& [flag, schedule] : DefendModeManager::Boosts) EXPECT_EQ(user()[flag], 0) << EnumUtil::Name(flag);
    EXPECT_TRUE(Shows(Boost<BtnGoldTimer>().adsObj));
    EXPECT_FALSE(Shows(Boost<BtnDmgTimer>().tickObj));

    // Run out before the battle, a boost is gone from it: the damage of those made while it was on, and the gold.
    user().Set(ToggleX2Dmg, 1);
    user().Set(ToggleX2Gold, 1);
    for (const ScheduleID schedule : {ScheduleID::X2DmgTimer, ScheduleID::X2GoldTimer}) {
        ScheduleTask& task = *TimeSchedule::Instance()->GetScheduleTask(schedule);
        // The tasks outlive the scene and still carry the mark from the first half; left set, it
        // would end the new run straight away.
        task.forceFinish = false;
        task.Start();
    }
    Load();
    const std::vector<int> boosted = Damage();
    for (const ScheduleID schedule : {ScheduleID::X2DmgTimer, ScheduleID::X2GoldTimer}) {
        // This time the timers end before StartBattle, so nothing holds the boosts and one frame
        // is enough to remove them.
        TimeSchedule::Instance()->GetScheduleTask(schedule)->forceFinish = true;
    }
    Frames();
    EXPECT_EQ(user()[ToggleX2Dmg], 0);
    ASSERT_EQ(Damage().size(), boosted.size());
    // Doubling the present value avoids a division that could drop a remainder and hide a
    // difference of one.
    for (std::size_t i = 0; i < boosted.size(); ++i) EXPECT_EQ(2 * Damage()[i], boosted[i]);
    EXPECT_EQ(battle().GoldDropPerKill, DefendModeManager::UsualGoldDrop);
}

TEST_F(DefendBoosts, TheSpeedOnceBoughtSwitchesWithoutAVideoAndHoldsAfterScreens) {
    Load();
    StartBattle();
    BtnSpeedTimer& boost = Boost<BtnSpeedTimer>();
    const int videos = Videos();
    // The first tap costs a video; the total at the end of the taps must still be just one higher.
    Flip(boost);
    EXPECT_EQ(Videos(), videos + 1);
    EXPECT_EQ(Time::timeScale(), 2) << "after the video has closed";
    EXPECT_EQ(DefendModeScene::TimeScale, 2);
    // At double speed the label offers the way back, x1.
    EXPECT_EQ(boost.txtMultiple->text(), "x1");
    EXPECT_TRUE(Shows(boost.tickObj));

    const struct {
        float speed;
        const char* multiple;
        bool tick;
    } taps[] = {{1, "x2", false}, {2, "x1", true}};
    // The second tap returns to normal speed and the third to double, both without a video since
    // the speed has been paid for.
    for (const auto& [speed, multiple, tick] : taps) {
        Flip(boost);
        EXPECT_EQ(Time::timeScale(), speed);
        EXPECT_EQ(boost.txtMultiple->text(), multiple);
        EXPECT_EQ(Shows(boost.tickObj), tick);
    }
    EXPECT_EQ(Videos(), videos + 1);

    PopupNotice::Show("Note", "Closing a screen gives the scene its speed back");
    Frames(2);
    PopupManager::Instance()->TopPopup()->Close();
    Seconds(1);
    // The speed returns to the chosen 2, not to 1, because it is kept in
    // DefendModeScene::TimeScale while a screen is open.
    EXPECT_EQ(Time::timeScale(), 2);
}

TEST_F(DefendBoosts, AFailedVideoSwitchesOffWithoutAskingAgain) {
    Load();
    StartBattle();
    StandIn::answers().video = StandIn::Answers::Video::Skip;
    // Pointers, since an initializer list cannot hold references. They point at the base type, so
    // both kinds of switch go through the same steps.
    for (BtnBoostTimer* boost : std::initializer_list<BtnBoostTimer*>{&Boost<BtnDmgTimer>(), &Boost<BtnSpeedTimer>()}) {
        const int videos = Videos();
        Flip(*boost);
        // The count rises for a skipped video too. Exactly one more shows that switching the
        // toggle back off did not ask for a second.
        EXPECT_EQ(Videos(), videos + 1);
        EXPECT_FALSE(boost->toggle->isOn());
        EXPECT_TRUE(Shows(boost->adsObj));
        const Popup* notice = PopupManager::Instance()->TopPopup();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->popupID, PopupID::PopupNotice);
        EXPECT_EQ(static_cast<const PopupNotice*>(notice)->txtTitle->text(), "RETRY");
        // The notice has to go before the next switch is tapped, as it lies over the scene.
        PopupManager::Instance()->TopPopup()->Close();
        Seconds(1);
    }
    for (const auto& [flag, schedule] : DefendModeManager::Boosts) EXPECT_EQ(user()[flag], 0) << EnumUtil::Name(flag);
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(DefendBoosts, TheBubblesFighterCannotBeMovedOrMergedAndItsCellIsFreeAfterThreeSeconds) {
    Load({{Danh_Gan_2, {2, 1}}, {Danh_Gan_1, {0, 2}}});
    Slot& cell = *battle().map->SlotAt({3, 1});
    const Ref<BtnUnitAds3D> bubble = BtnUnitAds3D::Spawn(Danh_Gan_2, &cell);
    ASSERT_TRUE(bubble);
    // Without a cell there is nowhere to put the offer, and an empty reference comes back.
    EXPECT_FALSE(BtnUnitAds3D::Spawn(Danh_Gan_2, nullptr));
    // Taken with the bubble already on the board and still equal after it has gone, so the offered
    // fighter is not counted in the formation.
    const Placed formation = Formation();
    const auto unchanged = [&] {
        EXPECT_EQ(Formation(), formation);
        EXPECT_TRUE(cell.content() && cell.content()->isFake);
    };

    // The board stays open in the battle, and so does the offer.
    StartBattle();
    ASSERT_TRUE(bubble);
    unchanged();
    // With its collider off, the cell cannot be found as the target of a drop.
    EXPECT_FALSE(cell.collider->enabled());
    // Both are Danh_Gan_2, a pair that would merge if the offered one were an ordinary fighter.
    // The second drag then tries to pull the offered one off its cell.
    DragCell({2, 1}, {3, 1});
    unchanged();
    DragCell({3, 1}, {4, 1});
    unchanged();
    EXPECT_FALSE(battle().map->SlotAt({4, 1})->content());

    // The drags have used up part of the bubble's time, so it may vanish before the loop is
    // through; the check applies only while it is there. The 0.3 seconds that follow cover the
    // remaining difference.
    for (double t = 0.25; t < BtnUnitAds::TotalTime; t += 1. / 60) {
        Frames();
        if (bubble) unchanged();
    }
    Seconds(0.3);
    EXPECT_FALSE(bubble);
    // The cell must be empty and its collider on again, or no later drop could reach it.
    EXPECT_FALSE(cell.content());
    EXPECT_TRUE(cell.collider->enabled());
    EXPECT_EQ(Formation(), formation);

    // The same drags on a free cell do move the fighter.
    DragCell({2, 1}, {3, 1});
    EXPECT_EQ(Formation(), (Placed{{Danh_Gan_1, {0, 2}}, {Danh_Gan_2, {3, 1}}}));
}

}  // namespace
