#pragma once

#include <optional>
#include <vector>

#include "data/CharacterData.h"

/// The fighter catalogue, from `data/fighters.json`. Its definitions stay where they are for the whole run.
class CharacterDataManager {
public:
    static CharacterDataManager& Instance();
    explicit CharacterDataManager(const Json& file);

    /// Null for an identifier that names no fighter.
    const CharacterData* Get(ItemID id) const;
    /// One of the player's melee fighters as it would be at that star tier. The levels do not change it.
    std::optional<CharacterData> GetHeroClone(ItemID id, int star, int heroLevel, int heroMaxLevel) const;

    /// The first of those fighters with the highest base attack; `None` of none.
    ItemID Strongest(const std::vector<ItemID>& ids) const;

    /// The melee merge order, then the ranged one.
    std::vector<ItemID> PlayerIDs() const;
    std::vector<ItemID> AllIDs() const;

    // Each in merge order.
    std::vector<CharacterData> meelesMergerOrder;
    std::vector<CharacterData> rangesMergerOrder;
    std::vector<CharacterData> bossesData;
    std::vector<CharacterData> alphabetMelee;
    std::vector<CharacterData> alphabetRange;
    std::vector<CharacterData> monsterMelee;
    std::vector<CharacterData> monsterRange;
    std::vector<CharacterData> enemyDanhGan;  ///< Melee enemies.
    std::vector<CharacterData> enemyDanhXa;   ///< Ranged enemies.
};
