#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemID.h"
#include "engine/base/Color.h"

/// Sorts identifiers into their bands, and tells what merges into what.
class ItemType {
public:
    ItemType() = delete;

    static constexpr ItemID defaultHero = ItemID::Danh_Gan_1;

    // Each in ascending order.
    static const std::vector<ItemID> khungLongs;  ///< The large monsters.
    static const std::vector<ItemID> characters;
    static const std::vector<ItemID> maps;
    static const std::vector<ItemID> heros;   ///< Empty: no identifier lies between `Hero_1` and `Hero_End`.
    static const std::vector<ItemID> ranges;  ///< The player's and the enemy's.
    static const std::vector<ItemID> meeles;  ///< The player's and the enemy's.
    static const std::vector<ItemID> IapPacks;
    static const std::vector<ItemID> collectionSkills;
    static const std::vector<ItemID> listHitFx;
    static const std::vector<ItemID> listFxFireWorks;
    static const std::vector<ItemID> listPackGold;
    static const std::vector<ItemID> listBosses;
    static const std::vector<ItemID> alphabetMelee;
    static const std::vector<ItemID> alphabetRange;
    static const std::vector<ItemID> monsterMelee;
    static const std::vector<ItemID> monsterRange;
    static const std::vector<ItemID> enemyGan;  ///< Melee enemies.
    static const std::vector<ItemID> enemyXa;   ///< Ranged enemies.

    static bool IsMonsterMelee(ItemID id) { return Holds(monsterMelee, id); }
    static bool IsMontserRange(ItemID id) { return Holds(monsterRange, id); }
    static bool IsAlphabetMelee(ItemID id) { return Holds(alphabetMelee, id); }
    static bool IsAlphabetRange(ItemID id) { return Holds(alphabetRange, id); }
    static bool IsBoss(ItemID id) { return Holds(listBosses, id); }
    static bool IsPackGold(ItemID id) { return Holds(listPackGold, id); }
    static bool IsIapPack(ItemID id) { return Holds(IapPacks, id); }
    static bool IsHero(ItemID id) { return Holds(heros, id); }
    static bool IsRange(ItemID id) { return Holds(ranges, id); }
    static bool IsMeele(ItemID id) { return Holds(meeles, id); }
    static bool IsEnemyGan(ItemID id) { return Holds(enemyGan, id); }
    static bool IsEnemyXa(ItemID id) { return Holds(enemyXa, id); }

    static bool CanMerge(ItemID id) { return NextMerge(id) != ItemID::None; }
    /// What two of these merge into, or `None`. Melee and ranged enemies give the first of the player's order.
    static ItemID NextMerge(ItemID id);
    /// What merges into this, or `None`.
    static ItemID PerviousMerge(ItemID id);

    /// From 0..1, without rounding.
    static std::uint8_t ToByte(float fraction);
    /// "#FF0000"
    static std::string ToRGBHex(const engine::Color& color);

private:
    static bool Holds(const std::vector<ItemID>& band, ItemID id) { return std::ranges::binary_search(band, id); }
};
