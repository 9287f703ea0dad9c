#pragma once

#include <vector>

#include "data/ItemID.h"

/// Whether the reward for owning one fighter has been paid.
struct UserCollection {
    bool operator==(const UserCollection&) const = default;

    ItemID id = ItemID::None;
    bool isClaimed = false;
};

/// The saved collection.
struct CollectionData {
    bool operator==(const CollectionData&) const = default;

    std::vector<UserCollection> userCollections;
};
