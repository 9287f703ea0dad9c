/*
 * Loads the collection record, repaired to fit the table, and writes it back after each claim.
 * Init has to run first, because Save does nothing until the record is loaded.
 */
#include "data/CollectionManager.h"

#include "data/DataPersistent.h"

void CollectionManager::Init() {
    std::optional<CollectionData> saved = DataPersistent::ReadDataExist<CollectionData>(Path);
    // Set before the branch, or the Save of a new record would be skipped.
    loaded_ = true;
    if (saved) {
        collectionData = std::move(*saved);
        collectionData.Repair();
    } else {
        collectionData.Init();
        Save();
    }
}

void CollectionManager::Save() const {
    if (loaded_) DataPersistent::SaveData(Path, collectionData);
}

void CollectionManager::Clear() const {
    DataPersistent::ClearData(Path);
}

void CollectionManager::SetClaimedCollection(ItemID id) {
    UserCollection* entry = GetUserCollection(id);
    // An unknown fighter changes nothing and causes no write.
    if (!entry) return;
    entry->isClaimed = true;
    Save();
}

bool CollectionManager::HasClaimable() const {
    return std::ranges::any_of(collectionData.userCollections,
                               [](const UserCollection& entry) { return entry.Unlocked() && !entry.isClaimed; });
}
