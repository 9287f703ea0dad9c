// The part of CharacterData that decides how strong a fighter is on the board.

#include "core/util/NumberUtils.h"
#include "data/CharacterDataManager.h"
#include "data/GridCreator.h"
#include "data/ItemType.h"
#include "data/Records.h"
#include "data/ShopManager.h"
#include "data/User.h"

namespace {

// Leads a level that has no record or an empty formation.
constexpr ItemID FallbackBoss = ItemID::Danh_Gan_3;
// With no bonus record, 4 makes BonusBossModel look for merge order 4 - 2 = 2.
constexpr int FallbackPlayerCount = 4;
constexpr int ChallengeHpPerTier = 50;

// Held in 64 bits so that adding bonuses or doubling cannot overflow; CreateInstance narrows both
// to int through Saturate.
struct Stats {
    std::int64_t hp;
    std::int64_t dmg;
};

const UserMapItem* FindMap(ItemID mapID) {
    ShopManager* shop = ShopManager::Instance();
    return shop ? shop->GetMap(mapID) : nullptr;
}

// The product is cut to a whole number, but a positive fraction gives at least 1: 0.1 of 25 gives
// 2, and 0.1 of 5 gives 1 rather than 0.
int Bonus(float fraction, int base) {
    return fraction > 0 ? std::max(1, static_cast<int>(fraction * static_cast<float>(base))) : 0;
}

// Finds the ranged fighter two merge orders below the number of player fighters in that bonus
// level, so 6 fighters lead to order 4. Null when no ranged fighter has that order, as with a
// single fighter, which asks for -1.
const CharacterData* BonusBossModel(int level) {
    const auto* bonus =
        Records::Find(GridCreator::Instance().listPlayerQuanID, &GridCreator::PlayerQuanID::level, level);
    const int playerCount = bonus ? static_cast<int>(bonus->playerQuanID.size()) : FallbackPlayerCount;
    return Records::Find(CharacterDataManager::Instance().rangesMergerOrder, &CharacterData::mergeOrder,
                         playerCount - 2);
}

ItemID HardestHitter(const DoiHinh& formation) {
    return formation.quanIDs.empty() ? FallbackBoss : CharacterDataManager::Instance().Strongest(formation.quanIDs);
}

/// Each challenge is led by a fighter as strong as the hardest hitter of a normal level some way ahead.
Stats ChallengeBossStats() {
    // Challenge 3 looks at normal level 2 * 3 + 7 = 13. The sum is made in 64 bits, so a huge
    // saved level saturates instead of overflowing.
    const int level = NumberUtils::Saturate(2 * std::int64_t{User::Instance()[ItemID::playingLevelChallenge]} + 7);
    const CharacterData& model = *CharacterDataManager::Instance().Get(CharacterData::GetBossID(level));
    return {std::int64_t{model.baseHP} + ChallengeHpPerTier * model.mergeOrder, model.baseAtk};
}

// The cases are tried in order: the leader of a challenge, then a boss, then a player's fighter
// with the map bonus. The leader is recognised by its identifier, so every enemy of that kind gets
// the leader's stats.
Stats StatsOf(const CharacterData& fighter, CharacterSide side) {
    const User& user = User::Instance();
    const bool isPlayer = side == CharacterSide::Player;
    if (!isPlayer && user.IsPlayChallengeMode() && fighter.id == CharacterData::GetMaxIDChallengeLevel()) {
        return ChallengeBossStats();
    }

    const ShopManager* shop = ShopManager::Instance();
    const ItemID map = shop ? shop->UsingMap() : ItemID::None;
    Stats stats{fighter.baseHP, fighter.baseAtk};
    // A boss takes the stats of the model for the current level in place of its own base values,
    // and gets no map health.
    if (ItemType::IsBoss(fighter.id)) {
        const int level = user[ItemID::PlayingLevel];
        stats = {CharacterData::GetBossHp(level), CharacterData::GetBossDmg(level)};
    } else if (isPlayer && shop && shop->HasUnlockedMap()) {
        stats.hp += fighter.GetIncHp(map);
        stats.dmg += fighter.GetIncDmg(map);
    }
    if (isPlayer && user[ItemID::ToggleX2Dmg] > 0) {
        // The map bonus is doubled together with the base: base 10 and bonus 3 give 26.
        stats.dmg = 2 * (std::int64_t{fighter.baseAtk} + fighter.GetIncDmg(map));
    }
    return stats;
}

}  // namespace

CharacterData CharacterData::CreateInstance(CharacterSide side, int instanceStar) const {
    const std::vector<AnimInfo>& moves = animInfos();  // Before copying, so that the rig is resolved only once.
    CharacterData instance = *this;
    instance.star = instanceStar;
    const Stats stats = StatsOf(*this, side);
    instance.hp = instance.maxHp = NumberUtils::Saturate(stats.hp);

    // Flags are tested against the tiers gained over the definition, so star 1 raised to 3 tests
    // 2. This reads the definition's star, as the instance already holds the new one.
    const auto unused = [upStar = instanceStar - star](const SkinFlags& flags) { return !flags.IsUsedAt(upStar); };
    // The transform writes over existing elements and adds none, so the instance's list must
    // already be as long as the definition's.
    std::ranges::transform(moves, instance.animInfos().begin(), &AnimInfo::Clone);
    for (AnimInfo& move : instance.animInfos()) {
        std::erase_if(move.animDatas, unused);
        for (AnimData& variant : move.animDatas) {
            std::erase_if(variant.effects, unused);
            variant.id = move.id;
            variant.dmg = NumberUtils::Saturate(stats.dmg);
        }
    }
    return instance;
}

// Works from the base attack; 0 when there is no shop or it does not know the map.
int CharacterData::GetIncDmg(ItemID mapID) const {
    const UserMapItem* map = FindMap(mapID);
    return map ? Bonus(map->DmgInc(), baseAtk) : 0;
}

int CharacterData::GetIncHp(ItemID mapID) const {
    const UserMapItem* map = FindMap(mapID);
    return map ? Bonus(map->HpInc(), baseHP) : 0;
}

// Falls back to 1 rather than 0 when no model is found, so a boss still has some health.
int CharacterData::GetBossHp(int level) {
    const CharacterData* model = BonusBossModel(level);
    return model ? model->baseHP : 1;
}

int CharacterData::GetBossDmg(int level) {
    const CharacterData* model = BonusBossModel(level);
    return model ? model->baseAtk : 1;
}

ItemID CharacterData::GetBossID(int level) {
    const LevelData* record = GridCreator::Instance().GetLevelData(level);
    return record ? HardestHitter(record->doiHinh) : FallbackBoss;
}

// Follows the challenge level the user is playing now, so the answer changes with it.
ItemID CharacterData::GetMaxIDChallengeLevel() {
    const auto* record = GridCreator::Instance().GetLevelChallengeData(User::Instance()[ItemID::playingLevelChallenge]);
    return record ? HardestHitter(record->levelChallengeDoiHinh) : FallbackBoss;
}
