/*
 * Fills the boards of normal levels, challenges and duels with enemies. Levels and challenges take
 * their enemies from level data, while a duel makes up an opponent from the player's own
 * formation. The placing itself is left to Board, through SpawnAll and SpawnContent.
 */
#include "battle/board/LevelPrefab.h"

#include "core/util/CollectionUtil.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/User.h"

namespace {

constexpr int DuelFrontRow = 6;

/// One tier up 19 times in 100, one down 45 times, and otherwise the same.
ItemID RivalOf(ItemID id) {
    const int roll = Random::Game().Range(0, 100);
    const ItemID rival = roll > 80 ? ItemType::NextMerge(id) : roll > 35 ? ItemType::PerviousMerge(id) : id;
    // A fighter with no tier above or below gives None, and then stays as it is.
    return rival == ItemID::None ? id : rival;
}

/// Takes one of the cells at random: one that suits, while there is any.
int2 TakeCell(std::vector<int2>& free, auto suits) {
    const std::vector<int2> suitable = CollectionUtil::ToList(free | std::views::filter(suits));
    const int2 cell = CollectionUtil::GetRandom(suitable.empty() ? free : suitable);
    // Removed from the list, so that no later fighter is given the same cell.
    std::erase(free, cell);
    return cell;
}

}  // namespace

void LevelPrefab::SpawnEnemyData(const LevelData& data) {
    SpawnDoiHinhEnemy(data.doiHinh, data.level);
    SpawnDoiHinh(User::Instance().doiHinh());
}

void LevelPrefab::SpawnDoiHinhEnemy(const DoiHinh& doiHinh, int levelNumber) {
    const bool bossLevel =
        std::ranges::count(GridCreator::Instance().newListLevelBoss, levelNumber, &LevelData::level) > 0;
    SpawnAll(doiHinh, bossLevel ? Enlarge::FirstStrongest : Enlarge::None);
}

void LevelPrefab::SpawnEnemyPvP(const DoiHinh& doiHinh) {
    std::vector<int2> free;
    for (const Ref<Slot> slot : allSlots) {
        if (slot->position().y >= DuelFrontRow) free.push_back(slot->position());
    }
    const std::vector<ItemID> own = doiHinh.quanIDs.empty() ? std::vector{ItemType::defaultHero} : doiHinh.quanIDs;
    const int ownCount = static_cast<int>(own.size());
    // The upper bound is left out, so the change is -2 to 1: five fighters meet 3 to 6. The clamp
    // keeps at least one.
    const int count = std::clamp(ownCount + Random::Game().Range(-2, 2), 1, maxCount);

    _enemyQuanIDs.clear();
    for (int i = 0; i < count; ++i) {
        const bool extra = i >= ownCount;
        const ItemID id = extra ? CollectionUtil::GetRandom(own) : RivalOf(own[i]);
        // Ranged fighters prefer the rows behind row 6, and others row 6 itself. Extras, which are
        // unchanged copies of the player's fighters, go anywhere.
        const auto suits = [&](int2 cell) { return extra || ItemType::IsRange(id) == (cell.y > DuelFrontRow); };
        _enemyQuanIDs.push_back(id);
        SpawnContent(id, TakeCell(free, suits));
    }
}

void LevelChallengePrefab::SpawnDoiHinhData(const LevelChallengeData& data) {
    SpawnAll(data.levelChallengeDoiHinh, Enlarge::AllStrongest);
    SpawnDoiHinh(User::Instance().doiHinh());
}
