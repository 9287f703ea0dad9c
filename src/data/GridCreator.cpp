/*
 * Builds the level tables from JSON and answers lookups by level, random draws and questions about
 * a fighter's gold worth. A malformed placement stops the reading. Validate then derives further
 * lists from the fighter catalogue and the levels: the families, the boss levels, the gold worths
 * and the player's fighters of each bonus level. It fills the families first, since pricing and
 * the fault check walk them. Claimed rewards and the accepted bonus level are kept in the engine's
 * preferences instead, and are saved at each change.
 */
#include "data/GridCreator.h"

#include <sstream>

#include "core/util/NumberUtils.h"
#include "data/CharacterDataManager.h"
#include "data/DesignerAsset.h"
#include "data/Records.h"
#include "data/UserData.h"
#include "engine/base/Random.h"

namespace {

constexpr int LevelsPerBoss = 5;
constexpr std::string_view BossFlag = "BossLevel";
constexpr std::string_view ChallengeFlag = "ChallengeLevel";
constexpr std::string_view BonusAccepted = "BonusLevelAccepted";

/// A list of placements such as "Enemy_Gan_1@2,4".
DoiHinh ReadFormation(const Json& level, int rows = GridCreator::Height) {
    DoiHinh formation;
    for (const Json& placement : level["formation"].Elements()) {
        std::istringstream text(placement.As<std::string>());
        std::string name;
        int2 cell;
        char comma = 0;
        // For "Enemy_Gan_1@2,4", getline takes the name up to the @, then 2, the comma and 4 are
        // read. The text must end right there, so "2,4x" and even a trailing space are refused.
        if (!(std::getline(text, name, '@') >> cell.x >> comma >> cell.y) || comma != ',' || !text.eof()) {
            placement.Fail("expected a placement such as Enemy_Gan_1@2,4");
        }
        // A name outside the enum becomes None, which the catalogue lookup below then refuses with
        // the same message.
        const ItemID id = EnumUtil::Parse<ItemID>(name).value_or(ItemID::None);
        if (!CharacterDataManager::Instance().Get(id)) placement.Fail(fmt::format("{} is not a fighter", name));
        // The number of rows is passed in because defend levels use a board of another height.
        if (!GridCreator::IsInside(cell, rows)) placement.Fail(fmt::format("{} is off the board", cell));
        // Compares with the cells added so far, so it is the second fighter on a cell that is
        // reported.
        if (formation.Uses(cell)) placement.Fail(fmt::format("{} is taken already", cell));
        formation.Add(id, cell);
    }
    return formation;
}

std::vector<LevelData> ReadLevels(const Json& file, std::string_view key, int rows) {
    return Records::ReadList(file, key, [rows](const Json& entry) {
        entry.AllowOnly({"level", "formation"});
        return LevelData{entry["level"].As<int>(), ReadFormation(entry, rows)};
    });
}

LevelBonusData ReadBonusLevel(const Json& entry) {
    entry.AllowOnly({"level", "isLevelBoss", "formation"});
    // A level that does not say otherwise is no boss level.
    return {entry["level"].As<int>(), entry.Get("isLevelBoss", false), ReadFormation(entry)};
}

LevelChallengeData ReadChallengeLevel(const Json& entry) {
    entry.AllowOnly({"level", "formation", "goldReward", "heroReward", "mapReward"});
    return {entry["level"].As<int>(), ReadFormation(entry), entry.Get("goldReward", 0),
            Records::ReadName<ItemID>(entry, "heroReward"), Records::ReadName<ItemID>(entry, "mapReward")};
}

template <class Record>
const Record* Draw(const std::vector<Record>& records) {
    // Null for an empty table, so no number is drawn from an empty range. The answer points into
    // the table and is not a copy.
    return records.empty() ? nullptr : &records[Random::Game().Range(0, static_cast<int>(records.size()))];
}

bool GetFlag(std::string_view flag, int level) {
    // The level is part of the key, as in "BossLevel7". A stored value other than 1 counts as not
    // set.
    return Engine::Get().preferences().GetInt(fmt::format("{}{}", flag, level)) == 1;
}

void SetFlag(std::string_view flag, int level) {
    engine::Preferences& preferences = Engine::Get().preferences();
    preferences.SetInt(fmt::format("{}{}", flag, level), 1);
    preferences.Save();  // The reward is saved at once, and a crash must not let it be claimed again.
}

std::vector<ItemID> IDsOf(const std::vector<CharacterData>& family) {
    std::vector<ItemID> ids;
    for (const CharacterData& fighter : family) ids.push_back(fighter.id);
    return ids;
}

// The side comes from the cell a fighter stands on, not from its kind. Order and repeats are kept,
// so the size of the answer counts fighters and not kinds; BonusBossModel relies on that. Should
// the two lists differ in length, the unpaired tail is left out.
std::vector<ItemID> FightersOn(CharacterSide side, const DoiHinh& formation) {
    std::vector<ItemID> ids;
    for (std::size_t i = 0; i < std::min(formation.quanIDs.size(), formation.quanSlots.size()); ++i) {
        if (GridCreator::SideOf(formation.quanSlots[i]) == side) ids.push_back(formation.quanIDs[i]);
    }
    return ids;
}

}  // namespace

GridCreator& GridCreator::Instance() {
    return DesignerAsset<GridCreator>("levels");
}

// Reading a formation already consults the fighter catalogue, so building the catalogue must not
// call back into this class.
GridCreator::GridCreator(const Json& file)
    : levelDatas(ReadLevels(file, "levelDatas", Height)),
      levelBonusDatas(Records::ReadList(file, "levelBonusDatas", ReadBonusLevel)),
      levelChallengeDatas(Records::ReadList(file, "levelChallengeDatas", ReadChallengeLevel)),
      levelDefendDatas(ReadLevels(file, "levelDefendDatas", DefendHeight)) {
    file.AllowOnly({"levelDatas", "levelBonusDatas", "levelChallengeDatas", "levelDefendDatas"});
    // Has to follow the reading of all the tables, from which it derives the other lists.
    Validate();
}

// Null when no record carries that level; GetBossID turns this into its fallback fighter.
const LevelData* GridCreator::GetLevelData(int mapId) const {
    return Records::Find(levelDatas, &LevelData::level, mapId);
}

const LevelBonusData* GridCreator::GetLevelBonusData(int level) const {
    return Records::Find(levelBonusDatas, &LevelBonusData::level, level);
}

const LevelChallengeData* GridCreator::GetLevelChallengeData(int level) const {
    return Records::Find(levelChallengeDatas, &LevelChallengeData::level, level);
}

// Defend levels share the record type of normal ones but have a table and numbering of their own.
const LevelData* GridCreator::GetLevelDefendData(int level) const {
    return Records::Find(levelDefendDatas, &LevelData::level, level);
}

const LevelData* GridCreator::GetRandomLevelData() const {
    return Draw(levelDatas);
}

const LevelBonusData* GridCreator::GetRandomLevelBonusData() const {
    return Draw(levelBonusDatas);
}

const LevelChallengeData* GridCreator::GetRandomLevelChallengeData() const {
    return Draw(levelChallengeDatas);
}

const LevelData* GridCreator::GetRandomLevelDefendData() const {
    return Draw(levelDefendDatas);
}

bool GridCreator::GetLevelBossComplete(int level) {
    return GetFlag(BossFlag, level);
}

void GridCreator::SetLevelBossComplete(int level) {
    SetFlag(BossFlag, level);
}

bool GridCreator::GetUserClaimChallengeReward(int level) {
    return GetFlag(ChallengeFlag, level);
}

void GridCreator::SetUserClaimChallengeReward(int level) {
    SetFlag(ChallengeFlag, level);
}

std::optional<int> GridCreator::GetLevelBonusAccepted() {
    const engine::Preferences& preferences = Engine::Get().preferences();
    if (!preferences.HasKey(BonusAccepted)) return std::nullopt;
    const int level = preferences.GetInt(BonusAccepted, -1);
    // Level 0 is a real answer, so "none" is shown by a missing key or a negative value.
    return level >= 0 ? std::optional(level) : std::nullopt;
}

void GridCreator::SetLevelBonusAccepted(std::optional<int> level) {
    engine::Preferences& preferences = Engine::Get().preferences();
    // Clearing deletes the key, which GetLevelBonusAccepted reads back as nullopt.
    level ? preferences.SetInt(BonusAccepted, *level) : preferences.DeleteKey(BonusAccepted);
    preferences.Save();  // The player may have watched a video for it.
}

int GridCreator::GetGoldMerge(ItemID id) const {
    const ItemValue* entry = Records::Find(goldMerge, &ItemValue::item, id);
    // A fighter outside the priced families is worth 0.
    return entry ? entry->value : 0;
}

// A fighter of order n stands for 2^n purchases, the first at BaseGold and each later one GoldInc
// dearer. Order 2 is 4 purchases: 4 * BaseGold + (0 + 1 + 2 + 3) * GoldInc, where 4 * 3 / 2 = 6.
// Saturate narrows just the finished sum, so the order must not be negative, nor so large that the
// 64-bit products overflow.
int GridCreator::GoldOfMergeOrder(int mergeOrder) {
    const std::int64_t purchases = std::int64_t{1} << mergeOrder;
    return NumberUtils::Saturate(purchases * UserData::BaseGold + purchases * (purchases - 1) / 2 * UserData::GoldInc);
}

std::vector<ItemID> GridCreator::FindPlayerQuanID(const LevelBonusDoiHinh& doiHinh) {
    return FightersOn(CharacterSide::Player, doiHinh);
}

std::vector<ItemID> GridCreator::FindEnemyQuanID(const LevelBonusDoiHinh& doiHinh) {
    return FightersOn(CharacterSide::Enemy, doiHinh);
}

// Lists that are rebuilt are assigned or cleared first, so a second run does not double them;
// goldMerge alone keeps its entries.
void GridCreator::Validate() {
    const CharacterDataManager& catalogue = CharacterDataManager::Instance();
    meelesMergeOrder = IDsOf(catalogue.meelesMergerOrder);
    rangesMergeOrder = IDsOf(catalogue.rangesMergerOrder);
    enemyGans = IDsOf(catalogue.enemyDanhGan);
    enemyXas = IDsOf(catalogue.enemyDanhXa);
    bosses = IDsOf(catalogue.bossesData);

    newListLevelBoss.clear();
    for (const LevelData& normal : levelDatas) {
        // Adding 1 before the division picks levels 4, 9, 14 and so on. These are copies, so a
        // later change to levelDatas does not reach them.
        if ((normal.level + 1) % LevelsPerBoss == 0) newListLevelBoss.push_back(normal);
    }

    // A worth once given stays, so that editing a level never reprices a fighter.
    for (const std::vector<ItemID>* family : Families()) {
        for (const ItemID id : *family) {
            if (!Records::Find(goldMerge, &ItemValue::item, id)) {
                // The identifier was taken from the catalogue's own lists, so Get is expected to
                // find it. A fighter in two families is priced once, at its first appearance.
                goldMerge.push_back({id, GoldOfMergeOrder(catalogue.Get(id)->mergeOrder)});
            }
        }
    }

    // Faults found here are logged and loading goes on, unlike those in ReadFormation.
    for (const LevelBonusData& bonus : levelBonusDatas) LogFaults("bonus level", bonus.level, bonus.levelBonusDoiHinh);
    for (const LevelData& normal : levelDatas) LogFaults("level", normal.level, normal.doiHinh);

    listPlayerQuanID.clear();
    for (const LevelBonusData& bonus : levelBonusDatas) {
        // One entry for each bonus level, even when no player fighter stands in it; BonusBossModel
        // takes its player count from here.
        listPlayerQuanID.push_back({bonus.level, FindPlayerQuanID(bonus.levelBonusDoiHinh)});
    }
}

std::array<const std::vector<ItemID>*, 5> GridCreator::Families() const {
    // Points at the members themselves, so the lists must be filled before anyone walks them.
    return {&meelesMergeOrder, &rangesMergeOrder, &enemyGans, &enemyXas, &bosses};
}

// "Sai" is "wrong".
void GridCreator::LogFaults(std::string_view kind, int level, const DoiHinh& doiHinh) const {
    if (doiHinh.quanIDs.size() != doiHinh.quanSlots.size()) Log::Error("Sai {} {}", kind, level);
    // Searches the five families alone, so an alphabet or monster fighter that is in none of them
    // is logged as a fault.
    const auto listed = [this](ItemID id) {
        return std::ranges::any_of(Families(),
                                   [id](const auto* family) { return std::ranges::count(*family, id) > 0; });
    };
    for (const ItemID id : doiHinh.quanIDs) {
        // Logged once for each unlisted fighter, so a level with three of them gives three
        // messages.
        if (!listed(id)) Log::Error("Sai quan ID {} {}", kind, level);
    }
}
