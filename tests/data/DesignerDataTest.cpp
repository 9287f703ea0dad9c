/*
 * Checks the shipped tables, sprites, sounds and scene values against what the game rules rely on,
 * so an edit to the data that breaks a rule fails here. The fixture holds references to the
 * character catalogue and the level tables, and the helpers above the tests sort IDs into groups
 * and build matchers for board rows. Most tests walk through a whole table, using traces or
 * messages to name the record at fault. Many also collect IDs in a set along the way, to prove
 * afterwards that something appears everywhere it should or only once.
 */
#include <set>

#include "content/AudioAssistant.h"
#include "core/util/CollectionUtil.h"
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/SceneValues.h"
#include "data/ShopTables.h"
#include "data/SpriteManager.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "services/FLeaderBoardManager.h"
#include "support/DataTest.h"

using namespace testing;

namespace {

/// What the rules assume of the shipped data; docs/balance.md gives the reasons.
struct DesignerDataTest : DataTest {
    // Adds a condition to each test of the fixture: loading and reading the data must not have
    // logged an error.
    void TearDown() override { EXPECT_EQ(log.errors, ""); }

    const AnimData& Attack(ItemID id) const { return catalogue.Get(id)->GetAnimInfo(AnimID::Attack)->animDatas.at(0); }
    // The fighter with the highest base attack. GetMax() keeps the first of equals, so the order
    // within the formation decides a tie.
    ItemID Leader(const DoiHinh& formation) const {
        return CollectionUtil::GetMax(formation.quanIDs, [this](ItemID id) { return catalogue.Get(id)->baseAtk; });
    }

    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    const GridCreator& levels = GridCreator::Instance();
};

bool IsGremlin(ItemID id) {
    return ItemType::IsEnemyGan(id) || ItemType::IsEnemyXa(id);
}

bool IsLetterOrMonster(ItemID id) {
    return ItemType::IsAlphabetMelee(id) || ItemType::IsAlphabetRange(id) || ItemType::IsMonsterMelee(id) ||
           ItemType::IsMontserRange(id);
}

// The fighters that have to come close to hit. Boss_meo_1 is named by itself because the group
// tests beside it do not stand for single bosses; an ID left out here is expected to shoot.
bool Walks(ItemID id) {
    return ItemType::IsMeele(id) || ItemType::IsAlphabetMelee(id) || ItemType::IsMonsterMelee(id) ||
           id == ItemID::Boss_meo_1;
}

// Matches a board cell by its y coordinate, with both ends included.
auto InRows(int first, int last) {
    return Field("row", &int2::y, AllOf(Ge(first), Le(last)));
}

// Demands an exact count and evenly spaced levels in table order. With 14 records, first 3 and
// step 7 the levels must be 3, 10, 17 and so on up to 94. A gap, a duplicate or a swapped pair
// fails at the record where it occurs.
void ExpectNumbered(const auto& records, std::size_t count, int first = 0, int step = 1) {
    EXPECT_EQ(records.size(), count);
    for (int index = 0; const auto& record : records) EXPECT_EQ(record.level, first + step * index++);
}

TEST_F(DesignerDataTest, EveryFighterHasItsMovesBonesAndPortrait) {
    EXPECT_EQ(catalogue.AllIDs().size(), 85u);
    for (const ItemID id : catalogue.AllIDs()) {
        SCOPED_TRACE(EnumUtil::Name(id));
        const CharacterData fighter = catalogue.Get(id)->CreateInstance(CharacterSide::Enemy, 0);
        for (const AnimID move :
             {AnimID::Idle, AnimID::Attack, AnimID::Run, AnimID::Hit, AnimID::Die, AnimID::Victory}) {
            // An assertion and not an expectation, because the lines below read the Attack move
            // without testing for null.
            ASSERT_TRUE(fighter.GetAnimInfo(move)) << EnumUtil::Name(move);
        }
        // Each move needs at least one variant, since readers such as Attack() take the first one
        // directly.
        for (const AnimInfo& move : fighter.animInfos()) ASSERT_FALSE(move.animDatas.empty());
        // The moment of the hit must lie strictly inside the clip.
        EXPECT_THAT(Attack(id).animEvent, AllOf(Gt(0), Lt(Attack(id).duration)));
        // The order matters here as well as the names, while the bones below may include others
        // besides those listed.
        EXPECT_THAT(fighter.rigData().skins, ElementsAre("plain", "evolved", "festive"));
        EXPECT_THAT(fighter.rigData().AllBones, IsSupersetOf({"belly", "handFront", "handBack", "footFront", "footBack",
                                                              "muzzle", "muzzleLow", "weaponTip"}));
        EXPECT_TRUE(SpriteManager::Instance().GetSprite(id));
    }
    // Toys in the melee merge order need more than the common moves: a skill with exactly one icon
    // and a pose for the menus.
    for (const CharacterData& hero : catalogue.meelesMergerOrder) {
        SCOPED_TRACE(EnumUtil::Name(hero.id));
        ASSERT_TRUE(hero.GetAnimInfo(AnimID::Skill) && hero.GetAnimInfo(AnimID::UI));
        EXPECT_EQ(hero.GetAnimInfo(AnimID::Skill)->animDatas.front().icon.size(), 1u);
        // The star picture is looked up for the highest tier the hero can reach, its own stars
        // plus its evolutions.
        EXPECT_TRUE(SpriteManager::Instance().GetSprite(ItemID::Star, hero.star + hero.soLanEvovle));
    }
}

TEST_F(DesignerDataTest, FightersWhoStandStillShootAcrossTheDuelBoard) {
    for (const ItemID id : catalogue.AllIDs()) {
        SCOPED_TRACE(EnumUtil::Name(id));
        if (Walks(id)) {
            EXPECT_THAT(Attack(id).attackRange, AllOf(Ge(1), Le(2)));
        } else {
            // A fighter that does not walk needs a range of at least 16 and something to fire; one
            // that walks must stay between 1 and 2.
            EXPECT_GE(Attack(id).attackRange, 16);
            EXPECT_NE(catalogue.Get(id)->bulletID, ItemID::None);
        }
    }
}

TEST_F(DesignerDataTest, ATierIsWorthALittleMoreThanTwoOfTheTierBelow) {
    // Above a figure of 100 the next tier must lie between 201 and 250. Merging two toys therefore
    // always gains something, but never more than a quarter over their sum.
    const auto aLittleMoreThanTwice = [](int below) { return AllOf(Gt(2 * below), Le(2.5 * below)); };
    for (const auto& order : {levels.meelesMergeOrder, levels.rangesMergeOrder}) {
        EXPECT_EQ(order.size(), 10u);
        // The merge order has to follow the numeric order of the IDs.
        EXPECT_TRUE(std::ranges::is_sorted(order));
        for (const ItemID id : order) {
            SCOPED_TRACE(EnumUtil::Name(id));
            const CharacterData& fighter = *catalogue.Get(id);
            EXPECT_EQ(fighter.soLanEvovle, 1);
            // The lowest tier has no predecessor in the catalogue, so the comparison is skipped
            // for it.
            if (const CharacterData* below = catalogue.Get(ItemType::PerviousMerge(id))) {
                EXPECT_THAT(fighter.baseHP, aLittleMoreThanTwice(below->baseHP));
                EXPECT_THAT(fighter.baseAtk, aLittleMoreThanTwice(below->baseAtk));
            }
        }
    }
}

TEST_F(DesignerDataTest, NormalLevelsShowEveryGremlinAndEachBossStandsOut) {
    // The levels run from 0 to 99.
    ExpectNumbered(levels.levelDatas, 100);
    std::set<ItemID> seen;
    for (const auto& [level, enemies] : levels.levelDatas) {
        EXPECT_THAT(enemies.quanIDs, AllOf(Not(IsEmpty()), Each(Truly(IsGremlin)))) << level;
        EXPECT_THAT(enemies.quanSlots, Each(InRows(3, 5))) << level;
        seen.insert(enemies.quanIDs.begin(), enemies.quanIDs.end());
    }
    // Each ID collected was shown above to be a gremlin, so equal sizes mean that no gremlin is
    // left unused.
    EXPECT_EQ(seen.size(), levels.enemyGans.size() + levels.enemyXas.size());

    // Bosses come at levels 4, 9, 14 and so on up to 99.
    ExpectNumbered(levels.newListLevelBoss, 20, 4, 5);
    for (const auto& [level, enemies] : levels.newListLevelBoss) {
        // The strongest kind may appear only once in its formation, or the boss would have a twin
        // beside it.
        EXPECT_EQ(std::ranges::count(enemies.quanIDs, Leader(enemies)), 1) << level;
    }
}

TEST_F(DesignerDataTest, BonusLevelsSetOneChainOfEqualToysAgainstACat) {
    ExpectNumbered(levels.levelBonusDatas, 14, 3, 7);
    std::set<ItemID> cats;
    for (const LevelBonusData& bonus : levels.levelBonusDatas) {
        SCOPED_TRACE(bonus.level);
        const DoiHinh& formation = bonus.levelBonusDoiHinh;
        const std::vector<ItemID> toys = GridCreator::FindPlayerQuanID(formation);
        // An assertion, because the next line reads the first toy and needs the list not to be
        // empty.
        ASSERT_THAT(toys, SizeIs(AllOf(Ge(5u), Le(10u))));
        // All toys are of one kind, and the player must be able to own that kind.
        EXPECT_THAT(toys, Each(AllOf(Eq(toys.front()), AnyOfArray(catalogue.PlayerIDs()))));
        // Exactly one enemy, and it must also be the hardest hitter of the whole formation, toys
        // included.
        EXPECT_THAT(GridCreator::FindEnemyQuanID(formation), ElementsAre(Leader(formation)));
        EXPECT_THAT(formation.quanSlots, Each(InRows(0, 5)));
        cats.insert(Leader(formation));
    }
    // The set hands its IDs out in ascending order and without repeats, so listBosses has to be
    // sorted and free of duplicates to match.
    EXPECT_THAT(cats, ElementsAreArray(ItemType::listBosses));

    // The tutorial's hand traces a horizontal line.
    EXPECT_THAT(levels.levelBonusDatas.at(0).levelBonusDoiHinh.quanSlots, Contains(InRows(1, 1)).Times(5));
}

TEST_F(DesignerDataTest, ChallengesShowEveryLetterAndMonsterAndRewardAMapThenHeroes) {
    ExpectNumbered(levels.levelChallengeDatas, 20);
    std::set<ItemID> seen;
    std::set<ItemID> leaders;
    for (const LevelChallengeData& challenge : levels.levelChallengeDatas) {
        SCOPED_TRACE(challenge.level);
        const DoiHinh& enemies = challenge.levelChallengeDoiHinh;
        EXPECT_THAT(enemies.quanSlots, Each(InRows(3, 5)));
        EXPECT_PRED1(IsLetterOrMonster, Leader(enemies));
        // insert() reports false for an ID that is there already, so no kind may lead two
        // challenges.
        EXPECT_TRUE(leaders.insert(Leader(enemies)).second) << "has led an earlier challenge";
        seen.insert(enemies.quanIDs.begin(), enemies.quanIDs.end());
        EXPECT_EQ(challenge.mapReward, challenge.level == 0 ? ItemID::shop_map_1 : ItemID::None);
        // The first challenge gives a map and has no hero to check. Anything that should hold for
        // all challenges belongs above this line.
        if (challenge.level == 0) continue;
        EXPECT_THAT(catalogue.PlayerIDs(), Contains(challenge.heroReward));
    }
    for (const ItemID id : catalogue.AllIDs()) {
        // Reads as "if it is a letter or a monster, it was seen"; other fighters pass without a
        // check.
        EXPECT_TRUE(!IsLetterOrMonster(id) || seen.contains(id)) << EnumUtil::Name(id);
    }
}

TEST_F(DesignerDataTest, DefendLevelsFillTheirWavesFromTheFirstWithoutAGap) {
    // The rows of each wave, first and last included. The rows between two bands, such as 12 to
    // 16, belong to no wave.
    constexpr std::pair<int, int> Bands[] = {{7, 11}, {17, 21}, {27, 31}, {37, 41}, {47, 51}, {53, 59}};
    ExpectNumbered(levels.levelDefendDatas, 30);
    for (const auto& [level, enemies] : levels.levelDefendDatas) {
        EXPECT_THAT(enemies.quanIDs, AllOf(Not(IsEmpty()), Each(Truly(IsGremlin)))) << level;
        std::ptrdiff_t spawned = 0;
        for (const auto& [first, last] : Bands) {
            const auto wave = std::ranges::count_if(enemies.quanSlots, Matches(InRows(first, last)));
            // Counting stops at the first empty wave, so whatever stands in a later one is missing
            // from the sum. With enemies in rows 8 and 28 only, the first band counts one, the
            // second none, and 1 against 2 slots fails. An enemy between two bands falls out of
            // the sum in the same way.
            if (wave == 0) break;
            spawned += wave;
        }
        EXPECT_EQ(spawned, std::ssize(enemies.quanSlots)) << level;
    }
}

TEST_F(DesignerDataTest, MapsAndSkillsHaveIconsAndCellsAreSquare) {
    const SpriteManager& icons = SpriteManager::Instance();
    for (const MapInfo& map : listMapItems) EXPECT_TRUE(icons.GetSprite(map.id)) << map.name;
    for (const ItemID skill : ItemType::collectionSkills) EXPECT_TRUE(icons.GetSprite(skill)) << EnumUtil::Name(skill);
    for (const char* cell : {"player_a", "player_b", "enemy_a", "enemy_b", "defend"}) {
        const Sprite& sprite = Resources::GetSprite(fmt::format("board/board/cell_{}", cell));
        // The size in pixels divided by the pixels for each unit must give 1.75 units both ways.
        EXPECT_THAT(sprite.size() / engine::PixelsPerUnit, IsNear(Vec2(1.75f))) << cell;
    }
}

TEST_F(DesignerDataTest, SceneValuesFitTheBoardAndTheBossPages) {
    const SceneValues& values = SceneValues::Instance();
    // Accepts a camera size from 10 to 11.
    EXPECT_NEAR(values.cameraSize, 10.5, 0.5);
    EXPECT_LE(values.minY, -1.05f) << "melee enemies could not reach the first row of a bonus board";
    EXPECT_EQ(values.progressDots, 7) << "boss icons are looked up in pages of seven";
}

TEST_F(DesignerDataTest, EverySoundThatIsAskedForHasClips) {
    AudioAssistant& audio = NewNode().Add<AudioAssistant>();
    // The same order as in the sound tests: the tables are loaded first, then the component is
    // initialised.
    audio.LoadTables();
    audio.Init();
    EXPECT_GT(audio.PlayMusic("Menu"), 0);
    EXPECT_GT(audio.PlayMusic("Battle"), 0);

    // Names that are not found in the character data are listed by hand; a new one has to be added
    // here to be covered.
    std::set<std::string> names{"BALL",        "BtnClick",
                                "BtnSelect",   "CAB_Beep",
                                "CAB_Run",     "Coin",
                                "Death",       "GUN_Hit",
                                "GUN_Shoot",   "ICE",
                                "Lose",        "LuckySpin",
                                "Merge",       "NewHero",
                                "Popup",       "PopupEvovleDone",
                                "Rewarded",    "RocketExplosion",
                                "Shoot",       "Spawn",
                                "SpawnQua",    "UnlockHero",
                                "UpgradeHero", "Win",
                                "Wind"};
    for (const ItemID id : catalogue.AllIDs()) {
        // Each fighter contributes its ID, its character name and the sounds of its effects, so a
        // new fighter is covered without a change here. The set removes the names that several
        // fighters share.
        names.emplace(EnumUtil::Name(id));
        names.insert(catalogue.Get(id)->characterName);
        for (const AnimInfo& move : catalogue.Get(id)->animInfos()) {
            // Only the first variant of each move is searched for sounds.
            for (const AnimEffect& effect : move.animDatas.at(0).effects) {
                names.insert(effect.sounds.begin(), effect.sounds.end());
            }
        }
    }
    for (const std::string& name : names) {
        // The lookup uses the full name, so a sound with a path is found only when the path is
        // part of the name. An entry without clips counts as missing.
        const auto sound = std::ranges::find(audio.sounds, name, &AudioAssistant::Sound::fullName);
        EXPECT_TRUE(sound != audio.sounds.end() && !sound->clips.empty()) << name;
    }
}

TEST_F(DesignerDataTest, ANewProfileHasMusicSoundAndVibrationOn) {
    // Other default items may exist beside these three, but the values of these must be 1.
    EXPECT_THAT(user().defaultItems,
                IsSupersetOf({ItemValue{ItemID::Music, 1}, {ItemID::Sound, 1}, {ItemID::Vibrate, 1}}));
}

TEST_F(DesignerDataTest, SchedulesStartAndEndAsTheirScreensExpect) {
    using enum ScheduleID;
    // Named matchers keep the table below readable; Not(autoStart) demands that the flag is false
    // and does not merely ignore it.
    const auto midnight = Field("isFinishWhenNewDay", &ScheduleData::isFinishWhenNewDay, true);
    const auto autoStart = Field("autoStart", &ScheduleData::autoStart, true);
    const auto boost = AllOf(Not(autoStart), Field("onlyOnline", &ScheduleData::onlyOnline, true));
    const std::pair<ScheduleID, Matcher<ScheduleData>> cases[] = {
        {DailyReward, AllOf(Not(autoStart), midnight)},
        {AdsWatchToday, AllOf(autoStart, midnight)},
        {AdsWatchDelay, Not(autoStart)},
        {LeaderBoardRefresh, _},
        {X2SpeedTimer, boost},
        {X2GoldTimer, boost},
        {X2DmgTimer, boost},
    };
    Launch();
    for (const auto& [id, flags] : cases) {
        SCOPED_TRACE(EnumUtil::Name(id));
        const ScheduleData* schedule = schedules().GetScheduleData(id);
        // Guards the dereference below: a schedule that is not found ends the test here.
        ASSERT_TRUE(schedule);
        EXPECT_THAT(*schedule, flags);
        EXPECT_GT(schedule->totalPeriodSeconds, 0);
    }
}

TEST_F(DesignerDataTest, LeaderboardRivalsHaveDistinctShortNamesAndFlags) {
    std::set<std::string> countries;
    for (const Json& country : Resources::LoadData("dataFlag").Elements()) {
        const auto code = country["code"].As<std::string>();
        EXPECT_THAT(code, MatchesRegex("[a-z][a-z]"));
        EXPECT_THAT(country["name"].As<std::string>(), Not(IsEmpty())) << code;
        // A set is sorted, so its last element is the greatest code so far. Each new code must be
        // greater still, which rules out both disorder and repeats. The empty set is tested first
        // because it has no last element to read.
        EXPECT_TRUE(countries.empty() || *countries.rbegin() < code) << code << " is out of order or there twice";
        EXPECT_TRUE(Resources::FindSprite("flags/" + code)) << code;
        countries.insert(code);
    }
    EXPECT_GE(countries.size(), 249u);
    std::set<std::string> names;
    for (const Json& rival : Resources::LoadData("newFakeUser").Elements()) {
        const auto name = rival["name"].As<std::string>();
        // The length is counted in bytes, so letters outside ASCII use up more than one of the 14.
        EXPECT_THAT(name, SizeIs(AllOf(Ge(1u), Le(14u))));
        EXPECT_TRUE(names.insert(name).second) << name;
        // The codes collected above are complete by now, so each rival is sure to have a country
        // with a name and a flag.
        EXPECT_TRUE(countries.contains(rival["code"].As<std::string>())) << name;
    }
    EXPECT_GE(names.size(), 300u);

    // A new table draws its rivals from the pool, and each refresh ten more who are not on the board.
    auto& board = NewNode().Add<FLeaderBoardManager>();
    // Loads the board's own numbers before the pool is measured against them.
    board.LoadValues();
    // The pool must fill the whole table and still hold enough unused names for one refresh. The
    // signed size keeps the comparison with the int sum free of a sign conversion.
    EXPECT_GE(std::ssize(names), board.toltalPlayer + FLeaderBoardManager::RefreshNewPlayers);
    EXPECT_LT(board.scoreMin, board.scoreMax);
    EXPECT_THAT(board.fixedEntryName, SizeIs(AllOf(Ge(1u), Le(14u))));
    // The fixed entry follows the same rules as the rivals: a name of 1 to 14 bytes and a known
    // country.
    EXPECT_TRUE(countries.contains(std::string(FLeaderBoardManager::FixedEntryCode)));
}

}  // namespace
