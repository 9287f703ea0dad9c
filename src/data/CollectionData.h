#pragma once

#include <array>
#include <vector>

#include "data/ItemID.h"

/// A fighter whose first ownership pays a reward once.
struct CollectionRow {
    ItemID id;
    int gold;
};

/// The collection, in the order in which it is shown.
inline constexpr std::array<CollectionRow, 8> listWordsCollections{{
    {ItemID::Danh_Gan_3, 1'000},
    {ItemID::Danh_Xa_4, 2'500},
    {ItemID::Danh_Xa_5, 10'000},
    {ItemID::Danh_Gan_6, 25'000},
    {ItemID::Danh_Xa_7, 100'000},
    {ItemID::Danh_Gan_8, 300'000},
    {ItemID::Danh_Gan_9, 500'000},
    {ItemID::Danh_Xa_10, 1'000'000},
}};

/// Whether the reward for owning one fighter has been paid.
struct UserCollection {
    /// Whether the player owns the fighter.
    bool Unlocked() const;

    bool operator==(const UserCollection&) const = default;

    ItemID id = ItemID::None;
    bool isClaimed = false;
};

/// The saved collection.
struct CollectionData {
    /// One unclaimed entry for each row of the table.
    void Init();
    /// After reading: exactly one entry for each row, so that rows added since the file was written appear unclaimed.
    void Repair();
    /// Null for a fighter outside the table.
    UserCollection* GetCollection(ItemID id);

    bool operator==(const CollectionData&) const = default;

    std::vector<UserCollection> userCollections;
};
