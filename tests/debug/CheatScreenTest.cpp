/*
 * Opens the cheat popup over a merge or a defend scene, invokes its buttons and checks what
 * reaches the labels, the saved formation, the living fighters and the state of the battle. One
 * fixture template adds the same helpers to both scenes. A test prepares its scene first and then
 * calls Open, whose reference the later presses use. Some cheats are also called straight on
 * DebugOptions, to show that they obey the same limits as the buttons.
 */
#include "data/CharacterDataManager.h"
#include "data/SkillTable.h"
#include "debug/DebugOptions.h"
#include "debug/PopupCheat.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "support/DefendTest.h"

using enum ItemID;

namespace {

// The search resumes behind the whole match, so overlapping matches count once: "aa" occurs one
// time in "aaa". The part must not be empty, or the search would stay at the same place and not
// end.
std::ptrdiff_t Occurrences(std::string_view text, std::string_view part) {
    std::ptrdiff_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

/// The cheat screen over the scene that `Scene` builds.
template <class Scene>
class Cheating : public Scene {
protected:
    // The flag is static and outlives the scene, so it is put back here for whichever test runs
    // next, even when an assertion has cut this one short.
    ~Cheating() override { GameManager::hideUI = false; }

    /// Opens the screen over the scene as it is.
    PopupCheat& Open() {
        PopupManager& popups = *PopupManager::Instance();
        popups.OpenPopup(PopupID::PopupCheat);
        this->Seconds(0.5);
        // A cast to a reference throws if the popup is of another type, so a wrong popup stops the
        // test here.
        return dynamic_cast<PopupCheat&>(*popups.GetPopup(PopupID::PopupCheat));
    }
    // Invokes the handler directly, without a pointer. All the presses fall into the same frame,
    // and a single frame runs after the last of them.
    void Press(const Ref<Button>& button, int times = 1) {
        for (int i = 0; i < times; ++i) button->onClick.Invoke();
        this->Frames(1);
    }

    static auto Count(CharacterSide side) { return std::ranges::distance(MainCharacter::Living(side)); }
};

using CheatScreen = Cheating<MergeTest>;
using DefendCheatScreen = Cheating<DefendTest>;

TEST_F(CheatScreen, ChoicesStayWithinTheirListsAndTheSkillsWrapToTheFirst) {
    PopupCheat& cheat = Open();
    const auto melees = static_cast<int>(CharacterDataManager::Instance().meelesMergerOrder.size());
    const auto skills = static_cast<int>(dictSkillsInfo.size());
    EXPECT_EQ(cheat.txtThemeIndex->text(), "1");
    EXPECT_EQ(cheat.txtMeleeID->text(), "Danh_Gan_1");
    EXPECT_EQ(cheat.txtRangerID->text(), "Danh_Xa_1");
    EXPECT_EQ(cheat.txtUnlockSkill->text(), "Skill_None");

    Press(cheat.btnPreIdMelee);
    EXPECT_EQ(cheat.meleeIdx, 0);
    // From index 0, melees - 1 presses reach the last entry; the other three must leave the index
    // there.
    Press(cheat.btnNextIdMelee, melees + 2);
    EXPECT_EQ(cheat.meleeIdx, melees - 1);
    EXPECT_EQ(cheat.txtMeleeID->text(), EnumUtil::Name(CharacterDataManager::Instance().meelesMergerOrder.back().id));
    // The theme starts at 1, so three steps up would give 4 and four steps down from 2 would give
    // -2. The labels 2 and 0 show the stops at both ends.
    Press(cheat.btnTangTheme, 3);
    EXPECT_EQ(cheat.txtThemeIndex->text(), "2");
    Press(cheat.btnGiamTheme, 4);
    EXPECT_EQ(cheat.txtThemeIndex->text(), "0");

    Press(cheat.btnSkillLeft);
    EXPECT_EQ(cheat.SkillIndex(), 0) << "left of the first row";
    // Starting at 0, skills - 1 presses land exactly on the last row, so the single press further
    // down is the one that wraps. Going left from the first row does not wrap.
    Press(cheat.btnSkillRight, skills - 1);
    EXPECT_EQ(cheat.txtUnlockSkill->text(), EnumUtil::Name(dictSkillsInfo.back().id));
    Press(cheat.unlockSkill);
    EXPECT_TRUE(User::Instance().GetSkill(dictSkillsInfo.back().id)->Unlocked());
    Press(cheat.btnSkillRight);
    EXPECT_EQ(cheat.SkillIndex(), 0) << "right of the last row";
    EXPECT_EQ(cheat.txtUnlockSkill->text(), "Skill_None");
}

TEST_F(CheatScreen, TheCameraStepsToTheNearestTenth) {
    // 0.25 and 0.75 are exact in binary and so real ties: 2.5 tenths become 2 and 7.5 become 8,
    // which means that a tie goes to the even digit.
    for (const auto& [size, rounded] : {std::pair{10.04f, 10.f}, {10.06f, 10.1f}, {0.25f, 0.2f}, {0.75f, 0.8f}}) {
        EXPECT_FLOAT_EQ(PopupCheat::RoundToTenth(size), rounded) << size;
    }
    battle().mainCamera->orthographicSize = 9.94f;
    PopupCheat& cheat = Open();
    EXPECT_EQ(cheat.txtSizeCam->text(), "9.94");
    // A step moves by 0.1 and then rounds: 9.94 becomes 10.04 and is shown as 10. Two steps down
    // give 9.9 and 9.8. Opening the screen leaves the unrounded size alone.
    Press(cheat.btnTangSizeCam);
    EXPECT_EQ(cheat.txtSizeCam->text(), "10");
    Press(cheat.btnGiamSizeCam, 2);
    EXPECT_EQ(cheat.txtSizeCam->text(), "9.8");
    EXPECT_FLOAT_EQ(battle().mainCamera->orthographicSize, 9.8f);
}

TEST_F(CheatScreen, SpawningTakesAFreeCellAndDoesNothingWithoutOne) {
    // The player's board holds 15 fighters: a crowd of 14 leaves one free cell, and 15 leaves
    // none. The total is therefore 15 either way, and only the count of the newly chosen ranger
    // tells the two cases apart.
    for (const int crowd : {14, 15}) {
        SCOPED_TRACE(crowd);
        Load(4, Crowd(Danh_Gan_1, crowd));
        PopupCheat& cheat = Open();
        Press(cheat.btnNextIdRanger);
        Press(cheat.btnSpawnRanger);
        EXPECT_EQ(Count(CharacterSide::Player), 15);
        EXPECT_EQ(std::ranges::count(user().doiHinh().quanIDs, Danh_Xa_2), crowd == 14 ? 1 : 0);
        EXPECT_EQ(user().doiHinh().quanIDs.size(), 15u);
    }
}

// However many ways the battle is told to end, it ends once.
TEST_F(CheatScreen, ClearingTheEnemiesWinsARunningBattleAndEveryEndComesOnce) {
    using Action = void (*)(PopupCheat&);
    const Action win = [](PopupCheat&) { DebugOptions::Current().WinGame(); };
    const Action lose = [](PopupCheat&) { DebugOptions::Current().LoseGame(); };
    // Invoked without Press, which would run a frame. The second order thus arrives in the same
    // frame as the first, before the scene has had a chance to react.
    const Action clear = [](PopupCheat& cheat) { cheat.btnClearEnemy->onClick.Invoke(); };
    const struct {
        const char* name;
        Action first, then;
    } cases[] = {
        {"WinGame twice", win, win},
        {"WinGame, then clearing the enemies", win, clear},
        {"clearing the enemies, then LoseGame", clear, lose},
    };
    for (const auto& [name, first, then] : cases) {
        SCOPED_TRACE(name);
        Load(3, Crowd(Danh_Gan_6, 3));
        scene().OnStart();
        Frames(2);
        ASSERT_EQ(battle().state(), GameState::Playing);
        PopupCheat& cheat = Open();
        first(cheat);
        EXPECT_TRUE(battle().HasEnded());
        then(cheat);
        // Leaves time for whatever follows the end of a battle. The level goes from 3 to 4; a win
        // counted twice would give 5, and a loss on its own would leave 3.
        Seconds(8);
        EXPECT_EQ(user()[PlayingLevel], 4) << "one win";
    }
}

TEST_F(CheatScreen, ClearingOwnFightersEmptiesTheFormationAndClearingNobodyEndsNothing) {
    Load(3, {{Danh_Gan_1, {0, 0}}, {Danh_Gan_1, {1, 0}}});
    PopupCheat& cheat = Open();
    // The second press finds no fighter left and must be harmless.
    Press(cheat.btnClearQuanMinh, 2);
    EXPECT_EQ(Count(CharacterSide::Player), 0);
    EXPECT_TRUE(user().doiHinh().quanIDs.empty());
    EXPECT_GT(Count(CharacterSide::Enemy), 0);

    std::vector<MainCharacter*> enemies;
    // The living are copied first, so the loop does not walk that range while its members are
    // being destroyed.
    std::ranges::copy(MainCharacter::Living(CharacterSide::Enemy), std::back_inserter(enemies));
    for (MainCharacter* enemy : enemies) enemy->DestroyObj();
    // The enemies went without the button's help, so this press clears nobody and must not count
    // as a victory.
    Press(cheat.btnClearEnemy);
    EXPECT_FALSE(battle().HasEnded());
}

TEST_F(DefendCheatScreen, OffTheMergeBoardSpawningLogsAndChangesNothingAndClearingKeepsTheFormation) {
    const auto trySpawning = [this] {
        const Placed before = Formation();
        const auto fighters = Count(CharacterSide::Player);
        PopupCheat& cheat = Open();
        Press(cheat.btnSpawnMelee);
        Press(cheat.btnSpawnRanger);
        DebugOptions::Current().SpawnAlphabet();
        EXPECT_EQ(Formation(), before);
        EXPECT_EQ(Count(CharacterSide::Player), fighters);
        // Two buttons and SpawnAlphabet make three refusals, with one log line apiece. The log is
        // emptied afterwards so that the next call counts from zero again.
        EXPECT_EQ(Occurrences(log.infos, "needs the board of a normal level"), 3) << log.infos;
        log.infos.clear();
    };

    // Set before Load, which builds the bonus level from it; the assertion confirms that the scene
    // took it up.
    GameManager::isPlayLevelBonus = true;
    Load(3);
    ASSERT_TRUE(GameManager::Instance()->isLevelBonus);
    trySpawning();
    const Placed saved = Formation();
    Press(Open().btnClearQuanMinh);
    EXPECT_EQ(Count(CharacterSide::Player), 0);
    EXPECT_EQ(Formation(), saved) << "the toys of a bonus level are no part of the formation";

    const LevelData level = Level({{2, 11}});
    LoadDefend(level);
    trySpawning();
}

TEST_F(DefendCheatScreen, TheDefendSceneSwapsItsButtonsForTheCheatButtonWhileTheInterfaceIsHidden) {
    const LevelData level = Level({{2, 11}});
    LoadDefend(level);
    for (const bool hide : {true, false}) {
        // The scene picks the flag up in its update, hence the frame before the check. Going from
        // true back to false shows that the swap works in both directions.
        GameManager::hideUI = hide;
        Frames(1);
        EXPECT_EQ(scene().btnCheat->node().activeSelf(), hide);
        EXPECT_EQ(scene().btnGroup->node().activeSelf(), !hide);
    }
}

}  // namespace
