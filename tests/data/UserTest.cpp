/*
 * Checks the player's profile: its defaults, counters, reports, formation, heroes and skills, and
 * the repairs made when a faulty profile is loaded. The fixture launches the game first, so
 * changes made through the user are saved, and a relaunch shows what really reached the file.
 * Tests of repairs write a whole profile to disk and relaunch with it. Events are noted in a
 * shared list of strings, so that their order and number can be compared as well.
 */
#include <climits>

#include "core/GameEvent.h"
#include "data/DataPersistent.h"
#include "support/DataTest.h"

using testing::ElementsAre;
using enum ItemID;

namespace {

struct UserTest : DataTest {
    UserTest() { Launch(); }

    // Writes the record directly instead of using the user's setters, so values that those might
    // refuse still reach the loading code.
    void RelaunchWith(const UserData& profile) {
        DataPersistent::SaveData(User::UserDataPath, profile);
        Relaunch();
    }

    std::vector<std::string> heard;
};

TEST_F(UserTest, ANewPlayerStartsWithGoldTwoFightersAndTheDefaults) {
    EXPECT_EQ(user()[Gold], 512);
    EXPECT_EQ(user().doiHinh(), (DoiHinh{{Danh_Xa_1, Danh_Gan_1}, {{4, 0}, {2, 0}}}));
    EXPECT_EQ(std::ranges::count(user().userData.heroes, true, &UserHero::unlocked), 2);
    EXPECT_TRUE(user().EnableMusic() && user().EnableSound() && user().EnableVibrate());

    // The listener reads the setting itself, so "off" also proves that the new value is in place
    // before the event is raised.
    User::OnVibrateChanged.AddListener(&NewNode(), [&] { heard.push_back(user().EnableVibrate() ? "on" : "off"); });
    user().SetEnableVibrate(false);
    EXPECT_THAT(heard, ElementsAre("off"));
    Relaunch();
    EXPECT_FALSE(user().EnableVibrate()) << "a default is applied only once";
}

TEST_F(UserTest, CountersAndPricesSaturate) {
    user().Add(Gold, INT_MAX);
    EXPECT_EQ(user()[Gold], INT_MAX);
    // The sum would overflow even 64 bits, so capping it after the addition would be too late.
    user().Add(Gold, INT64_MAX, AdLocation::Spin);
    EXPECT_EQ(user()[Gold], INT_MAX);
    user().Add(Gold, INT64_MIN, AdLocation::Spin);
    EXPECT_EQ(user()[Gold], INT_MIN);
    // Widened first, because adding to INT_MAX as an int would overflow in the test itself.
    user().SetGoldBuyMeele(std::int64_t{INT_MAX} + UserData::GoldInc);
    EXPECT_EQ(user().GoldBuyMeele(), INT_MAX);
}

TEST_F(UserTest, ReportsGoldAtAPlacementAndTheTwoProperties) {
    User::OnCounterReport.AddListener(&NewNode(), [&](const CounterReport& report) {
        heard.push_back(fmt::format("{} {} {} {}", int(report.flow), report.property, report.value, report.location));
    });
    // Gold set without a placement is not reported, so this call leaves no entry below.
    user().Set(Gold, 100);
    // The amount does not change, but with a placement it is still reported, as 0 spent.
    user().Set(Gold, 100, AdLocation::Spin);
    user().Add(Gold, 50, AdLocation::ShopGold);
    // Spending is reported as a positive amount, 30; the flow tells it from earning.
    user().Add(Gold, -30, AdLocation::BuyMeele);
    // This counter is not reported even with a placement, whereas the two properties after it are
    // reported without one.
    user().Set(pvpCup, 5, AdLocation::Spin);
    user().Set(PlayingLevel, 3);
    user().Add(days_playing, 1);
    EXPECT_THAT(heard, ElementsAre("2 total_spent 0 Spin", "1 total_earn 50 ShopGold", "2 total_spent 30 BuyMeele",
                                   "0 level_reach 3 None", "0 days_playing 1 None"));
}

TEST_F(UserTest, RemovesOnlyTheFirstMatchAndNothingThatIsAbsent) {
    // Neither call names a fighter together with its own slot, yet after both Danh_Xa_1 and slot
    // (4, 0) are gone, while Danh_Gan_1 keeps (2, 0).
    user().RemoveContentDoiHinh(Danh_Xa_1, {1, 1});
    user().RemoveContentDoiHinh(Danh_Xa_9, {4, 0});
    for (const ItemID id : {Danh_Gan_2, Danh_Xa_2, Danh_Gan_2}) user().AddThuaIDStarterPack(id);
    // The list holds Danh_Gan_2 twice and loses only the first, which leaves Danh_Xa_2 in front.
    // Danh_Gan_9 is not in it, so nothing happens.
    for (const ItemID id : {Danh_Gan_2, Danh_Gan_9}) user().RemoveThuaIDStarterPack(id);
    for (const int x : {0, 1}) user().AddHeroDead(Danh_Gan_3, {x, 2});
    // Here the slot has to match as well: (1, 2) is removed, (3, 2) is not found, and (0, 2)
    // stays.
    for (const int x : {1, 3}) user().RemoveHeroDead(Danh_Gan_3, {x, 2});
    Relaunch();
    EXPECT_EQ(user().doiHinh(), (DoiHinh{{Danh_Gan_1}, {{2, 0}}}));
    EXPECT_THAT(user().GetListSlotBuyStarterPack(), ElementsAre(Danh_Xa_2, Danh_Gan_2));
    EXPECT_THAT(user().GetListDeadHeroID(), ElementsAre(DeadHero(Danh_Gan_3, {0, 2})));
}

TEST_F(UserTest, AFaultyFormationLosesNoRealFighter) {
    UserData profile = user().userData;
    // Eight ids but seven slots. None and -7 are dropped and block no slot, so Danh_Gan_1 gets (0,
    // 0). Danh_Gan_2 finds it taken, Danh_Gan_3 and Danh_Gan_4 are off the board, and Danh_Gan_5
    // has no slot.
    profile.doiHinh = {{None, Danh_Gan_1, ItemID(-7), Danh_Gan_2, Danh_Gan_3, Danh_Gan_4, Danh_Xa_1, Danh_Gan_5},
                       {{0, 0}, {0, 0}, {1, 1}, {0, 0}, {2, 3}, {-1, 0}, {4, 2}}};
    profile.listSlotBuyStarterPack = {Gold, Danh_Xa_2};
    profile.deadHeroID = {{Danh_Gan_End, {1, 1}}, {Danh_Xa_3, {0, 0}}, {Danh_Xa_4, {5, 0}}};
    RelaunchWith(profile);
    EXPECT_EQ(user().doiHinh(), (DoiHinh{{Danh_Gan_1, Danh_Xa_1}, {{0, 0}, {4, 2}}}));
    // Real fighters without a valid place are added behind those already in the list, first from
    // the formation and then from the dead. Gold is no fighter and is dropped.
    EXPECT_THAT(user().GetListSlotBuyStarterPack(),
                ElementsAre(Danh_Xa_2, Danh_Gan_2, Danh_Gan_3, Danh_Gan_4, Danh_Gan_5, Danh_Xa_4));
    EXPECT_THAT(user().GetListDeadHeroID(), ElementsAre(DeadHero(Danh_Xa_3, {0, 0})));
}

TEST_F(UserTest, RecordsAreMatchedToTheTablesAndBroughtIntoRange) {
    UserData profile = user().userData;
    // A hero listed twice and an id that is no hero. Only the first Danh_Xa_2 survives, and the
    // missing heroes are added after it.
    profile.heroes = {UserHero(Danh_Xa_2), UserHero(Gold), UserHero(Danh_Xa_2)};
    profile.heroes[0].level = INT_MAX;
    profile.skills = {UserSkill(GUN), UserSkill()};
    // Zero is out of range for both fields; the comparison below expects them to be back at the
    // values of a new GUN record.
    profile.skills[0].currentLevel = profile.skills[0].goldUpgrade = 0;
    profile.usingHero = profile._usingSkill = Gold;
    profile.items[PlayingLevel] = -4;
    RelaunchWith(profile);

    // An ASSERT, because the next lines index into the list.
    ASSERT_EQ(user().userData.heroes.size(), 20u);
    EXPECT_EQ(user().userData.heroes[0].level, 10);
    EXPECT_EQ(user().userData.heroes[1], UserHero(Danh_Gan_1));
    EXPECT_THAT(user().userData.skills,
                ElementsAre(UserSkill(GUN), UserSkill(Skill_None), UserSkill(CAB), UserSkill(ICE), UserSkill(BALL)));
    // Choices that name no hero or skill fall back to the defaults.
    EXPECT_EQ(user().UsingHero(), Danh_Gan_1);
    EXPECT_EQ(user().UsingSkill(), Skill_None);
    EXPECT_EQ(user()[PlayingLevel], 0);
}

TEST_F(UserTest, UnlockingIsSavedEvenForTheOneInUse) {
    // Unlocking also puts a hero in use. When it is in use already, that part changes nothing, so
    // the save must not depend on it.
    user().SetUsingHero(Danh_Gan_4);
    user().SetUsingSkill(ICE);
    user().UnlockHero(Danh_Gan_4);
    Relaunch();
    EXPECT_TRUE(user().GetHero(Danh_Gan_4)->Unlocked());
    user().UnlockSkill(ICE);
    Relaunch();
    EXPECT_TRUE(user().GetSkill(ICE)->Unlocked());

    Node& owner = NewNode();
    GameEvent::OnCollectionNotice.AddListener(&owner, [&] { heard.push_back("notice"); });
    GameEvent::OnUnlockHero.AddListener(&owner, [&] { heard.push_back("unlock"); });
    GameEvent::OnChangeUsingHero.AddListener(&owner, [&] { heard.push_back("use"); });
    for (const ItemID id : {Danh_Xa_5, Danh_Xa_5, Boss_meo_1}) user().UnlockHero(id);
    // The first unlock also changes the hero in use; the repeat brings only the other two events,
    // and Boss_meo_1 none.
    EXPECT_THAT(heard, ElementsAre("use", "unlock", "notice", "unlock", "notice"));
    // Unlocking Skill_None does not take the current skill out of use.
    user().UnlockSkill(Skill_None);
    EXPECT_EQ(user().UsingSkill(), ICE);
}

TEST_F(UserTest, AHeroLevelsUpEvolvesAndLevelsUpAgain) {
    EXPECT_EQ(user().GetHero(Danh_Gan_2)->UpgradeType(), UpgradeType::Unlock);
    // A reference into the profile, so it shows each upgrade made through the user below.
    const UserHero& hero = *user().GetHero(Danh_Gan_1);
    user().Set(Gold, 0);
    EXPECT_FALSE(hero.CanUpLevel());
    // Gold is the only thing that differs from the refused case above, so it alone decides.
    user().Set(Gold, INT_MAX);
    EXPECT_TRUE(hero.CanUpLevel());

    while (hero.UpgradeType() == UpgradeType::Level) user().UpLevelHero(hero.id);
    // Levels stop at 5 until the hero evolves; the three stars below raise the limit to 10.
    EXPECT_EQ(std::pair(hero.Level(), hero.UpgradeType()), std::pair(5, UpgradeType::Evolve));
    for (int i = 0; i < 3; ++i) user().UpStarHero(hero.id);
    EXPECT_EQ(std::tuple(hero.CurMaxLevel(), hero.UpStarCount(), hero.SkinIdx()), std::tuple(10, 3, 2));
    while (hero.UpgradeType() == UpgradeType::Level) user().UpLevelHero(hero.id);
    // At the highest limit no kind of upgrade is left, which also ends the loop.
    EXPECT_EQ(std::pair(hero.Level(), hero.UpgradeType()), std::pair(10, UpgradeType::None));
}

TEST_F(UserTest, SkillsGrowWithTheirLevel) {
    UserSkill& cab = *user().GetSkill(CAB);
    UserSkill& ice = *user().GetSkill(ICE);
    // Both skills get the same level, so the different damage comes from the skills themselves.
    cab.SetCurrentLevel(3);
    ice.SetCurrentLevel(3);
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_THAT((std::array{cab.GetSkillDmg(), cab.GetSkillPower(), cab.GetUpgradePower(), cab.GetGoldInc()}),
                ElementsAre(27, 110, 5, 200));
    EXPECT_EQ(ice.GetSkillDmg(), 10);
    cab.SetCurrentLevel(150);
    // An upgrade from beyond the limit ends at 100 and not at 151.
    user().UpgradeSkill(CAB);
    EXPECT_EQ(cab.CurrentLevel(), 100);
}

}  // namespace
