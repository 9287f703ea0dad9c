#pragma once

#include "core/Singleton.h"
#include "data/CollectionData.h"

/// Which collection rewards have been paid. Every claim is saved at once.
class CollectionManager : public Singleton<CollectionManager> {
public:
    static constexpr std::string_view Path = "CollectionManagerPath";

    /// Reads the record, or starts and saves a new one. Nothing is written before this has run.
    void Init();
    void Save() const;
    /// Deletes the file; the record in memory stays.
    void Clear() const;

    /// Null for a fighter outside the table.
    UserCollection* GetUserCollection(ItemID id) { return collectionData.GetCollection(id); }
    /// Records the reward as paid, and saves.
    void SetClaimedCollection(ItemID id);
    /// Whether some fighter of the table is owned and its reward not yet claimed.
    bool HasClaimable() const;

    CollectionData collectionData;

private:
    bool loaded_ = false;
};
