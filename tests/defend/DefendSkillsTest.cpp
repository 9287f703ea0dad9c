/*
 * Checks where the car, the gunner and the blast of the skills strike, and when the skill buttons
 * show, unlock and cast. The car and gunner tests call the scene's skills directly on enemies that
 * stand still before the battle, while the later tests go through the buttons of the loaded scene.
 * What a button shows depends on the user's record, so level and unlocking are written before the
 * scene is loaded, and the button is looked up again after each load. Results are read from the
 * live objects that ILiveContent counts, from hit points and from popups.
 */
#include <cmath>
#include <limits>

#include "battle/skills/SkillCAB.h"
#include "battle/skills/SkillGUN.h"
#include "battle/skills/Skill_ICE.h"
#include "core/popup/PopupNotice.h"
#include "core/util/EnumUtil.h"
#include "defend/ButtonSkill.h"
#include "defend/DefendSkills.h"
#include "defend/TextItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/cards/PopupUnlockSkill.h"
#include "services/local/StandIn.h"
#include "support/DefendTest.h"

using enum ItemID;

namespace {

/// An enemy of the level's first band, on the cell that the level gives it, and the world height that the test then
/// moves it to.
struct Standing {
    int2 cell;
    float height;
};
/// Where the level puts it: the first band enters beyond the height of 10.
constexpr float Unmoved = std::numeric_limits<float>::quiet_NaN();

class DefendSkillsTest : public DefendTest {
protected:
    /// Puts the enemies on the board in their order, at their heights, far from the player's one fighter. Until the
    /// battle starts they stay there.
    std::vector<Ref<MainCharacter>> Enemies(std::initializer_list<Standing> enemies) {
        // Emptied first, because a test may call this once per case and the line-up would
        // otherwise still hold the enemies of the case before.
        level_ = {};
        for (const Standing& enemy : enemies) level_.doiHinh.Add(Enemy_Gan_1, enemy.cell);
        LoadDefend(level_, {{Danh_Gan_1, {0, 0}}});
        std::vector<Ref<MainCharacter>> fighters;
        for (MainCharacter* fighter : MainCharacter::Living(CharacterSide::Enemy)) fighters.push_back(fighter);
        // Pairs the fighters with the entries by position, which holds as long as Living gives
        // them in the order in which they were added. If fewer came to life than were asked for,
        // at() throws.
        for (std::size_t i = 0; const Standing& enemy : enemies) {
            Node& body = fighters.at(i++)->node();
            // NaN is unequal even to itself, so Unmoved can be told by isnan but not by a
            // comparison.
            if (!std::isnan(enemy.height)) body.SetPosition({body.position().x, enemy.height, 0});
        }
        return fighters;
    }

    // The node's name is built from the enumerator, so ICE is looked for as ButtonSkillICE;
    // renaming either one breaks the lookup. The reference belongs to the scene that is loaded
    // now.
    static ButtonSkill& ButtonOf(ItemID skill) {
        return *scene().skillGroup->Find(fmt::format("ButtonSkill{}", EnumUtil::Name(skill)))->Get<ButtonSkill>();
    }
    // Writes straight into the user's record, past the button and its video.
    static void Unlock(ItemID skill) {
        user().GetSkill(skill)->unlocked = true;
        user().GetSkill(skill)->currentLevel = 3;
    }
    static PopupManager& popups() { return *PopupManager::Instance(); }

    LevelData level_;
};

TEST_F(DefendSkillsTest, TheCarTakesTheNearestRowOfSeveralWithinTheBoardElseAnyoneThereElseItsOwnRoad) {
    // The list of enemies does not own its elements. They live as long as the array below because
    // it is braced in place; a vector of Case built from the same braces would be left with
    // dangling lists.
    struct Case {
        const char* what;
        std::initializer_list<Standing> enemies;
        std::vector<float> heights;  ///< Where the car may drive.
    };
    // Two fighters of one row put the car midway between them: heights 6 and 7 in row 10 give 6.5.
    // A fighter alone in its row puts it half a unit lower than itself, so 5, 6 and 7 allow 4.5,
    // 5.5 and 6.5. A height of -0.5 is off the board just as one beyond 10 is, which leaves the
    // fallback.
    const Case cases[]{
        // Row 8 is out of reach. Of the rows of several within, 10 is the nearest; its second fighter is found first.
        {"partners", {{{0, 8}, 11}, {{1, 8}, 12}, {{2, 10}, 6}, {{3, 10}, 7}, {{4, 9}, 4}, {{4, 11}, 8}}, {6.5f}},
        {"each alone", {{{0, 8}, 5}, {{1, 9}, 6}, {{2, 10}, 7}}, {4.5f, 5.5f, 6.5f}},
        {"none inside", {{{0, 8}, Unmoved}, {{1, 8}, Unmoved}, {{2, 9}, -0.5f}}, {DefendSkills::CabFallbackHeight}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Enemies(test.enemies);
        scene().skills->PlaySkillCAB();
        ASSERT_EQ(ILiveContent::Count<SkillCAB>(), 1);
        const float height = (*ILiveContent::Each<SkillCAB>().begin())->node().position().y;
        // Where several fighters are equally good the choice is open, so the car's height has to
        // match just one of those listed.
        EXPECT_THAT(test.heights, testing::Contains(testing::FloatNear(height, 1e-4f)));
    }
}

TEST_F(DefendSkillsTest, TheGunnerComesUpUnderTheNearestEnemyThatHasOthersBehind) {
    struct Case {
        const char* what;
        std::initializer_list<Standing> enemies;
        // Indexes into the case's enemies; the gunner may come up under any of these.
        std::vector<std::size_t> targets;
    };
    // In the first case row 8 is the nearest and has rows 9 and 10 behind it, so only index 1 will
    // do. In the second nobody stands behind anybody, and each of the three is accepted.
    const Case cases[]{
        {"rows behind", {{{0, 10}, Unmoved}, {{2, 8}, Unmoved}, {{4, 9}, Unmoved}}, {1}},
        {"one row", {{{0, 9}, Unmoved}, {{2, 9}, Unmoved}, {{4, 9}, Unmoved}}, {0, 1, 2}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const auto enemies = Enemies(test.enemies);
        scene().skills->PlaySkillGUN();
        ASSERT_EQ(ILiveContent::Count<SkillGUN>(), 1);
        const Vec3 start = (*ILiveContent::Each<SkillGUN>().begin())->node().position();
        EXPECT_FLOAT_EQ(start.y, DefendSkills::GunnerHeight);
        std::vector<float> xs;
        for (const std::size_t i : test.targets) xs.push_back(enemies[i]->node().position().x);
        EXPECT_THAT(xs, testing::Contains(testing::FloatEq(start.x)));
    }
}

TEST_F(DefendSkillsTest, TheBlastTakesOnlyThoseInItsBandAsItBegins) {
    Unlock(ICE);
    user().Set(PlayingLevel, 20);
    // The first stands inside the blast's band, the second beyond it at 9.6 and the third short of
    // it at 4.
    const auto enemies = Enemies({{{0, 8}, 6.8f}, {{2, 9}, 9.6f}, {{4, 10}, 4}});
    std::vector<int> hp;
    for (const Ref<MainCharacter> enemy : enemies) hp.push_back(enemy->data->hp);
    StartBattle();
    TapOn(*ButtonOf(ICE).btnPlaySkill);
    Frames();
    // The one beyond the band comes into it while the blast is under way.
    Node& late = enemies[1]->node();
    // At 7 it is as good as level with the first enemy at 6.8, so it would be hurt if the blast
    // looked for its targets again after its beginning.
    late.SetPosition({late.position().x, 7, 0});
    Seconds(1);

    const int damage = user().GetSkill(ICE)->GetSkillDmg();
    // With a damage of 0 the next check would pass without the blast having hit.
    ASSERT_GT(damage, 0);
    EXPECT_EQ(enemies[0]->data->hp, hp[0] - damage);
    EXPECT_EQ(enemies[1]->data->hp, hp[1]);
    EXPECT_EQ(enemies[2]->data->hp, hp[2]);
    std::vector<const MainCharacter*> frozen;
    // The ice hangs below the fighter it froze, so climbing to the parent tells who was caught.
    for (const Skill_ICE* ice : ILiveContent::Each<Skill_ICE>()) {
        frozen.push_back(ice->node().GetInParents<MainCharacter>());
    }
    EXPECT_THAT(frozen, testing::ElementsAre(enemies[0].Get()));
}

TEST_F(DefendSkillsTest, TheButtonsShowFromTheFourthLevelAndHideWhatIsLocked) {
    Unlock(GUN);
    for (const int level : {3, 4}) {
        user().Set(PlayingLevel, level);
        LoadDefend(Level({{2, 9}}));
        for (const ItemID skill : {CAB, ICE, BALL, GUN}) {
            const ButtonSkill& button = ButtonOf(skill);
            EXPECT_EQ(button.node().activeSelf(), level == 4) << EnumUtil::Name(skill) << " at " << level;
            // activeSelf is the lock's own flag, so it can be checked at level 3 too, where the
            // whole button is hidden.
            EXPECT_EQ(button.btnLockSkill->node().activeSelf(), skill != GUN);
        }
    }
}

TEST_F(DefendSkillsTest, ALockBelowItsLevelOnlySaysSoAndFromThereAVideoOpensIt) {
    user().Set(PlayingLevel, ButtonSkill::LowestShownLevel);
    LoadDefend(Level({{2, 9}}));
    const int from = ButtonOf(ICE).levelRequid;
    // Makes sure that the level just below the skill's own still shows the button, as the next
    // part taps it there.
    ASSERT_GT(from, ButtonSkill::LowestShownLevel);
    user().Set(PlayingLevel, from - 1);
    LoadDefend(Level({{2, 9}}));
    ButtonSkill* ice = &ButtonOf(ICE);
    EXPECT_EQ(ice->btnLockSkill->image->material, engine::Material::Grey);
    EXPECT_EQ(ice->ingIconSkillLock->material, engine::Material::Grey);
    EXPECT_FALSE(ice->imgAds->node().activeSelf());
    TapOn(*ice->btnLockSkill);
    ASSERT_EQ(ILiveContent::Count<TextItem>(), 1);
    const TextItem& text = **ILiveContent::Each<TextItem>().begin();
    EXPECT_EQ(text.txt->text(), ButtonSkill::LockedMessage);
    Seconds(0.4);
    EXPECT_THAT(text.node().position(), IsNear(scene().endMoveITemPos->position()));
    // After 0.9 seconds in all the item is gone, so `text` must not be read past this wait.
    Seconds(0.5);
    EXPECT_EQ(ILiveContent::Count<TextItem>(), 0);
    EXPECT_FALSE(popups().TopPopup());
    EXPECT_FALSE(user().GetSkill(ICE)->Unlocked());

    user().Set(PlayingLevel, from);
    LoadDefend(Level({{2, 9}}));
    ice = &ButtonOf(ICE);
    EXPECT_EQ(ice->btnLockSkill->image->material, engine::Material::Normal);
    EXPECT_TRUE(ice->imgAds->node().activeSelf());
    StandIn::answers().video = StandIn::Answers::Video::Unavailable;
    TapOn(*ice->btnLockSkill);
    Seconds(0.5);
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupNotice));
    const auto& notice = dynamic_cast<PopupNotice&>(*popups().GetPopup(PopupID::PopupNotice));
    EXPECT_EQ(notice.txtTitle->text(), "RETRY");
    EXPECT_EQ(notice.txtContent->text(), "Video Ads not available");
    EXPECT_FALSE(user().GetSkill(ICE)->Unlocked());
    // The notice has to be out of the way before the same lock is tapped again.
    popups().CloseCurrentPopup();
    Seconds(0.5);

    StandIn::answers().video = StandIn::Answers::Video::Complete;
    TapOn(*ice->btnLockSkill);
    Seconds(0.5);
    EXPECT_TRUE(user().GetSkill(ICE)->Unlocked());
    EXPECT_FALSE(ice->btnLockSkill->node().activeSelf());
    ASSERT_TRUE(popups().IsPopupActive(PopupID::PopupUnlockSkill));
    EXPECT_EQ(dynamic_cast<PopupUnlockSkill&>(*popups().GetPopup(PopupID::PopupUnlockSkill)).id, ICE);
}

TEST_F(DefendSkillsTest, ASkillIsCastOnlyInBattleAndOnceACooldown) {
    Unlock(CAB);
    user().Set(PlayingLevel, 10);
    LoadDefend(Level({{0, 11}, {4, 11}}));
    ButtonSkill& cab = ButtonOf(CAB);
    TapOn(*cab.btnPlaySkill);
    EXPECT_EQ(ILiveContent::Count<SkillCAB>(), 0) << "before the battle";
    EXPECT_TRUE(cab.isReady);

    StartBattle();
    TapOn(*cab.btnPlaySkill);
    EXPECT_EQ(ILiveContent::Count<SkillCAB>(), 1);
    EXPECT_FALSE(cab.isReady);
    EXPECT_GT(cab.imgSkill->fillAmount, 0.9f);
    TapOn(*cab.btnPlaySkill);
    EXPECT_EQ(ILiveContent::Count<SkillCAB>(), 1) << "during the cooldown";

    // The cooldown runs in game time, which the speed boost doubles.
    Seconds(cab.cooldown / 4);
    EXPECT_NEAR(cab.imgSkill->fillAmount, 0.75f, 0.02f);
    DefendModeScene::TimeScale = 2;
    Time::SetTimeScale(2);
    Seconds(cab.cooldown / 8);
    EXPECT_NEAR(cab.imgSkill->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(cab.isReady);
    Seconds(cab.cooldown / 4 + 0.1f);
    EXPECT_TRUE(cab.isReady);
    // The first car has left by now, so the count of 1 after the next tap can only be a new one.
    EXPECT_EQ(ILiveContent::Count<SkillCAB>(), 0);
    TapOn(*cab.btnPlaySkill);
    EXPECT_EQ(ILiveContent::Count<SkillCAB>(), 1);
}

}  // namespace
